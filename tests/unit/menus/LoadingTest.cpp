// The loading scene as the game builds it: the bar and its percentage over time, the background load of
// "MainMenu" after the scene's wait, also when it is entered on a paused clock.
#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/core/Time.h"
#include "platform/services/Prefs.h"
#include "platform/services/Resources.h"
#include "platform/services/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneList.h"
#include "scenes/menus/MainMenuKit.h"
#include "support/Paths.h"

namespace sq {
namespace {

constexpr double kFrame = 1.0 / 60;

class LoadingScreen : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::Close();
        Resources::SetRoot(sq::test::AssetsDir());
        Settings::Load(sq::test::AssetsDir(), "/nonexistent/settings.json");
        data = *MainMenuData::Load();
        RegisterScenes(engine.scenes());
    }
    // Frames of 1/60 s until `seconds` of game time have passed since the scene was loaded.
    void RunUntil(double seconds) {
        while (Time::timeAsDouble() - start < seconds - kFrame / 2) engine.Frame(kFrame);
    }
    std::string Percentage() {
        return engine.scene()
            .Find("Loading/LoadingPanel/LoadingBar/Percentage")
            ->GetComponent<Text>()
            ->text();
    }
    float Fill() {
        return engine.scene()
            .Find("Loading/LoadingPanel/LoadingBar/Fill")
            ->GetComponent<Image>()
            ->fillAmount();
    }

    Engine engine;
    MainMenuData data;
    double start = 0;
};

TEST_F(LoadingScreen, TheBarIsHalfFullAfterOneSecondAndFullFromTwo) {
    ASSERT_FLOAT_EQ(data.loadingFillPerSecond, 0.5f);  // the figures below are for half a unit a second
    engine.Boot("LoadingScene");
    start = Time::timeAsDouble();
    EXPECT_EQ(Percentage(), "0%");
    RunUntil(1.0);
    EXPECT_EQ(Percentage(), "50%");
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    RunUntil(2.0);
    EXPECT_EQ(Percentage(), "100%");
    RunUntil(2.5);
    EXPECT_EQ(Percentage(), "100%");
    EXPECT_FLOAT_EQ(Fill(), 1.f);
}

TEST_F(LoadingScreen, MainMenuLoadsInTheBackgroundAfterTheWaitEvenFromAPausedClock) {
    for (float scale : {1.f, 0.f}) {
        SCOPED_TRACE(scale);
        Time::SetTimeScale(scale);
        engine.Boot("LoadingScene");
        start = Time::unscaledTime();
        // Still loading one frame before the wait is over.
        while (Time::unscaledTime() - start < data.loadingSceneSeconds - kFrame) engine.Frame(kFrame);
        EXPECT_EQ(engine.scene().name(), "LoadingScene");
        // The background load takes a few frames; a tenth of a second is plenty.
        while (engine.scene().name() == "LoadingScene" &&
               Time::unscaledTime() - start < data.loadingSceneSeconds + 0.1)
            engine.Frame(kFrame);
        EXPECT_EQ(engine.scene().name(), "MainMenu");
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    }
}

}  // namespace
}  // namespace sq
