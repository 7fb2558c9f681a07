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
#include "platform/render/RasterThreads.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/RenderScale.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/SkyPass.h"

namespace sq {

namespace {

// The sun and the sky light a pixel as they light its corners: the city's faces are flat, so that is the
// same, and on the fighters' rounded parts the difference does not show; only the shadow, the fog and the
// probe's reflection are worked out for every pixel, which is what a software rasteriser pays for.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aCopy;
uniform mat4 uModels[MODELS];
uniform vec4 uColors[MODELS];
uniform vec4 uEmissions[MODELS];  // the glow, and in w how much the surface mirrors
uniform mat4 uWorldToClip;
uniform mat4 uLightClip;
uniform vec2 uUvScale;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform float uShadowBias;
uniform vec3 uEye;
out vec2 vUv;
out vec3 vAmbient;  // what the sky and the ground give
out vec3 vSun;      // what the sun gives where nothing shades it
out vec3 vShadow;   // where in the sun's map, and the depth to compare, less the bias
out vec3 vFromEye;
#ifdef MIRROR
out vec3 vNormal;
#endif
flat out vec4 vColor;
flat out vec3 vEmission;
flat out float vMirror;
void main() {
    int copy = int(aCopy);
    mat4 model = uModels[copy];
    vColor = uColors[copy];
    vEmission = uEmissions[copy].rgb;
    vMirror = uEmissions[copy].w;
    vec4 world = model * vec4(aPosition, 1.0);
    // For a scaled and turned part, M * (n / s^2) points the way its inverse transpose would, at no inverse.
    vec3 s2 = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz), dot(model[2].xyz, model[2].xyz));
    vec3 n = normalize(mat3(model) * (aNormal / max(s2, vec3(1e-8))));
    float facing = max(dot(n, uToLight), 0.0);
    vAmbient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vSun = uLightColor * facing;
    vUv = aUv * uUvScale;
    vShadow = (uLightClip * world).xyz * 0.5 + 0.5;
    // Faces turned from the sun need more offset to keep from shadowing themselves.
    vShadow.z -= uShadowBias * (1.0 + 2.0 * (1.0 - facing));
    vFromEye = world.xyz - uEye;
#ifdef MIRROR
    vNormal = n;
#endif
    gl_Position = uWorldToClip * world;
}
)";

constexpr const char* kMeshFragment = R"(
in vec2 vUv;
in vec3 vAmbient;
in vec3 vSun;
in vec3 vShadow;
in vec3 vFromEye;
#ifdef MIRROR
in vec3 vNormal;
#endif
flat in vec4 vColor;
flat in vec3 vEmission;
flat in float vMirror;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform float uShadowOn;
uniform float uShadowStrength;
uniform int uFogMode;
uniform vec2 uFogLinear;  // linear fog's clear share is x - distance * y
uniform float uFogSquared;  // exponential fog's is 2^-(uFogSquared * distance^2)
uniform vec3 uFogColor;
#ifdef MIRROR
uniform samplerCube uProbe;
#endif
layout(location = 0) out vec4 fragColor;
void main() {
    float mirror = vMirror;
#ifdef TEXTURED
    // A picture's alpha marks what of it mirrors (the glass of painted windows), not what shows through.
    vec4 picture = texture(uTexture, vUv);
    vec4 base = vColor * vec4(picture.rgb, 1.0);
    mirror *= picture.a;
#else
    // Most of the city and every fighter are flat colours: a texture fetch is a large part of a software
    // rasteriser's cost of a pixel.
    vec4 base = vColor;
#endif
    float lit = 1.0;
    if (uShadowOn > 0.5 && all(greaterThan(vShadow, vec3(0.0))) && all(lessThan(vShadow, vec3(1.0))))
        lit = 1.0 - uShadowStrength * (1.0 - texture(uShadowMap, vShadow));
    vec3 c = base.rgb * (vAmbient + vSun * lit) + vEmission;
    float d2 = dot(vFromEye, vFromEye);
#ifdef MIRROR
    // A shader of its own: a software rasteriser runs both sides of a branch, so the cube's lookup would cost
    // every pixel of the city, mirroring or not.
    if (mirror > 0.0) {
        // The probe's picture of the street, stronger where the surface is seen edge on. A cube map is looked
        // up by direction alone, so the reflected ray needs no normalising.
        vec3 n = normalize(vNormal);
        float along = dot(vFromEye, n);
        float edgeOn = 1.0 - clamp(-along * inversesqrt(max(d2, 1e-8)), 0.0, 1.0);
        float grazing = edgeOn * edgeOn * edgeOn;
        c = mix(c, texture(uProbe, vFromEye - 2.0 * along * n).rgb, mirror * (0.35 + 0.65 * grazing));
    }
#endif
    if (uFogMode != 0) {
        float clear = uFogMode == 1 ? clamp(uFogLinear.x - sqrt(d2) * uFogLinear.y, 0.0, 1.0) : exp2(-uFogSquared * d2);
        c = mix(uFogColor, c, clear);
    }
    fragColor = vec4(c, base.a);
}
)";

constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in float aCopy;
uniform mat4 uModels[MODELS];
uniform mat4 uLightClip;
void main() {
    gl_Position = uLightClip * (uModels[int(aCopy)] * vec4(aPosition, 1.0));
}
)";

// Empty because only depth is wanted, and GL writes that by itself.
constexpr const char* kDepthFragment = R"(
void main() {}
)";

using Clock = std::chrono::steady_clock;

// Times passes by waiting for the GPU at each lap. That wait stalls the pipeline, so when switched
// off a lap returns 0 without it.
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

// One bad component replaces the whole vector, so NaN never reaches the normalisation or the
// shader.
Vec3 Sanitised(Vec3 v, Vec3 fallback) {
    return math::IsFinite(v) ? v : fallback;
}

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() {
    // GL objects go while their context is still current; the driver destroys the renderer before the
    // context.
    for (auto& shader : meshShaders_) shader.reset();
    depthShader_.reset();
    batcher_.reset();
    shadowMap_.reset();
    staticShadow_.reset();
    target_.reset();
    sky_.reset();
    particles_.reset();
    probeCube_.reset();
    if (ready_) GpuContext::End();
}

std::string Renderer::ContextDescription() {
    auto text = [](GLenum what) {
        const auto* s = reinterpret_cast<const char*>(glGetString(what));
        // GL returns null when it has no string to give, and a std::string cannot be built from
        // null.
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
    for (auto& shader : meshShaders_) shader = std::make_unique<ShaderProgram>();
    depthShader_ = std::make_unique<ShaderProgram>();
    batcher_ = std::make_unique<MeshBatcher>();
#ifndef __EMSCRIPTEN__
    // A driver drawing on the CPU bins a whole pass before its threads start on it, so they sat idle while
    // the main thread sent the city; twenty calls at a time keeps them busier (on 2 cores at 1280x720, level
    // 40: about 5 % more frames) for a little more CPU spent waking them. The browser's driver batches as it
    // likes.
    constexpr int kCallsBetweenFlushes = 20;
    drawsOnTheCpu_ = RasterThreads::DrawsOnTheCpu(ContextDescription());
    if (drawsOnTheCpu_) batcher_->SetFlushEvery(kCallsBetweenFlushes);
#endif
    shadowMap_ = std::make_unique<ShadowMap>();
    staticShadow_ = std::make_unique<ShadowMap>();
    target_ = std::make_unique<RenderTarget>();
    sky_ = std::make_unique<SkyPass>();
    particles_ = std::make_unique<ParticlePass>();
    probeCube_ = std::make_unique<ProbeCube>();
    // The objects one call draws: the batcher's copies of a mesh, each with its matrix.
    const std::string models = "#define MODELS " + std::to_string(MeshBatcher::kCopies) + "\n";
    const std::string meshVertex = models + kMeshVertex;
    const char* names[] = {"mesh", "textured mesh", "mirroring mesh", "mirroring textured mesh"};
    for (int i = 0; i < 4; ++i) {
        std::string vertex = meshVertex, fragment = kMeshFragment;
        if (i & 2) vertex.insert(0, "#define MIRROR\n"), fragment.insert(0, "#define MIRROR\n");
        if (i & 1) fragment.insert(0, "#define TEXTURED\n");
        if (!meshShaders_[i]->Build(names[i], vertex, fragment, error)) {
            GpuContext::End();
            return false;
        }
    }
    if (!depthShader_->Build("shadow", models + kDepthVertex, kDepthFragment, error) || !sky_->Init(error) ||
        !particles_->Init(error)) {
        GpuContext::End();
        return false;
    }
    if (!shadowMap_->Ensure(1024)) {
        error = "the GPU refuses a depth framebuffer for shadows";
        GpuContext::End();
        return false;
    }
    ready_ = true;
    return true;
}

void Renderer::DrawShadows(Scene& scene, const Mat4& lightClip, int size) {
    Frustum volume(lightClip);
    const auto& renderers = RenderWorld::Of(scene).renderers();
    auto casts = [](const MeshRenderer* r) { return r->castShadows && r->mesh && r->material(); };
    // The city's part of the map is drawn again only when the map has moved or the city has changed.
    StaticShadowKey key{lightClip, size, 0, 0};
    for (MeshRenderer* r : renderers)
        if (r->isStatic && casts(r)) ++key.casters, key.ids += r->GetInstanceID();
    auto draw = [&](ShadowMap& map, bool clear, bool statics) {
        batcher_->Clear();
        for (MeshRenderer* r : renderers) {
            if (!casts(r) || r->isStatic != statics) continue;
            Bounds b = r->worldBounds();
            if (volume.Intersects(b))
                batcher_->Add(&r->mesh->ShadowStandIn(), nullptr, r->drawMatrix(),
                              (lightClip * Vec4(b.center(), 1)).z);
        }
        stats_.shadowCasters += static_cast<int>(batcher_->size());
        map.BeginPass(clear);
        depthShader_->Use();
        depthShader_->Set("uLightClip", lightClip);
        // Slope-scaled offset keeps lit faces from shadowing themselves.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(2.f, 4.f);
        stats_.drawCalls +=
            batcher_->Draw([this](const Material*) -> ShaderProgram& { return *depthShader_; });
        glDisable(GL_POLYGON_OFFSET_FILL);
    };
    shadowMap_->Ensure(size);
    if (key.casters == 0) {
        draw(*shadowMap_, true, false);
        return;
    }
    if (!(key == staticKey_) || staticShadow_->size() != size) {
        staticShadow_->Ensure(size);
        draw(*staticShadow_, true, true);
        staticKey_ = key;
        ++stats_.staticShadowDraws;
    }
    shadowMap_->CopyFrom(*staticShadow_);
    draw(*shadowMap_, false, false);
}

void Renderer::DrawOpaque(Scene& scene, const OpaquePass& pass, const Mat4& worldToClip, Vec3 eyePos,
                          float tanHalfFov, bool reflections, float smallest) {
    RenderWorld& world = RenderWorld::Of(scene);
    RenderSettings& settings = scene.Service<RenderSettings>();
    Frustum view(worldToClip);
    batcher_->Clear();
    for (MeshRenderer* r : world.renderers()) {
        if (!r->mesh || !r->material()) continue;
        Bounds b = r->worldBounds();
        if (smallest > 0 && glm::length(b.size()) < smallest) continue;
        if (view.Intersects(b)) {
            Vec3 d = b.center() - eyePos;
            float distance2 = glm::dot(d, d);
            const Mesh* mesh = r->mesh.get();
            if (!mesh->lods().empty()) {
                // The share of the view's height the object's bounding sphere covers.
                float radius = glm::length(b.size()) * 0.5f;
                float share = radius * radius / std::max(distance2 * tanHalfFov * tanHalfFov, 1e-6f);
                mesh = &mesh->ForShare(std::sqrt(share));
            }
            batcher_->Add(mesh, r->material().get(), r->drawMatrix(), distance2);
        }
    }
    const Light* sun = pass.sun;
    const float fogRange = std::max(settings.fogEndDistance - settings.fogStartDistance, 0.001f);
    const Vec2 fogLinear(settings.fogEndDistance / fogRange, 1.f / fogRange);
    const float fogSquared = settings.fogDensity * settings.fogDensity * 1.44269504f;  // log2(e)
    for (auto& shader : meshShaders_) {
        ShaderProgram& s = *shader;
        s.Use();
        s.Set("uWorldToClip", worldToClip);
        s.Set("uLightClip", pass.lightClip);
        s.Set("uToLight", pass.toLight);
        s.Set("uLightColor", pass.lightColor);
        s.Set("uAmbientSky", settings.ambientSkyColor);
        s.Set("uAmbientGround", settings.ambientGroundColor);
        s.Set("uShadowOn", pass.shadows ? 1.f : 0.f);
        s.Set("uShadowStrength", sun ? math::Clamp01(sun->shadowStrength) : 0.f);
        s.Set("uShadowBias", sun ? std::clamp(sun->shadowBias, 0.f, 0.05f) : 0.f);
        s.Set("uEye", eyePos);
        s.Set("uFogMode", settings.fog ? (settings.fogMode == FogMode::Linear ? 1 : 2) : 0);
        s.Set("uFogLinear", fogLinear);
        s.Set("uFogSquared", fogSquared);
        s.Set("uFogColor", settings.fogColor);
        s.Set("uTexture", 0);
        s.Set("uShadowMap", 1);
        if (&shader >= &meshShaders_[2]) s.Set("uProbe", 2);
    }
    shadowMap_->BindTexture(1);
    // While a face of the probe is drawn its cube is not bound: a texture read while it is drawn into is a
    // feedback loop that WebGL refuses to draw.
    if (reflections)
        probeCube_->Bind(2);
    else
        ProbeCube::Unbind(2);
    ShaderProgram* inUse = nullptr;
    stats_.drawCalls += batcher_->Draw([&](const Material* m) -> ShaderProgram& {
        ShaderProgram& s = *meshShaders_[(m->texture ? 1 : 0) + (reflections && m->mirrors() ? 2 : 0)];
        if (inUse != &s) s.Use(), inUse = &s;
        if (m->texture) {
            s.Set("uUvScale", m->textureScale);
            m->texture->Bind(0);
        }
        return s;
    });
}

void Renderer::Render(Scene& scene, Vec2 viewport) {
    stats_ = {};
    if (!ready_) return;
    PassTimer timer(profiling_);
    timer.Lap();  // the last frame's work is not this frame's
    auto start = Clock::now();
    const int windowWidth = std::max(1, static_cast<int>(viewport.x));
    const int windowHeight = std::max(1, static_cast<int>(viewport.y));
    // The 3D view at its scale of the window; stretched onto it at the end.
    const float scale = RenderScale::Get().current();
    int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(windowWidth) * scale)));
    int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(windowHeight) * scale)));
    viewFramebuffer_ = 0;
    if ((width != windowWidth || height != windowHeight) && target_->Ensure(width, height))
        viewFramebuffer_ = target_->framebuffer();
    else
        width = windowWidth, height = windowHeight;
    stats_.viewWidth = width, stats_.viewHeight = height;
    RenderWorld& world = RenderWorld::Of(scene);
    RenderSettings& settings = scene.Service<RenderSettings>();
    stats_.renderers = static_cast<int>(world.renderers().size());

    glBindFramebuffer(GL_FRAMEBUFFER, viewFramebuffer_);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    Camera* camera = Camera::MainOf(scene);
    if (!camera) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, windowWidth, windowHeight);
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
        // No finer than the view needs: a texel of the map for about a pixel of the view's height.
        int fitted = 512;
        while (fitted < height && fitted < 4096) fitted *= 2;
        int size = std::min(std::clamp(sun->shadowMapSize, 256, 4096), fitted);
        const float wanted = std::clamp(settings.shadowDistance, 5.f, 1000.f) * 0.5f;
        Quat turn = math::LookRotation(-toLight, std::abs(toLight.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0));
        Vec3 centre = glm::inverse(turn) * (eyePos + eyeForward * wanted);
        // The map moves in steps of an eighth of its side, whole texels each, so the city's part of it is
        // kept between steps; it reaches that much further so the view stays covered.
        const float half = wanted * 1.125f;
        const float texel = 2.f * half / static_cast<float>(size);
        const float stride = texel * std::max(1.f, std::floor(wanted * 0.125f / texel));
        centre = glm::floor(centre / stride) * stride;
        constexpr float kReach = 250.f;  // how far up-sun a caster may stand
        Vec3 from = turn * centre + toLight * kReach;
        lightClip = ClipSpace::Orthographic(-half, half, -half, half, 0.1f, kReach + half * 2.f + stride) *
                    ClipSpace::View(from, turn);
        DrawShadows(scene, lightClip, size);
        glBindFramebuffer(GL_FRAMEBUFFER, viewFramebuffer_);
        glViewport(0, 0, width, height);
    }
    stats_.shadowMs = timer.Lap();

    // 2. Opaque meshes: first a face of the reflection probe when its look changed, then the view.
    const SkyMaterial& sky = settings.skybox();
    OpaquePass pass{lightClip, toLight, lightColor, shadows, sun};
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
        DrawOpaque(scene, pass, faceClip, at, 1.f, false, probe->smallestMesh);
        sky_->Draw(sky, glm::inverse(faceClip), at, sun ? toLight : Vec3(0));
        glEnable(GL_CULL_FACE);
        glBindFramebuffer(GL_FRAMEBUFFER, viewFramebuffer_);
        glViewport(0, 0, width, height);
        stats_.probeFaces = 1;
        if (++probeFace_ == 6) {
            probeCube_->Finish();
            probe->Captured();
        }
    }
    stats_.probeMs = timer.Lap();

    // Only what the interface leaves uncovered is drawn, the clear included.
    const Vec4 shown = camera->shownArea;
    const Vec4 area = std::isfinite(shown.x + shown.y + shown.z + shown.w)
                          ? glm::clamp(shown, Vec4(0), Vec4(1))
                          : Vec4(0, 0, 1, 1);
    const bool partial = area != Vec4(0, 0, 1, 1);
    auto scissorTo = [&area](int w, int h) {
        const Vec2 size(static_cast<float>(w), static_cast<float>(h));
        const glm::ivec2 lo(glm::floor(Vec2(area.x, area.y) * size)),
            hi(glm::ceil(Vec2(area.z, area.w) * size));
        glEnable(GL_SCISSOR_TEST);
        glScissor(lo.x, lo.y, std::max(hi.x - lo.x, 0), std::max(hi.y - lo.y, 0));
    };
    if (partial) scissorTo(width, height);

    Vec3 clear = camera->clearFlags == CameraClear::Sky ? sky.horizonColor : Vec3(camera->backgroundColor);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // A view drawn at half the window's size has half the pixels across an object, so the object takes the
    // shape it would at twice the distance: the same number of sides to a pixel.
    const float tanHalfFov = std::tan(glm::radians(std::clamp(camera->fieldOfView, 1.f, 179.f)) * 0.5f);
    const float drawnScale = static_cast<float>(height) / static_cast<float>(windowHeight);
    DrawOpaque(scene, pass, worldToClip, eyePos, tanHalfFov / std::max(drawnScale, 0.1f),
               probe && probeCube_->captured(), 0.f);
    stats_.visible = static_cast<int>(batcher_->size());
    stats_.opaqueMs = timer.Lap();

    // 3. Sky behind everything drawn.
    if (camera->clearFlags == CameraClear::Sky)
        sky_->Draw(sky, glm::inverse(worldToClip), eyePos, sun ? toLight : Vec3(0));
    stats_.skyMs = timer.Lap();

    // 4. Particles.
    if (!world.particleSystems().empty())
        stats_.particles = particles_->Draw(world.particleSystems(), worldToClip, eye.right(), eye.up());
    if (viewFramebuffer_) {
        // The stretch fills only that part of the window too: the interface's panels cover the rest.
        if (partial) scissorTo(windowWidth, windowHeight);
        target_->BlitToWindow(windowWidth, windowHeight);
    }
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, windowWidth, windowHeight);
    stats_.particlesMs = timer.Lap();
    stats_.totalMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Renderer::Flush() {
    glFlush();
}

std::vector<uint8_t> Renderer::ReadPixels(int width, int height) const {
    // A negative size counts as 0 and gives an empty result; before Init has succeeded the pixels
    // come back all zero.
    std::vector<uint8_t> pixels(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 4);
    if (!ready_ || pixels.empty()) return pixels;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows run from the bottom; pictures' from the top.
    size_t row = static_cast<size_t>(width) * 4;
    // Swaps rows pairwise from the outside in: with 5 rows, 0 with 4 and 1 with 3, while the
    // middle one stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.begin() + static_cast<long>(y * row),
                         pixels.begin() + static_cast<long>((y + 1) * row),
                         pixels.begin() + static_cast<long>((height - 1 - y) * row));
    return pixels;
}

}  // namespace sq
