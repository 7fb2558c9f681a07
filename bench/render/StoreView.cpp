// streetquake-store-view: the store panel with its turntable, or a level, drawn in a real window as fast as
// it goes, with frames per second, so the store can be held against the level it leads to.
//   streetquake-store-view [--level N [--statue]] [--frames N] [--size WxH] [--screenshot FILE]
// --statue looks at the level's fountain statue instead of following the monster.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "combat/FollowCamera.h"
#include "menus/LevelSelControler.h"
#include "platform/app/Engine.h"
#include "platform/app/WindowDriver.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/services/Prefs.h"
#include "platform/services/Resources.h"
#include "platform/services/Settings.h"
#include "platform/ui/Button.h"
#include "progress/Constants.h"
#include "scenes/SceneList.h"

int main(int argc, char** argv) {
    int level = 0, frames = 300, width = 1280, height = 720;
    bool statue = false;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--level" && i + 1 < argc)
            level = std::atoi(argv[++i]);
        else if (a == "--statue")
            statue = true;
        else if (a == "--frames" && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else if (a == "--size" && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        else if (a == "--screenshot" && i + 1 < argc)
            screenshot = argv[++i];
        else
            return std::fprintf(stderr,
                                "usage: %s [--level N] [--frames N] [--size WxH] [--screenshot FILE]\n",
                                argv[0]),
                   2;
    }
    sq::Prefs::Close();
    sq::Resources::SetRoot(SQ_ASSETS_DIR);
    sq::Settings::Load(SQ_ASSETS_DIR);
    sq::Engine engine;
    sq::RegisterScenes(engine.scenes());
    sq::LevelSelControler::Level_No = level;
    engine.Boot(level > 0 ? "Gameplay" : "MenuScene");
    sq::Application::SetTargetFrameRate(-1);

    sq::WindowOptions wo;
    wo.width = width, wo.height = height, wo.vsync = false;
    sq::WindowDriver window(wo);
    if (!screenshot.empty()) window.RequestScreenshot(screenshot);
    if (!window.Open())
        return std::fprintf(stderr, "streetquake-store-view: %s\n", window.error().c_str()), 1;
    if (level == 0) engine.scene().Find("MenuCanvas/MenuPanel/PlayBtn")->GetComponent<sq::Button>()->Click();
    if (level > 0 && statue) {
        sq::GameObject& cam = *engine.scene().Find("Main Camera");
        cam.GetComponent<sq::FollowCamera>()->SetEnabled(false);
        const sq::Vec3 at =
            engine.scene().Find("FountainStatue")->transform().position() + sq::Vec3(0, 0.8f, 0);
        cam.transform().SetPosition(at + sq::Vec3(-5, 1.5f, -5));
        cam.transform().SetRotation(sq::math::LookRotation(at - cam.transform().position(), {0, 1, 0}));
    }

    window.Run(engine, 30);  // warm up: uploads and shader compiles
    auto start = std::chrono::steady_clock::now();
    window.Run(engine, static_cast<uint64_t>(frames));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s at %dx%d: %.1f fps, %.2f ms a frame\n", level > 0 ? "level" : "store", width, height,
                frames / seconds, seconds * 1000 / frames);
    return 0;
}
