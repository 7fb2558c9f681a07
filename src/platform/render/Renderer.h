#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace sq {

class Scene;
class MeshBatcher;
class ShaderProgram;
class ShadowMap;
class RenderTarget;
class SkyPass;
class ParticlePass;
class ProbeCube;
class Light;
class Texture;

// What the last frame cost. Pass times are filled only while profiling, which waits for the GPU after each
// pass.
struct RenderStats {
    int renderers = 0;  // enabled renderers in the scene
    int visible = 0;    // left after culling against the view
    int shadowCasters = 0;
    int staticShadowDraws = 0;  // 1 in a frame that drew the city's kept shadow map again
    int drawCalls = 0;
    int particles = 0;
    int viewWidth = 0, viewHeight = 0;  // the 3D view's pixels (smaller than the window when scaled)
    int probeFaces = 0;                 // faces of the reflection probe captured this frame
    double shadowMs = 0, probeMs = 0, opaqueMs = 0, skyMs = 0, particlesMs = 0, totalMs = 0;
};

// The 3D pass of a frame: the sun's shadow map, the opaque meshes, the sky, the particles. Lives with a GL
// context; the window driver makes one after its context is current and draws the interface after it.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Needs a current context of GL 3.3 or later (or GLES 3); false with a one-line reason in `error`.
    bool Init(std::string& error);
    bool ready() const { return ready_; }
    // Whether the context's driver draws on the CPU and hands a picture over only once all of it is drawn
    // (see RasterThreads::DrawsOnTheCpu); never in the browser, which hands each frame over itself.
    bool drawsOnTheCpu() const { return drawsOnTheCpu_; }
    // "4.5 (Core Profile) Mesa ..., llvmpipe ..." for the log.
    static std::string ContextDescription();

    // Draws the scene's main camera into the current framebuffer of `viewport` pixels.
    void Render(Scene& scene, Vec2 viewport);
    // The framebuffer's pixels, RGBA, rows from the top.
    std::vector<uint8_t> ReadPixels(int width, int height) const;
    // Sets the driver drawing what was asked of it so far, without waiting for it.
    static void Flush();

    void SetProfiling(bool on) { profiling_ = on; }
    const RenderStats& stats() const { return stats_; }

private:
    void DrawShadows(Scene& scene, const Mat4& lightClip, int size);
    // The sun's part of drawing the opaque meshes, the same for the view and a face of the probe.
    struct OpaquePass {
        Mat4 lightClip;
        Vec3 toLight, lightColor;
        bool shadows;
        const Light* sun;
    };
    // The opaque meshes seen through `worldToClip` from `eyePos` (levels of detail picked for a view whose
    // half height is `tanHalfFov` at a metre), leaving out those under `smallest` metres across.
    void DrawOpaque(Scene& scene, const OpaquePass& pass, const Mat4& worldToClip, Vec3 eyePos,
                    float tanHalfFov, bool reflections, float smallest);
    bool ready_ = false;
    bool drawsOnTheCpu_ = false;
    bool profiling_ = false;
    RenderStats stats_;
    std::unique_ptr<ShaderProgram> meshShaders_[4];  // flat colour, textured, and each mirroring the probe
    std::unique_ptr<ShaderProgram> depthShader_;
    std::unique_ptr<MeshBatcher> batcher_;
    std::unique_ptr<ShadowMap> shadowMap_, staticShadow_;
    // What the kept map of the static casters was drawn for.
    struct StaticShadowKey {
        Mat4 lightClip{0.f};
        int size = 0;
        int casters = 0;
        uint64_t ids = 0;
        bool operator==(const StaticShadowKey&) const = default;
    };
    StaticShadowKey staticKey_;
    std::unique_ptr<RenderTarget> target_;
    uint32_t viewFramebuffer_ = 0;  // 0: the window's own
    std::unique_ptr<SkyPass> sky_;
    std::unique_ptr<ParticlePass> particles_;
    std::unique_ptr<ProbeCube> probeCube_;
    int probeFace_ = 0, probeRequest_ = -1;  // the next face of the capture under way, and its request
};

}  // namespace sq
