// The reflection probe drawn for real: a mirror in front of the camera shows what stands behind the camera,
// the right way round, in a view drawn at a reduced render scale (so the capture must hand the view's own
// buffer back); the faces are captured only on the frames after a change of look, and not at all at the
// lowest render scale.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/WindowDriver.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Primitives.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/RenderScale.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

// A new sky on frame 20; on frame 38 the mirror's glass turns a glowing blue, so the run's last frame (its
// screenshot's) draws a face of the probe before the view, and the view must be drawn where it is shown.
class NewLooksLater : public Behaviour {
public:
    void Update() override {
        ++frame_;
        if (frame_ == 20) scene().Service<RenderSettings>().SetSky(SkyMaterial::Dusk());
        if (frame_ == 38) {
            auto blue = Material::Make("Blue Mirror", {0, 0, 0, 1}, {0, 0, 0.5f});
            blue->reflectivity = 1;
            scene().Find("Mirror")->GetComponent<MeshRenderer>()->SetMaterial(blue);
        }
    }

private:
    int frame_ = 0;
};

// The camera at the origin looking along +Z at a black mirror 3 m off; behind it a wall, red to its left
// (-X) and green to its right, glowing so the sun plays no part. The probe sits at the camera.
void BuildMirrorRoom(Scene& s) {
    GameObject& cam = s.CreateGameObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 1, 0});
    cam.AddComponent<Camera>().fieldOfView = 60;
    s.Service<RenderSettings>().SetSky(SkyMaterial::Day());
    s.CreateGameObject("Probe").AddComponent<ReflectionProbe>().transform().SetPosition({0, 1, 0});
    s.CreateGameObject("Sky Changer").AddComponent<NewLooksLater>();

    auto box = Mesh::Make(Primitives::Box(), "Box");
    auto put = [&](const char* name, Vec3 at, Vec3 size, std::shared_ptr<Material> m) {
        GameObject& g = s.CreateGameObject(name);
        g.transform().SetPosition(at);
        g.transform().SetLocalScale(size);
        g.AddComponent<MeshRenderer>(box, std::move(m));
    };
    auto mirror = Material::Make("Mirror", {0, 0, 0, 1});
    mirror->reflectivity = 1;
    put("Mirror", {0, 1, 3}, {4, 4, 0.1f}, mirror);
    put("Red Wall", {-5, 1, -10}, {10, 12, 0.5f}, Material::Make("Red", {0, 0, 0, 1}, {1, 0, 0}));
    put("Green Wall", {5, 1, -10}, {10, 12, 0.5f}, Material::Make("Green", {0, 0, 0, 1}, {0, 1, 0}));
}

struct MirrorRun {
    std::vector<int> framesWithAFace;
    int facesCaptured = 0;
    Vec3 left, right;  // the mirror a quarter of the width either side of the middle
};

MirrorRun Play(float renderScale, const std::string& screenshot) {
    RenderScale::Get().SetChoice(renderScale);
    test::TestWorld world(BuildMirrorRoom);
    WindowDriver window({320, 180, "mirror", false});
    window.RequestScreenshot(screenshot);
    MirrorRun run;
    int frame = 0;
    window.SetInterfaceHooks({}, [&](Scene&, Vec2) {
        const int faces = window.renderer()->stats().probeFaces;
        ++frame;
        run.facesCaptured += faces;
        if (faces > 0) run.framesWithAFace.push_back(frame);
    });
    EXPECT_EQ(window.Run(world.engine(), 40), 0) << window.error();
    RenderScale::Get().SetChoice(1);
    int w = 0, h = 0, channels = 0;
    unsigned char* px = stbi_load(screenshot.c_str(), &w, &h, &channels, 3);
    EXPECT_TRUE(px) << screenshot;
    if (!px) return run;
    auto at = [&](int x, int y) {
        const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 3;
        return Vec3(p[0], p[1], p[2]) / 255.f;
    };
    run.left = at(w / 4, h / 2), run.right = at(w * 3 / 4, h / 2);
    stbi_image_free(px);
    return run;
}

TEST(ReflectionWindow, AMirrorShowsWhatIsBehindTheCameraAndIsCapturedOnlyAfterAChangeOfLook) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: the window tests need a display (Xvfb)";
    test::TempDir dir;

    MirrorRun scaled = Play(0.75f, dir.File("scaled.png"));
    // Six faces, one a frame, for the first look and for each change; none in between.
    const std::vector<int> captureFrames{1, 2, 3, 4, 5, 6, 20, 21, 22, 23, 24, 25, 38, 39, 40};
    EXPECT_EQ(scaled.framesWithAFace, captureFrames);
    EXPECT_EQ(scaled.facesCaptured, 15);
    // Face on, a mirror gives back a third of what it sees, over two thirds of its own glow.
    for (Vec3 glass : {scaled.left, scaled.right})
        EXPECT_GT(glass.b, 0.25f) << "the blue glass of the last frame";
    EXPECT_GT(scaled.left.r, 0.25f) << "the red wall at the camera's back left shows on the mirror's left";
    EXPECT_LT(scaled.left.g, 0.1f);
    EXPECT_GT(scaled.right.g, 0.25f) << "and the green one on its right";
    EXPECT_LT(scaled.right.r, 0.1f);

    MirrorRun lowest = Play(RenderScale::kLowest, dir.File("lowest.png"));
    EXPECT_EQ(lowest.facesCaptured, 0);
    for (Vec3 glass : {lowest.left, lowest.right})
        EXPECT_LT(glm::length(glass - Vec3(0, 0, 0.5f)), 0.05f) << "nothing mirrored: the glass's own blue";
}

}  // namespace
}  // namespace sq
