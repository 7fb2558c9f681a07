// The reflection probe is captured again once for each change of the scene's look, never on the frames in
// between, and not at all while the view is drawn at the lowest render scale; counted through the trace.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Trace.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/RenderScale.h"
#include "platform/render/RenderSettings.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

// Trace::Close comes first, so the file is read back after tracing has ended. Each line is parsed
// as one JSON object; the comparison gives true or false, which adds 1 or 0 to the count.
int ProbeLines(const std::string& file) {
    Trace::Close();
    int n = 0;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) n += nlohmann::json::parse(line)["event"] == "probe";
    return n;
}

TEST(ReflectionProbe, CapturedOnceForEachChangeOfLookAndNeverWhileOff) {
    test::TempDir dir;
    const std::string trace = dir.File("trace.jsonl");
    ASSERT_TRUE(Trace::Open(trace));
    RenderScale& scale = RenderScale::Get();
    // The render scale is one shared object, so the choice found here is put back at the end;
    // otherwise tests that run later in the same process would start from the last step's scale.
    const float choice = scale.choice();
    auto lowest = [&](bool on) { scale.SetChoice(on ? RenderScale::kLowest : 1.f); };
    lowest(false);
    test::TestWorld w;
    ReflectionProbe& probe = w.Create("Probe").AddComponent<ReflectionProbe>();
    MeshRenderer& car = w.Create("Car").AddComponent<MeshRenderer>();
    car.SetMaterial(Material::Make("Red", {1, 0, 0, 1}));
    RenderSettings& look = w.scene().Service<RenderSettings>();
    // capturesAfter is the running total since the probe was made, not the number of captures in
    // this step.
    struct Step {
        const char* what;
        std::function<void()> change;
        int capturesAfter;
    };
    // The order matters, as each step starts from the scale and look left by the one before. The
    // sky set at the lowest scale leaves the total at 4, and the next step, which touches just the
    // scale, must raise it to 5.
    const Step steps[] = {
        {"first frames", [] {}, 1},
        {"nothing changes for a while", [] {}, 1},
        {"a new sky", [&] { look.SetSky(SkyMaterial::Dusk()); }, 2},
        {"the same sky again", [&] { look.SetSky(SkyMaterial::Dusk()); }, 2},
        {"two skies in one frame",
         [&] { look.SetSky(SkyMaterial::Night()), look.SetSky(SkyMaterial::Day()); }, 3},
        {"a new material",
         [&] {
             car.SetMaterial(Material::Make("Blue", {0, 0, 1, 1}));
         },
         4},
        {"lowest scale, nothing changes", [&] { lowest(true); }, 4},
        {"back up, nothing changed meanwhile", [&] { lowest(false); }, 4},
        {"lowest scale, the sky changes", [&] { lowest(true), look.SetSky(SkyMaterial::Overcast()); }, 4},
        {"back up after that change", [&] { lowest(false); }, 5},
        {"one step over the lowest", [&] { scale.SetChoice(RenderScale::kLowest + RenderScale::kStep); }, 5},
    };
    for (const Step& s : steps) {
        s.change();
        // Thirty frames follow each change, so a probe that captured on every frame would
        // overshoot the expected total at once.
        w.Step(30);
        EXPECT_EQ(probe.captures(), s.capturesAfter) << s.what;
        EXPECT_EQ(probe.on(), !scale.atLowest()) << s.what;
    }
    // The trace must agree with the probe's own counter. This comes after the last step because
    // ProbeLines closes the trace.
    EXPECT_EQ(ProbeLines(trace), 5);
    scale.SetChoice(choice);
}

}  // namespace
}  // namespace sq
