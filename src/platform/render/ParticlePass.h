#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/ShaderProgram.h"

namespace sq {

class ParticleSystem;

// Every live particle of the frame as a soft round quad facing the camera, blended over the opaque image.
class ParticlePass {
public:
    ParticlePass() = default;
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    bool Init(std::string& error);
    // Returns how many particles were drawn.
    int Draw(const std::vector<ParticleSystem*>& systems, const Mat4& worldToClip, Vec3 cameraRight,
             Vec3 cameraUp);

private:
    struct Vertex {
        Vec3 position;
        Vec2 corner;
        Vec4 color;
    };
    ShaderProgram shader_;
    uint32_t vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    size_t indexQuads_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace sq
