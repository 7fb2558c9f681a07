// A view seen through part of the screen, drawn for real at reduced render scales: the part the interface
// leaves uncovered is filled to its edges, however the view is stretched onto the window.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <string>

#include "platform/app/WindowDriver.h"
#include "platform/core/Primitives.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScale.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

// The middle of the screen, from a quarter to three quarters each way, like the store's stage.
constexpr Vec4 kShown{0.25f, 0.25f, 0.75f, 0.75f};

// A glowing green wall that fills the camera's view, so every pixel of the view is green.
void BuildGreenWall(Scene& s) {
    GameObject& cam = s.CreateGameObject("Main Camera");
    cam.tag = "MainCamera";
    Camera& lens = cam.AddComponent<Camera>();
    lens.shownArea = kShown;
    lens.clearFlags = CameraClear::SolidColor;
    lens.backgroundColor = {0, 0, 1, 1};
    GameObject& wall = s.CreateGameObject("Wall");
    wall.transform().SetPosition({0, 0, 3});
    wall.transform().SetLocalScale({40, 40, 0.1f});
    wall.AddComponent<MeshRenderer>(Mesh::Make(Primitives::Box(), "Box"),
                                    Material::Make("Green", {0, 0, 0, 1}, {0, 1, 0}));
}

TEST(ShownAreaWindow, TheViewFillsThePartLeftUncoveredToItsEdgesAtEveryScale) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: the window tests need a display (Xvfb)";
    test::TempDir dir;
    // 0.5 copies the view pixel for pixel, 0.75 filters it; 1 draws straight into the window.
    for (float scale : {0.5f, 0.75f, 1.f}) {
        RenderScale::Get().SetChoice(scale);
        test::TestWorld world(BuildGreenWall);
        const std::string shot = dir.File("shown.png");
        WindowDriver window({320, 180, "shown area", false});
        window.RequestScreenshot(shot);
        EXPECT_EQ(window.Run(world.engine(), 3), 0) << window.error();
        RenderScale::Get().SetChoice(1);

        int w = 0, h = 0, channels = 0;
        unsigned char* px = stbi_load(shot.c_str(), &w, &h, &channels, 3);
        ASSERT_TRUE(px) << shot;
        auto green = [&](int x, int y) {
            const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 3;
            return p[1] > 200 && p[0] < 60 && p[2] < 60;
        };
        // A pixel inside each edge and corner of the shown part, clear of the filter's reach across the edge
        // (the picture's rows run from the top).
        const int x0 = static_cast<int>(kShown.x * w) + 1, x1 = static_cast<int>(kShown.z * w) - 2;
        const int y0 = h - static_cast<int>(kShown.w * h) + 1, y1 = h - static_cast<int>(kShown.y * h) - 2;
        for (int x : {x0, (x0 + x1) / 2, x1})
            for (int y : {y0, (y0 + y1) / 2, y1})
                EXPECT_TRUE(green(x, y)) << "scale " << scale << " at " << x << "," << y;
        stbi_image_free(px);
    }
}

}  // namespace
}  // namespace sq
