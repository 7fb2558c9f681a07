#include "platform/app/InterfaceHooks.h"

#include <imgui.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/app/DebugView.h"
#include "platform/app/WindowDriver.h"
#include "platform/core/Log.h"
#include "platform/render/RasterThreads.h"
#include "platform/render/RenderScale.h"
#include "platform/render/SolidFill.h"
#include "platform/render/Texture.h"
#include "platform/services/Settings.h"
#include "platform/ui/Inspector.h"
#include "platform/ui/InterfaceRenderer.h"
#include "platform/ui/Sprite.h"

namespace sq {

namespace {
// Pictures are made once and never change, so each gets one texture for the whole run.
uint64_t TextureFor(const Sprite& sprite) {
    static std::unordered_map<const Sprite*, std::shared_ptr<Texture>> textures;
    auto& t = textures[&sprite];
    if (!t) t = std::make_shared<Texture>(sprite.width(), sprite.height(), sprite.pixels(), sprite.name());
    return t->Handle();
}

// "RenderScale" (0.5 to 1) and "DynamicResolution" ("on" or "off") from the settings file; a bad value is
// named in the log and the default kept.
void ApplyRenderScaleSettings() {
    RenderScale& rs = RenderScale::Get();
    float scale = 1.f;
    const std::string text = Settings::Get("RenderScale");
    if (!RenderScale::Parse(text, scale))
        Log::Error("setting \"RenderScale\": expected a number from 0.5 to 1, got \"{}\"", text);
    rs.SetChoice(scale);
    const std::string dynamic = Settings::Get("DynamicResolution");
    if (dynamic != "on" && dynamic != "off")
        Log::Error("setting \"DynamicResolution\": expected \"on\" or \"off\", got \"{}\"", dynamic);
    rs.SetDynamic(dynamic != "off");
}

// "RasterThreads" from the settings file, for a window of that size; a bad value is named in the log and
// "auto" taken.
void ApplyRasterThreadsSetting(int width, int height) {
    const unsigned cores = RasterThreads::CoresAvailable();
    const bool dynamic = RenderScale::Get().dynamic();
    const std::string text = Settings::Get("RasterThreads");
    int count = 0;
    if (!RasterThreads::Parse(text, width, height, cores, dynamic, count)) {
        Log::Error(
            "setting \"RasterThreads\": expected \"auto\", \"driver\" or a whole number from 1 to 64, got "
            "\"{}\"",
            text);
        RasterThreads::Parse("auto", width, height, cores, dynamic, count);
    }
    RasterThreads::Apply(count);
}

void DrawRenderScaleControls() {
    RenderScale& rs = RenderScale::Get();
    float choice = rs.choice();
    if (ImGui::SliderFloat("render scale", &choice, RenderScale::kLowest, 1.f, "%.2f")) rs.SetChoice(choice);
    bool dynamic = rs.dynamic();
    if (ImGui::Checkbox("dynamic resolution", &dynamic)) rs.SetDynamic(dynamic);
    ImGui::SameLine();
    ImGui::Text("drawing at %.2f", rs.current());
    ImGui::Separator();
}
}  // namespace

void InstallInterface(WindowDriver& driver) {
    ApplyRenderScaleSettings();
    ApplyRasterThreadsSetting(driver.options().width, driver.options().height);
    Inspector::SetSettingsSection(&DrawRenderScaleControls);
    driver.SetInterfaceHooks(
        [] {
            InterfaceRenderer::Setup();
            InterfaceRenderer::SetTextureMaker(&TextureFor);
            InterfaceRenderer::SetSolidFiller(&FillSolid);
        },
        [](Scene& scene, Vec2 size) {
            InterfaceRenderer::Draw(scene, size);
            DebugView::Draw(scene, size);
            if (Inspector::HandleToggleKey()) Inspector::Draw(scene);
        });
}

}  // namespace sq
