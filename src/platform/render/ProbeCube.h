#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace sq {

// The cube map a reflection probe is captured into, with its framebuffer and depth buffer.
class ProbeCube {
public:
    ProbeCube() = default;
    ~ProbeCube();
    ProbeCube(const ProbeCube&) = delete;
    ProbeCube& operator=(const ProbeCube&) = delete;

    bool Ensure(int size);
    int size() const { return size_; }
    bool captured() const { return captured_; }
    // Binds face `face` (GL's order: +X, -X, +Y, -Y, +Z, -Z) for drawing and clears it.
    void BeginFace(int face, Vec3 clear);
    void Finish() { captured_ = true; }
    void Bind(int unit) const;
    static void Unbind(int unit);
    // World to eye for face `face` seen from `at`: the face's axes as GL's cube-map lookup reads them.
    static Mat4 FaceView(int face, Vec3 at);

private:
    void Release();
    int size_ = 0;
    bool captured_ = false;
    uint32_t framebuffer_ = 0, texture_ = 0, depth_ = 0;
};

}  // namespace sq
