// A real window under a virtual display: a lit box in front of the camera under a day sky, a few frames, and
// the screenshot read back pixel by pixel.
#define STB_IMAGE_IMPLEMENTATION
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/app/InterfaceHooks.h"
#include "platform/app/WindowDriver.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Primitives.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // Does no bounds check, so callers assert the picture's width before reading. In a picture
    // 1280 wide, (640, 4) starts at byte (4 * 1280 + 640) * 4 = 23040.
    Vec3 At(int x, int y) const {  // y from the top, as the file stores it
        auto i = static_cast<size_t>((y * width + x) * 4);
        return Vec3(rgba[i], rgba[i + 1], rgba[i + 2]) / 255.f;
    }
};

Picture Load(const std::string& path) {
    Picture p;
    int channels = 0;
    // The last argument asks for four channels whatever the file holds, which is the stride At()
    // counts on; `channels` only receives the file's own number.
    unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 4);
    // A file that cannot be opened leaves the width at 0, so the caller's width assertion stops
    // the test before At() touches the empty pixels.
    if (!data) return p;
    p.rgba.assign(data, data + static_cast<size_t>(p.width) * p.height * 4);
    stbi_image_free(data);
    return p;
}

// The camera looks along +Z at its own height of 1, so the red box sits in the middle of the
// picture. The boxes are 1.5 wide: red ends at x 0.75 and green starts at 1.45, which leaves a gap
// between them.
void BuildStreet(Scene& s) {
    GameObject& cam = s.CreateGameObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 1, -5});
    cam.AddComponent<Camera>().fieldOfView = 60;

    GameObject& sun = s.CreateGameObject("Sun");
    sun.transform().SetEulerAngles({40, 20, 0});  // shining down, away from the camera
    sun.AddComponent<Light>();

    s.Service<RenderSettings>().SetSky(SkyMaterial::Day());

    auto box = Mesh::Make(Primitives::Box({1.5f, 1.5f, 1.5f}), "Box");
    GameObject& red = s.CreateGameObject("Red Box");
    red.transform().SetPosition({0, 1, 0});
    red.AddComponent<MeshRenderer>(box, Material::Make("Red", {0.9f, 0.1f, 0.1f, 1}));
    GameObject& green = s.CreateGameObject("Green Box");
    green.transform().SetPosition({2.2f, 1, 0});
    green.AddComponent<MeshRenderer>(box, Material::Make("Green", {0.1f, 0.8f, 0.1f, 1}));

    GameObject& ground = s.CreateGameObject("Ground");
    ground.AddComponent<MeshRenderer>(Mesh::Make(Primitives::Plane(40, 40)),
                                      Material::Make("Asphalt", {0.3f, 0.3f, 0.3f, 1}));
    GameObject& fountain = s.CreateGameObject("Fountain");
    fountain.transform().SetPosition({-2.5f, 0, 0});
    fountain.AddComponent<ParticleSystem>().startColor = {0.4f, 0.6f, 1, 1};
}

class WindowTest : public ::testing::Test {
protected:
    // A skip here keeps the test body from running, so the tests of this fixture need no display
    // check of their own.
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: the window tests need a display (Xvfb)";
    }
    // The process id keeps test processes running at once off each other's files; within one
    // process the name must differ from test to test.
    std::filesystem::path Temp(const std::string& name) {
        return std::filesystem::temp_directory_path() /
               ("sq-window-" + std::to_string(::getpid()) + "-" + name);
    }
};

TEST_F(WindowTest, ScreenshotShowsSkyAboveAndTheLitBoxInTheMiddle) {
    test::TestWorld world(BuildStreet);
    WindowDriver window;
    auto path = Temp("street.png");
    window.RequestScreenshot(path.string());
    int drawn = 0;
    // Called once for each frame drawn, so five frames must leave `drawn` at 5.
    window.SetInterfaceHooks({}, [&](Scene&, Vec2 size) {
        ++drawn;
        EXPECT_EQ(size, Vec2(1280, 720));
        // The interface draws in window pixels from the top left, over the 3D image.
        ImGui::GetForegroundDrawList()->AddRectFilled({10, 10}, {60, 60}, IM_COL32(255, 0, 255, 255));
    });
    ASSERT_EQ(window.Run(world.engine(), 5), 0) << window.error();
    EXPECT_EQ(drawn, 5);

    Picture p = Load(path.string());
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);
    // With the 60 degrees taken as vertical, a unit at the boxes' front faces, 4.25 from the
    // camera, is about 147 pixels. The green box's centre at x 2.2 then falls some 323 pixels
    // right of the middle, and 330 is well inside its face.
    Vec3 sky = p.At(640, 4), box = p.At(640, 300), right = p.At(640 + 330, 300), ground = p.At(640, 700);
    EXPECT_GT(sky.b, sky.r + 0.2f) << "the top is the day sky's blue";
    EXPECT_GT(box.r, 0.6f) << "the middle is the red box, lit";
    EXPECT_LT(box.g, 0.3f);
    EXPECT_GT(right.g, right.r + 0.3f) << "the green box stands at +X, so to the right";
    // Measures tint alone, not brightness: (0.30, 0.32, 0.28) differs from its own red level by
    // about 0.03 and passes.
    EXPECT_LT(glm::length(ground - Vec3(ground.r)), 0.05f) << "grey asphalt at the bottom";
    // Exact equality works because the bytes 255 and 0 become exactly 1 and 0; the second point
    // lies ten pixels below the square's lower edge.
    EXPECT_EQ(p.At(30, 30), Vec3(1, 0, 1)) << "the interface's square at the top left";
    EXPECT_NE(p.At(30, 70), Vec3(1, 0, 1));
    std::filesystem::remove(path);
}

// The game's own interface path: a canvas with a panel and a label, drawn by the interface toolkit's fonts.
TEST_F(WindowTest, InterfaceLabelIsDrawnOverTheScene) {
    test::TestWorld world([](Scene& s) {
        BuildStreet(s);
        GameObject& canvas = s.CreateGameObject("HUD");
        RectTransform::Of(canvas);
        canvas.AddComponent<Canvas>();
        GameObject& panel = s.CreateGameObject("Panel", &canvas.transform());
        RectTransform& r = RectTransform::Of(panel);
        // Anchor and pivot share the top left corner, so at canvas scale 1 the panel covers pixels
        // 0 to 400 across and 0 to 120 down.
        r.SetAnchors({0, 1}, {0, 1});
        r.SetPivot({0, 1});
        r.SetSizeDelta({400, 120});
        panel.AddComponent<Image>().color = {0.05f, 0.05f, 0.1f, 1};
        GameObject& label = s.CreateGameObject("Label", &panel.transform());
        RectTransform& lr = RectTransform::Of(label);
        // Anchors spread over the whole parent with no size added give the label the panel's own
        // box, so centring the text centres it in the panel.
        lr.SetAnchors({0, 0}, {1, 1});
        lr.SetSizeDelta({0, 0});
        Text& t = label.AddComponent<Text>();
        t.SetText("STREET");
        t.fontSize = 64;
        t.bold = true;
        t.alignment = TextAnchor::MiddleCenter;
        t.color = {1, 0.9f, 0, 1};
    });
    WindowDriver window;
    InstallInterface(window);
    auto path = Temp("label.png");
    window.RequestScreenshot(path.string());
    ASSERT_EQ(window.Run(world.engine(), 5), 0) << window.error();
    Picture p = Load(path.string());
    ASSERT_EQ(p.width, 1280);
    int yellow = 0, dark = 0;
    // Stays five pixels inside the panel's edges, which leaves 390 * 110 = 42900 pixels to count.
    for (int y = 5; y < 115; ++y) {
        for (int x = 5; x < 395; ++x) {
            Vec3 c = p.At(x, y);
            yellow += c.r > 0.8f && c.g > 0.7f && c.b < 0.3f;
            dark += c.r < 0.15f && c.g < 0.15f && c.b < 0.2f;
        }
    }
    // Letter edges blended with the panel may count as neither colour, so both minimums are loose:
    // under 3 percent of the pixels for yellow, under a quarter for dark.
    EXPECT_GT(yellow, 1200) << "the label's letters, centred in the panel";
    EXPECT_GT(dark, 10000) << "the panel behind them";
    Vec3 sky = p.At(900, 4);
    EXPECT_GT(sky.b, sky.r + 0.2f) << "the scene still shows beside the panel";
    std::filesystem::remove(path);
}

TEST_F(WindowTest, UnwritableScreenshotFailsTheRunNamingThePath) {
    test::TestWorld world(BuildStreet);
    WindowDriver window;
    window.RequestScreenshot("/nonexistent-folder/shot.png");
    // Drops lines captured earlier, so a match below can only come from this run.
    Log::ClearCaptured();
    EXPECT_EQ(window.Run(world.engine(), 2), 1);
    EXPECT_TRUE(Log::Contains("/nonexistent-folder/shot.png"));
}

// A page back from a background tab brings its focus loss and its return in one batch of events, since its
// frames stopped meanwhile: the game still gets one frame without focus (to pause the level), then focus
// again.
TEST_F(WindowTest, FocusLostAndFoundInOneBatchStillGivesOneFrameWithoutFocus) {
    struct FocusWatch : Behaviour {
        std::vector<bool> seen;
        void Update() override { seen.push_back(Application::isFocused()); }
    };
    // Points at a component the scene owns, so it is good only while `world` lives.
    FocusWatch* watch = nullptr;
    test::TestWorld world([&](Scene& s) { watch = &s.CreateGameObject("Watch").AddComponent<FocusWatch>(); });
    WindowDriver window;
    int drawn = 0;
    window.SetInterfaceHooks({}, [&](Scene&, Vec2) {
        // Acts on the second frame only, queueing the loss before the return; SDL copies each
        // event, so the local one may go.
        if (++drawn != 2) return;
        for (Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = change;
            SDL_PushEvent(&e);
        }
    });
    ASSERT_EQ(window.Run(world.engine(), 5), 0) << window.error();
    ASSERT_NE(watch, nullptr);
    // The events are queued while frame 2 is drawn, after its Update, so frame 3 is the one
    // without focus and frame 4 has it back.
    EXPECT_EQ(watch->seen, (std::vector<bool>{true, true, false, true, true}));
}

// Neither a display that is not there nor none at all may crash: one line, and a failed run.
TEST(WindowWithoutDisplay, OpenFailsWithOneLineAndRunReturnsNonZero) {
    struct Case {
        const char* display;
        const char* videoDriver;
    };
    // A null entry means the variable is unset, not empty.
    const Case cases[] = {{":987", "x11"}, {nullptr, nullptr}};
    // Copied into a string because changing the environment may invalidate the pointer getenv
    // returned.
    std::string saved = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    for (const Case& c : cases) {
        // Set before the window opens, since SDL reads these variables when its video starts.
        // WAYLAND_DISPLAY goes too, or SDL could open a window on a Wayland desktop instead.
        c.display ? ::setenv("DISPLAY", c.display, 1) : ::unsetenv("DISPLAY");
        c.videoDriver ? ::setenv("SDL_VIDEODRIVER", c.videoDriver, 1) : ::unsetenv("SDL_VIDEODRIVER");
        ::unsetenv("WAYLAND_DISPLAY");
        test::TestWorld world;
        WindowDriver window;
        EXPECT_FALSE(window.Open()) << (c.display ? c.display : "no DISPLAY");
        EXPECT_FALSE(window.error().empty());
        EXPECT_EQ(window.error().find('\n'), std::string::npos);
        EXPECT_NE(window.Run(world.engine(), 1), 0);
    }
    ::unsetenv("SDL_VIDEODRIVER");
    // Later tests in this process read DISPLAY in SetUp. If it was unset at the start, nothing
    // needs doing, as the last case leaves it unset.
    if (!saved.empty()) ::setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
}  // namespace sq
