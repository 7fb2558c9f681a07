// streetquake-city-view: the city district from a monster's shoulder camera, in a real window, with what the
// frame cost; for looking at the city while dressing it.
//   streetquake-city-view [--sky Day|Dusk|Night|Overcast] [--at X,Z] [--yaw DEGREES] [--camera UP,BACK]
//   [--frames N]
//                         [--size WxH] [--screenshot FILE]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/app/Engine.h"
#include "platform/app/WindowDriver.h"
#include "platform/core/Primitives.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/services/Resources.h"
#include "scenes/city/CityBuilder.h"
#include "scenes/city/CityLayout.h"

namespace {

struct Options {
    std::string sky = "Day";
    float x = 14, z = 14, yaw = 225;  // the first level's start, facing the crossroads
    float up = 4, back = 7;           // the shoulder camera's place behind the monster
    int frames = 60;
    int width = 1280, height = 720;
    std::string screenshot;
};

void Build(sq::Scene& s, const Options& o) {
    using namespace sq;
    CityParts parts;
    BuildCity(s, parts);
    for (const SkyMaterial& sky : parts.skySeries)
        if (sky.name == o.sky) s.Service<RenderSettings>().SetSky(sky);

    // A stand-in for the monster, and the camera behind and above its shoulder.
    const Quat heading = math::Euler(0, o.yaw, 0);
    const Vec3 feet(o.x, CityLayout::Get().kerbHeight(), o.z);
    GameObject& monster = s.CreateGameObject("Monster");
    monster.transform().SetPosition(feet + Vec3(0, 1.2f, 0));
    monster.AddComponent<MeshRenderer>(Mesh::Make(Primitives::Capsule(0.6f, 2.4f)),
                                       Material::Make("Monster", {0.3f, 0.75f, 0.25f, 1}));
    GameObject& cam = s.CreateGameObject("Main Camera");
    cam.tag = "MainCamera";
    const Vec3 forward = heading * Vec3(0, 0, 1);
    cam.transform().SetPosition(feet - forward * o.back + Vec3(0, o.up, 0));
    cam.transform().LookAt(feet + forward * 6.f + Vec3(0, 1.5f, 0));
    cam.AddComponent<Camera>().farClipPlane = 400;
}

}  // namespace

int main(int argc, char** argv) {
    sq::Resources::SetRoot(SQ_ASSETS_DIR);  // the district's layout and its particle presets
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool more = i + 1 < argc;
        if (a == "--sky" && more)
            o.sky = argv[++i];
        else if (a == "--at" && more)
            std::sscanf(argv[++i], "%f,%f", &o.x, &o.z);
        else if (a == "--yaw" && more)
            o.yaw = std::strtof(argv[++i], nullptr);
        else if (a == "--camera" && more)
            std::sscanf(argv[++i], "%f,%f", &o.up, &o.back);
        else if (a == "--frames" && more)
            o.frames = std::atoi(argv[++i]);
        else if (a == "--size" && more)
            std::sscanf(argv[++i], "%dx%d", &o.width, &o.height);
        else if (a == "--screenshot" && more)
            o.screenshot = argv[++i];
        else
            return std::fprintf(stderr,
                                "usage: %s [--sky NAME] [--at X,Z] [--yaw DEGREES] [--camera UP,BACK] "
                                "[--frames N] [--size WxH] "
                                "[--screenshot FILE]\n",
                                argv[0]),
                   2;
    }
    sq::Engine engine;
    engine.scenes().AddScene("City", [&](sq::Scene& s) { Build(s, o); });
    engine.Boot(0);

    sq::WindowOptions wo;
    wo.width = o.width, wo.height = o.height, wo.vsync = false;
    sq::WindowDriver window(wo);
    if (!o.screenshot.empty()) window.RequestScreenshot(o.screenshot);
    if (!window.Open()) return std::fprintf(stderr, "streetquake-city-view: %s\n", window.error().c_str()), 1;
    int code = window.Run(engine, static_cast<uint64_t>(o.frames));
    const sq::RenderStats& s = window.renderer()->stats();
    std::printf("renderers %d, visible %d, shadow casters %d, draw calls %d, particles %d\n", s.renderers,
                s.visible, s.shadowCasters, s.drawCalls, s.particles);
    return code;
}
