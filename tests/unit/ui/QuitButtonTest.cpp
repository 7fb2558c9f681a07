// A button that quits, run by the headless driver: the run ends with code 0 once the frame of the click is
// over, and what that frame saved is on disk.
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/core/Time.h"
#include "platform/services/Prefs.h"
#include "support/TempDir.h"

namespace sq {
namespace {

class QuitPanel : public Behaviour {
public:
    QuitPanel() { Expose("OnYes", &QuitPanel::OnYes); }
    void OnYes() {
        Prefs::SetInt("music", 0);  // saved by this very frame
        Application::Quit();
    }
    void Update() override { lastUpdate = Time::frameCount(); }
    uint64_t lastUpdate = 0;
};

TEST(QuitButton, EndsTheRunWithZeroAfterTheFrameOfTheClickAndSavesThatFrame) {
    test::TempDir dir;
    test::UiWorld w;
    Prefs::Open(dir / "prefs.json");
    QuitPanel& panel = w.Create("QuitPanel").AddComponent<QuitPanel>();
    w.AddImage("YesBtn", {0, 0}, {100, 60}).AddComponent<Button>().AddListener(panel, "OnYes");

    constexpr uint64_t kClickFrame = 20;
    uint64_t start = Time::frameCount();
    w.engine().SetInputHook([&] {
        if (Time::frameCount() == start + kClickFrame)
            EventSystem::ClickButtonAtPath(w.scene(), "HUD/YesBtn");
    });
    int code = HeadlessDriver::Run(w.engine(), 1000, std::nullopt);
    w.engine().SetInputHook({});

    EXPECT_EQ(code, 0);
    EXPECT_EQ(Time::frameCount(), start + kClickFrame) << "no frame runs after the quitting one";
    EXPECT_EQ(panel.lastUpdate, start + kClickFrame) << "the quitting frame itself runs to its end";
    EXPECT_NE(dir.Read("prefs.json").find("\"music\": 0"), std::string::npos) << dir.Read("prefs.json");
    Prefs::Close();
}

}  // namespace
}  // namespace sq
