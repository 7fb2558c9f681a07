/*
 * Keeps raw pointers to the enabled animators and advances them in the order they joined. An
 * animator stores its own index, so leaving needs no search. One that leaves during a pass turns
 * into a null hole, which keeps the indices steady until Compact closes the gaps afterwards.
 */
#include "platform/anim/AnimatorSystem.h"

#include "platform/anim/Animator.h"

namespace sq {

AnimatorSystem::AnimatorSystem(Scene&) {}

AnimatorSystem::~AnimatorSystem() {
    for (Animator* a : animators_)
        if (a) a->system_ = nullptr;
}

void AnimatorSystem::Add(Animator& a) {
    if (a.system_ == this && a.systemSlot_ < animators_.size() && animators_[a.systemSlot_] == &a) return;
    a.system_ = this;
    a.systemSlot_ = animators_.size();
    animators_.push_back(&a);
}

void AnimatorSystem::Remove(Animator& a) {
    if (a.system_ != this) return;
    a.system_ = nullptr;
    if (a.systemSlot_ >= animators_.size() || animators_[a.systemSlot_] != &a) return;
    animators_[a.systemSlot_] = nullptr;
    holes_ = true;
    if (!updating_) Compact();
}

// Closes holes in order and renumbers the survivors: [A, null, C] becomes [A, C], and C's slot
// goes from 2 to 1.
void AnimatorSystem::Compact() {
    if (!holes_) return;
    size_t kept = 0;
    for (Animator* a : animators_) {
        if (!a) continue;
        a->systemSlot_ = kept;
        animators_[kept++] = a;
    }
    animators_.resize(kept);
    holes_ = false;
}

void AnimatorSystem::Update(float deltaTime) {
    updating_ = true;
    // Animators enabled by an event in this pass wait for the next frame.
    for (size_t i = 0, n = animators_.size(); i < n; ++i) {
        // Read afresh by index, since Add may reallocate the list during a pass.
        Animator* a = animators_[i];
        if (a) Guarded(*a, "animation", [&] { a->Advance(deltaTime); });
    }
    updating_ = false;
    Compact();
}

size_t AnimatorSystem::animatorCount() const {
    size_t n = 0;
    for (Animator* a : animators_) n += a != nullptr;
    return n;
}

}  // namespace sq
