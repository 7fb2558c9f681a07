#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/Scene.h"

namespace sq {

class Animator;

// Advances every enabled animator of active objects once a frame, after navigation and before LateUpdate, in
// the order they were enabled. Animators join when enabled and leave when disabled or destroyed.
class AnimatorSystem : public SceneService {
public:
    explicit AnimatorSystem(Scene& scene);
    ~AnimatorSystem() override;

    // Scaled seconds: a paused game (time scale 0) holds every pose and fires nothing.
    void Update(float deltaTime);
    size_t animatorCount() const;

private:
    friend class Animator;
    void Add(Animator& a);
    void Remove(Animator& a);
    void Compact();

    std::vector<Animator*> animators_;  // null where one left during an update
    bool updating_ = false;
    bool holes_ = false;
};

}  // namespace sq
