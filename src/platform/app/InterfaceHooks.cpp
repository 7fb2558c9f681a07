/*
 * Gives a WindowDriver its two callbacks: one sets up the interface renderer and lets it turn
 * sprites into texture handles, the other draws the canvases, the debug view and, while toggled
 * on, the inspector.
 */
#include "platform/app/InterfaceHooks.h"

#include <memory>
#include <unordered_map>

#include "platform/app/DebugView.h"
#include "platform/app/WindowDriver.h"
#include "platform/render/Texture.h"
#include "platform/ui/Inspector.h"
#include "platform/ui/InterfaceRenderer.h"
#include "platform/ui/Sprite.h"

namespace sq {

namespace {
// Pictures are made once and never change, so each gets one texture for the whole run.
uint64_t TextureFor(const Sprite& sprite) {
    static std::unordered_map<const Sprite*, std::shared_ptr<Texture>> textures;
    // The key is the sprite's address, so this relies on sprites staying alive and in place for
    // the run.
    auto& t = textures[&sprite];
    if (!t) t = std::make_shared<Texture>(sprite.width(), sprite.height(), sprite.pixels(), sprite.name());
    return t->Handle();
}
}  // namespace

void InstallInterface(WindowDriver& driver) {
    driver.SetInterfaceHooks(
        [] {
            InterfaceRenderer::Setup();
            InterfaceRenderer::SetTextureMaker(&TextureFor);
        },
        [](Scene& scene, Vec2 size) {
            InterfaceRenderer::Draw(scene, size);
            DebugView::Draw(scene, size);
            if (Inspector::HandleToggleKey()) Inspector::Draw(scene);
        });
}

}  // namespace sq
