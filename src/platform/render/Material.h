#pragma once
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace sq {

// What a surface looks like: a colour lit by the sun, a glow added on top, and an optional picture multiplied
// in. Renderers share materials; recolouring one shared material recolours every object that uses it.
class Material {
public:
    Material() = default;
    explicit Material(std::string materialName, Vec4 materialColor = {1, 1, 1, 1},
                      Vec3 materialEmission = {0, 0, 0})
        : name(std::move(materialName)), color(materialColor), emission(materialEmission) {}

    static std::shared_ptr<Material> Make(std::string name, Vec4 color, Vec3 emission = {0, 0, 0}) {
        return std::make_shared<Material>(std::move(name), color, emission);
    }
    static std::shared_ptr<Material> Textured(std::string name, std::shared_ptr<Texture> texture,
                                              Vec2 textureScale = {1, 1}, Vec4 color = {1, 1, 1, 1});

    std::string name;
    Vec4 color{1, 1, 1, 1};
    Vec3 emission{0, 0, 0};
    std::shared_ptr<Texture> texture;
    Vec2 textureScale{1, 1};  // repeats of the picture across the mesh's uvs
    // How much of the scene's reflection probe it mirrors (0 matt … 1 a mirror), more at grazing angles. With
    // a texture, the picture's alpha scales it texel by texel: 1 for glass, 0 for the wall around it.
    float reflectivity = 0;
    // Drawn with a shader that looks the probe up: only these pay for it.
    bool mirrors() const { return reflectivity > 0; }
};

}  // namespace sq
