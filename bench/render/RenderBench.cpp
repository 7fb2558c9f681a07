// streetquake-render-bench: a city street of about 2,000 meshes with the sun's shadows, drawn in a real
// window, with frames per second and the milliseconds of each pass.
//   streetquake-render-bench [--frames N] [--no-instancing] [--merge] [--no-shadows] [--shadow-size N]
//                            [--size WxH] [--probe] [--screenshot FILE]
// --probe: a reflection probe captured again every six frames (each face costs a frame its share), with the
// facades and cars mirroring it, so its capture and the view's reflection are measured.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/app/Engine.h"
#include "platform/app/WindowDriver.h"
#include "platform/core/Primitives.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/StaticBatching.h"
#include "scenes/content/StreetPictures.h"

namespace {

// Builds a procedural district, draws it in a real window and prints how fast that went. The
// arguments fill one Options value, which the scene builder reads through a captured reference
// while the engine boots, so parsing has to be over by then. The window then runs the same scene
// in three stretches: a warm-up, a run timed by the wall clock, and a shorter one with the
// renderer's profiling on. A hook gathers the renderer's figures in the last stretch alone, and
// the report combines both measurements.
struct Options {
    int frames = 300;
    bool instancing = true;
    bool merge = false;
    bool shadows = true;
    int shadowSize = 1024;
    int width = 1280, height = 720;
    std::string screenshot;
    bool probe = false;
};

// A new look every six frames: the probe captures all its faces, a face a frame, over and over.
class ChangeLookEverySixFrames : public sq::Behaviour {
public:
    void Update() override {
        // The counter is tested before it grows, so the first Update already asks for a capture,
        // then those at counts 6, 12 and so on.
        if (frame_++ % 6 == 0) scene().Service<sq::RenderSettings>().NoteLookChanged();
    }

private:
    int frame_ = 0;
};

// Counts the objects put() places: 64 blocks of 31 (1 pavement, 20 buildings, 4 lamps, 6 cars)
// plus 18 roads make 2,002. Merging does not change it.
int g_meshes = 0;

// Blocks of buildings between streets, lamp posts and parked cars along the pavements: every building a box,
// so one mesh serves them all when instancing is on.
void BuildCity(sq::Scene& s, const Options& o) {
    using namespace sq;
    GameObject& cam = s.CreateGameObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 7, -60});
    cam.transform().SetEulerAngles({12, 8, 0});
    // The roads end 166 m from the origin, so the farthest corner is about 280 m from the camera
    // and the far plane cuts nothing off.
    cam.AddComponent<Camera>().farClipPlane = 400;
    GameObject& sunObject = s.CreateGameObject("Sun");
    sunObject.transform().SetEulerAngles({50, 30, 0});
    Light& sun = sunObject.AddComponent<Light>();
    sun.shadows = o.shadows;
    sun.shadowMapSize = o.shadowSize;
    RenderSettings& rs = s.Service<RenderSettings>();
    rs.SetSky(SkyMaterial::Dusk());
    rs.fog = true;

    auto shared = Mesh::Make(Primitives::Box(), "Box");
    // Without instancing each call makes a mesh of its own, so no two objects share one; the
    // shapes stay the same and the two modes can be compared.
    auto box = [&] { return o.instancing ? shared : Mesh::Make(Primitives::Box(), "Box"); };
    std::shared_ptr<Material> facades[4];
    for (int i = 0; i < 4; ++i) {
        Vec4 wall(0.45f + 0.1f * i, 0.40f + 0.05f * i, 0.38f, 1);
        facades[i] = Material::Textured(
            "Facade" + std::to_string(i),
            StreetPictures::WindowGrid(wall, {0.15f, 0.18f, 0.24f, 1}, {1, 0.9f, 0.6f, 1}, 4, 6, 0.3f, i + 1),
            {2, 3});
    }
    auto road = Material::Textured(
        "Road", StreetPictures::RoadMarkings({0.2f, 0.2f, 0.22f, 1}, {0.9f, 0.9f, 0.85f, 1}), {1, 20});
    auto pavement = Material::Make("Pavement", {0.55f, 0.55f, 0.52f, 1});
    auto lampMat = Material::Make("Lamp", {0.15f, 0.15f, 0.15f, 1});
    // Deduced as a std::initializer_list, which has no operator[] and only const elements; hence
    // the begin() + i % 2 below. The materials behind the pointers can still be changed.
    auto carMats = {Material::Make("CarRed", {0.8f, 0.1f, 0.1f, 1}),
                    Material::Make("CarBlue", {0.1f, 0.2f, 0.8f, 1})};
    auto pole = Mesh::Make(Primitives::Cylinder(0.1f, 5.f, 8), "Pole");

    // Parent of everything put() places. It stays at the origin, while the camera, sun and
    // fountain are outside it and so are not merged.
    GameObject& city = s.CreateGameObject("City");
    auto put = [&](const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat, Vec3 pos,
                   Vec3 scale) {
        GameObject& g = s.CreateGameObject(name, &city.transform());
        g.transform().SetPosition(pos);
        g.transform().SetLocalScale(scale);
        g.AddComponent<MeshRenderer>(std::move(mesh), std::move(mat));
        ++g_meshes;
    };
    constexpr int kBlocks = 8;  // 8 x 8 blocks of 28 m with 12 m streets
    constexpr float kPitch = 40.f;
    uint32_t seed = 7;
    auto rnd = [&] {
        // A xorshift generator with a fixed start, so building heights are the same in every run
        // and figures stay comparable. The start must not be zero, or the state would stay zero
        // for good.
        seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
        return static_cast<float>(seed % 10000) / 10000.f;
    };
    for (int bx = 0; bx < kBlocks; ++bx) {
        for (int bz = 0; bz < kBlocks; ++bz) {
            // The block's low corner, 6 m (half a street) from the centre line: bx = 4 gives x =
            // 6, and its 28 m end at 34, 6 m short of the next line at 40.
            Vec3 corner((bx - kBlocks / 2) * kPitch + 6, 0, (bz - kBlocks / 2) * kPitch + 6);
            put("Pavement", box(), pavement, corner + Vec3(14, 0.07f, 14), {28, 0.15f, 28});
            // A ring of buildings round the block's edge, 5 a side.
            for (int i = 0; i < 20; ++i) {
                int side = i / 5, k = i % 5;
                // Centres at 3, 8.5, 14, 19.5 and 25 m leave half a metre between the 5 m wide
                // buildings of a side. Heights run from 8 m to just under 38 m.
                float along = 3 + k * 5.5f, height = 8 + rnd() * 30;
                Vec3 p = side == 0   ? Vec3(along, 0, 3)
                         : side == 1 ? Vec3(25, 0, along)
                         : side == 2 ? Vec3(along, 0, 25)
                                     : Vec3(3, 0, along);
                // Boxes are placed by their centre, so half the height puts the base at y = 0. The
                // facade changes from one building to the next: bx 1, bz 2, i 3 gives 6 % 4 = 2.
                put("Building", box(), facades[(bx + bz + i) % 4], corner + p + Vec3(0, height / 2, 0),
                    {5, height, 5});
            }
            for (int i = 0; i < 4; ++i)
                put("Lamp", o.instancing ? pole : Mesh::Make(Primitives::Cylinder(0.1f, 5.f, 8)), lampMat,
                    corner + Vec3(i * 9.f + 1, 2.5f, -1), {1, 1, 1});
            for (int i = 0; i < 6; ++i)
                put("Car", box(), *(carMats.begin() + i % 2), corner + Vec3(i * 4.5f + 2, 0.7f, -3.5f),
                    {1.8f, 1.4f, 4});
        }
    }
    // One more line than blocks, so streets also close the outer edges: nine centre lines from
    // -160 to 160 m each way.
    for (int i = 0; i <= kBlocks; ++i) {
        float c = (i - kBlocks / 2) * kPitch;
        put("Road", box(), road, {c, 0, 0}, {12, 0.02f, kBlocks * kPitch + 12});
        // Raised by 1 cm so that its top lies above the crossing road's; at the same height the
        // two surfaces would flicker where they meet.
        put("Road", box(), road, {0, 0.01f, c}, {12, 0.02f, kBlocks * kPitch + 12});
        // Turns the road just placed, which is the last child, so that its length runs along x.
        // Nothing may be put between the two lines.
        city.transform().GetChild(city.transform().childCount() - 1)->SetEulerAngles({0, 90, 0});
    }
    GameObject& fountain = s.CreateGameObject("Fountain");
    fountain.transform().SetPosition({4, 0, -40});
    auto& ps = fountain.AddComponent<ParticleSystem>();
    ps.emissionRate = 200, ps.startSpeed = 7, ps.gravityModifier = 1, ps.startColor = {0.5f, 0.7f, 1, 0.8f};
    // Has to follow the last put(), since Combine can only merge what already hangs under the
    // city.
    if (o.merge) StaticBatching::Combine(city);
    if (o.probe) {
        GameObject& probe = s.CreateGameObject("Probe");
        probe.transform().SetPosition({0, 3, 0});
        probe.AddComponent<ReflectionProbe>();
        probe.AddComponent<ChangeLookEverySixFrames>();
        for (auto& f : facades) f->reflectivity = 0.45f;
        for (const auto& m : carMats) m->reflectivity = 0.3f;
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option that needs a value but comes last fails its test and falls through to the
        // usage text and exit code 2.
        if (a == "--frames" && i + 1 < argc)
            o.frames = std::atoi(argv[++i]);
        else if (a == "--no-instancing")
            o.instancing = false;
        else if (a == "--probe")
            o.probe = true;
        else if (a == "--merge")
            o.merge = true;
        else if (a == "--no-shadows")
            o.shadows = false;
        else if (a == "--shadow-size" && i + 1 < argc)
            o.shadowSize = std::atoi(argv[++i]);
        else if (a == "--screenshot" && i + 1 < argc)
            o.screenshot = argv[++i];
        else if (a == "--size" && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &o.width, &o.height);
        else
            return std::fprintf(stderr,
                                "usage: %s [--frames N] [--no-instancing] [--merge] [--no-shadows] "
                                "[--shadow-size N] [--size WxH] [--probe]\n",
                                argv[0]),
                   2;
    }
    sq::Engine engine;
    engine.scenes().AddScene("City", [&](sq::Scene& s) { BuildCity(s, o); });
    engine.Boot(0);
    // Together with vsync off below: a frame limit would make the timed run measure the limit
    // instead of the work.
    sq::Application::SetTargetFrameRate(-1);

    sq::WindowOptions wo;
    wo.width = o.width, wo.height = o.height, wo.vsync = false;
    sq::WindowDriver window(wo);
    sq::RenderStats sum;
    int measured = 0, faces = 0;
    double slowestFace = 0;
    bool profiling = false;
    if (!o.screenshot.empty()) window.RequestScreenshot(o.screenshot);
    // Set before the window opens, but idle until profiling is switched on, so warm-up and timed
    // frames add nothing to the sums.
    window.SetInterfaceHooks({}, [&](sq::Scene&, sq::Vec2) {
        if (!profiling) return;
        const sq::RenderStats& s = window.renderer()->stats();
        // Times are added up and later divided by the number of samples, whereas the counts below
        // are overwritten and show the last frame sampled.
        sum.shadowMs += s.shadowMs, sum.probeMs += s.probeMs, sum.opaqueMs += s.opaqueMs,
            sum.skyMs += s.skyMs, sum.particlesMs += s.particlesMs;
        sum.totalMs += s.totalMs;
        sum.visible = s.visible, sum.shadowCasters = s.shadowCasters, sum.drawCalls = s.drawCalls,
        sum.particles = s.particles;
        sum.renderers = s.renderers;
        faces += s.probeFaces;
        // Only frames that captured a face count here.
        if (s.probeFaces) slowestFace = std::max(slowestFace, s.probeMs);
        ++measured;
    });
    if (!window.Open())
        return std::fprintf(stderr, "streetquake-render-bench: %s\n", window.error().c_str()), 1;

    window.Run(engine, 30);  // warm up: uploads, shader compiles, the fountain filling the air
    auto start = std::chrono::steady_clock::now();
    window.Run(engine, static_cast<uint64_t>(o.frames));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Switched on only after the timed run, so the frame rate is free of the cost of profiling.
    window.renderer()->SetProfiling(true);
    profiling = true;
    // A third of the frames, but at least 10: 300 gives 100, and 12 gives 10 instead of 4.
    window.Run(engine, static_cast<uint64_t>(std::max(o.frames / 3, 10)));

    // At least 1, so the averages print as zero instead of dividing by zero if no frame was
    // sampled.
    double n = std::max(measured, 1);
    std::printf("meshes %d (renderers %d), instancing %s, merged %s, shadows %s %d, %dx%d\n", g_meshes,
                sum.renderers, o.instancing ? "on" : "off", o.merge ? "yes" : "no", o.shadows ? "on" : "off",
                o.shadowSize, o.width, o.height);
    std::printf("%.1f fps, %.2f ms a frame (whole frame, unprofiled)\n", o.frames / seconds,
                seconds * 1000 / o.frames);
    std::printf(
        "profiled ms: shadow %.2f  probe %.2f  opaque %.2f  sky %.2f  particles %.2f  render total %.2f\n",
        sum.shadowMs / n, sum.probeMs / n, sum.opaqueMs / n, sum.skyMs / n, sum.particlesMs / n,
        sum.totalMs / n);
    std::printf("visible %d, shadow casters %d, draw calls %d, particles %d\n", sum.visible,
                sum.shadowCasters, sum.drawCalls, sum.particles);
    // The average is taken over captured faces, not frames, and prints 0 when there were none.
    if (o.probe)
        std::printf("probe: %d faces captured in %d frames, %.2f ms a face, the slowest %.2f ms\n", faces,
                    measured, faces ? sum.probeMs / faces : 0.0, slowestFace);
    return 0;
}
