#include "platform/render/Renderer.h"

#include <epoxy/gl.h>

#include <chrono>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipSpace.h"
#include "platform/render/Frustum.h"
#include "platform/render/GpuContext.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBatcher.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticlePass.h"
#include "platform/render/ProbeCube.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/SkyPass.h"

namespace sq {

namespace {

constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uWorldToClip;
uniform mat4 uLightClip;
uniform vec2 uUvScale;
out vec3 vNormal;
out vec2 vUv;
out vec3 vWorld;
out vec3 vShadow;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // For a scaled and turned part, M * (n / s^2) points the way its inverse transpose would, at no inverse.
    vec3 s2 = vec3(dot(aModel0.xyz, aModel0.xyz), dot(aModel1.xyz, aModel1.xyz), dot(aModel2.xyz, aModel2.xyz));
    vNormal = mat3(model) * (aNormal / max(s2, vec3(1e-8)));
    vUv = aUv * uUvScale;
    vWorld = world.xyz;
    vShadow = (uLightClip * world).xyz * 0.5 + 0.5;
    gl_Position = uWorldToClip * world;
}
)";

constexpr const char* kMeshFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec3 vWorld;
in vec3 vShadow;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform float uShadowOn;
uniform float uShadowStrength;
uniform float uShadowBias;
uniform vec3 uEye;
uniform int uFogMode;
uniform vec3 uFogParams;
uniform vec3 uFogColor;
uniform samplerCube uProbe;
uniform float uReflect;
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec4 base = uColor * texture(uTexture, vUv);
    float facing = max(dot(n, uToLight), 0.0);
    float lit = 1.0;
    if (uShadowOn > 0.5 && facing > 0.0 && all(greaterThan(vShadow, vec3(0.0))) && all(lessThan(vShadow, vec3(1.0)))) {
        float bias = uShadowBias * (1.0 + 2.0 * (1.0 - facing));
        lit = 1.0 - uShadowStrength * (1.0 - texture(uShadowMap, vec3(vShadow.xy, vShadow.z - bias)));
    }
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 c = base.rgb * (ambient + uLightColor * facing * lit) + uEmission;
    if (uReflect > 0.0) {
        // The probe's picture of the street, stronger where the surface is seen edge on.
        vec3 view = normalize(vWorld - uEye);
        float grazing = pow(1.0 - max(dot(-view, n), 0.0), 3.0);
        c = mix(c, texture(uProbe, reflect(view, n)).rgb, uReflect * (0.35 + 0.65 * grazing));
    }
    if (uFogMode != 0) {
        float d = length(vWorld - uEye);
        float clear = uFogMode == 1 ? clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 0.001), 0.0, 1.0)
                                    : exp(-(uFogParams.z * d) * (uFogParams.z * d));
        c = mix(uFogColor, c, clear);
    }
    fragColor = vec4(c, base.a);
}
)";

constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uLightClip;
void main() {
    gl_Position = uLightClip * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
}
)";

constexpr const char* kDepthFragment = R"(
void main() {}
)";

using Clock = std::chrono::steady_clock;

class PassTimer {
public:
    explicit PassTimer(bool on) : on_(on), start_(Clock::now()) {}
    // Milliseconds since the last lap, once the GPU has finished the work sent so far.
    double Lap() {
        if (!on_) return 0;
        glFinish();
        auto now = Clock::now();
        double ms = std::chrono::duration<double, std::milli>(now - start_).count();
        start_ = now;
        return ms;
    }

private:
    bool on_;
    Clock::time_point start_;
};

Vec3 Sanitised(Vec3 v, Vec3 fallback) {
    return math::IsFinite(v) ? v : fallback;
}

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() {
    // GL objects go while their context is still current; the driver destroys the renderer before the
    // context.
    meshShader_.reset();
    depthShader_.reset();
    batcher_.reset();
    shadowMap_.reset();
    sky_.reset();
    particles_.reset();
    probeCube_.reset();
    white_.reset();
    if (ready_) GpuContext::End();
}

std::string Renderer::ContextDescription() {
    auto text = [](GLenum what) {
        const auto* s = reinterpret_cast<const char*>(glGetString(what));
        return std::string(s ? s : "?");
    };
    return text(GL_VERSION) + ", " + text(GL_RENDERER);
}

bool Renderer::Init(std::string& error) {
    bool desktop = epoxy_is_desktop_gl();
    int version = epoxy_gl_version();
    if ((desktop && version < 33) || (!desktop && version < 30)) {
        error = "OpenGL 3.3 is needed, the context gives " + ContextDescription();
        return false;
    }
    GpuContext::Begin();
    meshShader_ = std::make_unique<ShaderProgram>();
    depthShader_ = std::make_unique<ShaderProgram>();
    batcher_ = std::make_unique<MeshBatcher>();
    shadowMap_ = std::make_unique<ShadowMap>();
    sky_ = std::make_unique<SkyPass>();
    particles_ = std::make_unique<ParticlePass>();
    probeCube_ = std::make_unique<ProbeCube>();
    if (!meshShader_->Build("mesh", kMeshVertex, kMeshFragment, error) ||
        !depthShader_->Build("shadow", kDepthVertex, kDepthFragment, error) || !sky_->Init(error) ||
        !particles_->Init(error)) {
        GpuContext::End();
        return false;
    }
    if (!shadowMap_->Ensure(1024)) {
        error = "the GPU refuses a depth framebuffer for shadows";
        GpuContext::End();
        return false;
    }
    white_ = std::make_shared<Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255}, "White");
    ready_ = true;
    return true;
}

void Renderer::DrawShadows(Scene& scene, const Mat4& lightClip, int size) {
    Frustum volume(lightClip);
    batcher_->Clear();
    for (MeshRenderer* r : RenderWorld::Of(scene).renderers()) {
        if (!r->castShadows || !r->mesh || !r->material()) continue;
        Bounds b = r->worldBounds();
        if (volume.Intersects(b))
            batcher_->Add(r->mesh.get(), nullptr, r->drawMatrix(), (lightClip * Vec4(b.center(), 1)).z);
    }
    stats_.shadowCasters = static_cast<int>(batcher_->size());
    shadowMap_->Ensure(size);
    shadowMap_->BeginPass();
    depthShader_->Use();
    depthShader_->Set("uLightClip", lightClip);
    // Slope-scaled offset keeps lit faces from shadowing themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.f, 4.f);
    stats_.drawCalls += batcher_->Draw([](const Material*) {});
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::Render(Scene& scene, Vec2 viewport) {
    stats_ = {};
    if (!ready_) return;
    PassTimer timer(profiling_);
    timer.Lap();  // the last frame's work is not this frame's
    auto start = Clock::now();
    int width = std::max(1, static_cast<int>(viewport.x)), height = std::max(1, static_cast<int>(viewport.y));
    RenderWorld& world = RenderWorld::Of(scene);
    RenderSettings& settings = scene.Service<RenderSettings>();
    stats_.renderers = static_cast<int>(world.renderers().size());

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    Camera* camera = Camera::MainOf(scene);
    if (!camera) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }

    Transform& eye = camera->transform();
    Vec3 eyePos = eye.position(), eyeForward = eye.forward();
    Mat4 worldToClip = camera->projectionMatrix(static_cast<float>(width) / static_cast<float>(height)) *
                       camera->worldToCameraMatrix();
    Light* sun = world.lights().empty() ? nullptr : world.lights().front();
    Vec3 toLight = sun ? -glm::normalize(Sanitised(sun->direction(), {0, -1, 0})) : Vec3(0, 1, 0);
    Vec3 lightColor = sun ? Sanitised(sun->color, {1, 1, 1}) * sun->intensity : Vec3(0, 0, 0);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);

    // 1. The sun's view of a square around the camera; snapped to whole texels so shadows don't crawl.
    Mat4 lightClip(1.f);
    bool shadows = sun && sun->shadows && sun->intensity > 0;
    if (shadows) {
        int size = std::clamp(sun->shadowMapSize, 256, 4096);
        float half = std::clamp(settings.shadowDistance, 5.f, 1000.f) * 0.5f;
        Quat turn = math::LookRotation(-toLight, std::abs(toLight.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0));
        Vec3 centre = glm::inverse(turn) * (eyePos + eyeForward * half);
        float texel = 2.f * half / static_cast<float>(size);
        centre.x = std::floor(centre.x / texel) * texel;
        centre.y = std::floor(centre.y / texel) * texel;
        constexpr float kReach = 250.f;  // how far up-sun a caster may stand
        Vec3 from = turn * centre + toLight * kReach;
        lightClip = ClipSpace::Orthographic(-half, half, -half, half, 0.1f, kReach + half * 2.f) *
                    ClipSpace::View(from, turn);
        DrawShadows(scene, lightClip, size);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
    }
    stats_.shadowMs = timer.Lap();

    // 2. Opaque meshes: first into the faces of a reflection probe whose look changed, then the view.
    const SkyMaterial& sky = settings.skybox();
    auto opaque = [&](const Mat4& clip, Vec3 eye, bool reflections, float smallest) {
        Frustum view(clip);
        batcher_->Clear();
        for (MeshRenderer* r : world.renderers()) {
            if (!r->mesh || !r->material()) continue;
            Bounds b = r->worldBounds();
            if (smallest > 0 && glm::length(b.size()) < smallest) continue;
            if (view.Intersects(b)) {
                Vec3 d = b.center() - eye;
                batcher_->Add(r->mesh.get(), r->material().get(), r->drawMatrix(), glm::dot(d, d));
            }
        }
        ShaderProgram& s = *meshShader_;
        s.Use();
        s.Set("uWorldToClip", clip);
        s.Set("uLightClip", lightClip);
        s.Set("uToLight", toLight);
        s.Set("uLightColor", lightColor);
        s.Set("uAmbientSky", settings.ambientSkyColor);
        s.Set("uAmbientGround", settings.ambientGroundColor);
        s.Set("uShadowOn", shadows ? 1.f : 0.f);
        s.Set("uShadowStrength", sun ? math::Clamp01(sun->shadowStrength) : 0.f);
        s.Set("uShadowBias", sun ? std::clamp(sun->shadowBias, 0.f, 0.05f) : 0.f);
        s.Set("uEye", eye);
        s.Set("uFogMode", settings.fog ? (settings.fogMode == FogMode::Linear ? 1 : 2) : 0);
        s.Set("uFogParams", Vec3(settings.fogStartDistance, settings.fogEndDistance, settings.fogDensity));
        s.Set("uFogColor", settings.fogColor);
        s.Set("uTexture", 0);
        s.Set("uShadowMap", 1);
        s.Set("uProbe", 2);
        shadowMap_->BindTexture(1);
        if (reflections) probeCube_->Bind(2);
        return batcher_->Draw([&](const Material* m) {
            s.Set("uColor", m->color);
            s.Set("uEmission", m->emission);
            s.Set("uUvScale", m->texture ? m->textureScale : Vec2(1, 1));
            s.Set("uReflect", reflections ? math::Clamp01(m->reflectivity) : 0.f);
            (m->texture ? m->texture : white_)->Bind(0);
        });
    };
    ReflectionProbe* probe = nullptr;
    for (ReflectionProbe* p : world.probes())
        if (!probe && p->on()) probe = p;
    // One face a frame, so a refresh never costs a frame six views; a newer request starts the faces again.
    if (probe && probe->due() && probeCube_->Ensure(std::clamp(probe->resolution, 8, 512))) {
        if (probeRequest_ != probe->captures()) probeRequest_ = probe->captures(), probeFace_ = 0;
        const Vec3 at = probe->transform().position();
        const Mat4 faceClip = ClipSpace::Perspective(90, 1, 0.1f, std::max(probe->farClipPlane, 1.f)) *
                              ProbeCube::FaceView(probeFace_, at);
        glDisable(GL_CULL_FACE);  // the faces' frames are mirror images
        probeCube_->BeginFace(probeFace_, sky.horizonColor);
        opaque(faceClip, at, false, probe->smallestMesh);
        sky_->Draw(sky, glm::inverse(faceClip), at, sun ? toLight : Vec3(0));
        glEnable(GL_CULL_FACE);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        stats_.probeFaces = 1;
        if (++probeFace_ == 6) {
            probeCube_->Finish();
            probe->Captured();
        }
    }
    stats_.probeMs = timer.Lap();

    Vec3 clear = camera->clearFlags == CameraClear::Sky ? sky.horizonColor : Vec3(camera->backgroundColor);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    stats_.drawCalls += opaque(worldToClip, eyePos, probe && probeCube_->captured(), 0.f);
    stats_.visible = static_cast<int>(batcher_->size());
    stats_.opaqueMs = timer.Lap();

    // 3. Sky behind everything drawn.
    if (camera->clearFlags == CameraClear::Sky)
        sky_->Draw(sky, glm::inverse(worldToClip), eyePos, sun ? toLight : Vec3(0));
    stats_.skyMs = timer.Lap();

    // 4. Particles.
    if (!world.particleSystems().empty())
        stats_.particles = particles_->Draw(world.particleSystems(), worldToClip, eye.right(), eye.up());
    stats_.particlesMs = timer.Lap();
    stats_.totalMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<uint8_t> Renderer::ReadPixels(int width, int height) const {
    std::vector<uint8_t> pixels(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 4);
    if (!ready_ || pixels.empty()) return pixels;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows run from the bottom; pictures' from the top.
    size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.begin() + static_cast<long>(y * row),
                         pixels.begin() + static_cast<long>((y + 1) * row),
                         pixels.begin() + static_cast<long>((height - 1 - y) * row));
    return pixels;
}

}  // namespace sq
