/*
 * Builds a shared material around a texture, with its uv repeat and a colour multiplied into the
 * picture.
 */
#include "platform/render/Material.h"

namespace sq {

std::shared_ptr<Material> Material::Textured(std::string name, std::shared_ptr<Texture> texture,
                                             Vec2 textureScale, Vec4 color) {
    auto m = std::make_shared<Material>(std::move(name), color);
    m->texture = std::move(texture);
    m->textureScale = textureScale;
    return m;
}

}  // namespace sq
