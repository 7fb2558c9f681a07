#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/ShaderProgram.h"

namespace sq {

struct SkyMaterial;

// The gradient sky, one triangle over the screen at the far plane, drawn after the opaque meshes so only the
// pixels they left uncovered pay for it.
class SkyPass {
public:
    SkyPass() = default;
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    bool Init(std::string& error);
    // `toSun` is the unit direction towards the sun, or zero for no disc.
    void Draw(const SkyMaterial& sky, const Mat4& clipToWorld, Vec3 eye, Vec3 toSun);

private:
    ShaderProgram shader_;
    uint32_t vao_ = 0;
};

}  // namespace sq
