// Cost of the interface: routing pointer events over a HUD, and drawing it into ImGui lists.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sq {
namespace {

// A HUD of 120 buttons with a label each, in panels of ten, over a full-screen pad, and 400 plain world
// objects.
void BuildHud(Scene& s) {
    for (int i = 0; i < 400; ++i) s.CreateGameObject("prop");
    GameObject& hud = s.CreateGameObject("HUD");
    hud.AddComponent<Canvas>();
    RectTransform& pad = RectTransform::Of(s.CreateGameObject("Pad", &hud.transform()));
    pad.gameObject().AddComponent<Image>();
    pad.SetAnchors({0, 0}, {1, 1});
    pad.SetSizeDelta({0, 0});
    for (int p = 0; p < 12; ++p) {
        GameObject& panel = s.CreateGameObject("Panel", &hud.transform());
        RectTransform& pr = RectTransform::Of(panel);
        pr.SetAnchors({0, 0}, {0, 0});
        pr.SetPivot({0, 0});
        pr.SetSizeDelta({100, 700});
        // Panels are 100 wide and start every 105, so they stand side by side without overlapping:
        // the twelfth starts at 11 * 105 = 1155 and ends at 1255.
        pr.SetAnchoredPosition({static_cast<float>(p) * 105.f, 10});
        for (int b = 0; b < 10; ++b) {
            GameObject& btn = s.CreateGameObject("Btn", &panel.transform());
            btn.AddComponent<Image>().SetFillAmount(0.7f);
            btn.AddComponent<Button>();
            RectTransform& br = RectTransform::Of(btn);
            br.SetAnchors({0, 0}, {0, 0});
            br.SetPivot({0, 0});
            br.SetSizeDelta({100, 60});
            br.SetAnchoredPosition({0, static_cast<float>(b) * 70.f});
            Text& t = s.CreateGameObject("Label", &btn.transform()).AddComponent<Text>();
            t.SetText("Punch");
            t.alignment = TextAnchor::MiddleCenter;
            t.outline = true;
        }
    }
}

// One frame with five fingers dragging and one pressing and releasing.
void PointerFrame(benchmark::State& state) {
    Engine engine;
    engine.scenes().AddScene("Bench", BuildHud);
    engine.Boot(0);
    // The five fingers go down once, before the timed loop, at x 50, 250, 450, 650 and 850, so the
    // moves inside it belong to pointers already held.
    for (int f = 0; f < 5; ++f)
        Input::Queue({InputEvent::Kind::PointerDown, KeyCode::None, f, {50.f + 200.f * f, 100}});
    engine.Frame(1.0 / 60);
    float t = 0;
    for (auto _ : state) {
        t += 1.f;
        for (int f = 0; f < 5; ++f)
            Input::Queue({InputEvent::Kind::PointerMove, KeyCode::None, f, {50.f + 200.f * f + t, 100 + t}});
        // Finger 9 shares no id with the dragging fingers 0 to 4; its press and release are both
        // queued before the one Frame call.
        Input::Queue({InputEvent::Kind::PointerDown, KeyCode::None, 9, {1000, 300}});
        Input::Queue({InputEvent::Kind::PointerUp, KeyCode::None, 9, {1000, 300}});
        engine.Frame(1.0 / 60);
        // The offset starts over once t reaches 301, so the last finger never gets past x = 850 +
        // 301 = 1151, however many iterations run.
        if (t > 300) t = 0;
    }
}
BENCHMARK(PointerFrame)->Unit(benchmark::kMicrosecond);

void DrawHud(benchmark::State& state) {
    Engine engine;
    engine.scenes().AddScene("Bench", BuildHud);
    engine.Boot(0);
    // The context must exist before the headless setup and outlast every NewFrame, so it is made
    // once, outside the timed loop.
    ImGui::CreateContext();
    InterfaceRenderer::SetupHeadless({1280, 720});
    // engine.Frame is not called here, so the time covers building the draw lists and not the
    // scene's update.
    for (auto _ : state) {
        ImGui::NewFrame();
        InterfaceRenderer::Draw(engine.scene(), {1280, 720});
        ImGui::Render();
        benchmark::DoNotOptimize(ImGui::GetDrawData()->TotalVtxCount);
    }
    // The library may call this function several times while it settles on an iteration count, so
    // each call destroys the context it made.
    ImGui::DestroyContext();
}
BENCHMARK(DrawHud)->Unit(benchmark::kMicrosecond);

// The same HUD with no pointer events: the layout upkeep of a frame alone.
void IdleHudFrame(benchmark::State& state) {
    Engine engine;
    engine.scenes().AddScene("Bench", BuildHud);
    engine.Boot(0);
    // PointerFrame runs the same scene with the same frame step, so its extra time over this one
    // is the cost of the events.
    for (auto _ : state) engine.Frame(1.0 / 60);
}
BENCHMARK(IdleHudFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sq
