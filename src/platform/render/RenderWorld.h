/*
 * Holds a scene's lists of raw pointers to what is drawn, filled and emptied through overloads
 * picked by pointer type. The renderer reads these lists while it draws a frame. They own nothing,
 * so a component must be removed before it is destroyed, or a dangling pointer stays behind.
 */
#pragma once
#include <algorithm>
#include <vector>

#include "platform/core/Scene.h"

namespace sq {

class MeshRenderer;
class Camera;
class Light;
class ParticleSystem;
class ReflectionProbe;

// What a frame draws, kept up to date as components are enabled and disabled, so rendering never walks the
// scene's objects.
class RenderWorld : public SceneService {
public:
    explicit RenderWorld(Scene&) {}
    static RenderWorld& Of(Scene& scene) { return scene.Service<RenderWorld>(); }

    const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
    const std::vector<Camera*>& cameras() const { return cameras_; }
    // Order matters: the renderer takes the front light as the sun, which is the earliest added of
    // those still listed.
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
    const std::vector<ReflectionProbe*>& probes() const { return probes_; }

    // Duplicates are not checked, so adding twice lists twice; Remove erases every match and
    // ignores an absent pointer.
    void Add(MeshRenderer* r) { renderers_.push_back(r); }
    void Remove(MeshRenderer* r) { std::erase(renderers_, r); }
    void Add(Camera* c) { cameras_.push_back(c); }
    void Remove(Camera* c) { std::erase(cameras_, c); }
    void Add(Light* l) { lights_.push_back(l); }
    void Remove(Light* l) { std::erase(lights_, l); }
    void Add(ParticleSystem* p) { particles_.push_back(p); }
    void Remove(ParticleSystem* p) { std::erase(particles_, p); }
    void Add(ReflectionProbe* p) { probes_.push_back(p); }
    void Remove(ReflectionProbe* p) { std::erase(probes_, p); }

private:
    std::vector<MeshRenderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<ParticleSystem*> particles_;
    std::vector<ReflectionProbe*> probes_;
};

}  // namespace sq
