/*
 * Keeps a tree of poses in which the local position, rotation and scale are what is stored, and
 * the world matrix and rotation are worked out from them on demand. Local setters store a value
 * and call MarkDirty, which flags the subtree; a world read goes through Recompute, which brings
 * the parents up to date first. World setters turn their value into the parent's space and hand it
 * to the local ones, so the same checks apply. A new parent or sibling place also raises
 * linkStamp_ up to the root.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace sq {

Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

void Transform::MarkDirty() {
    // A dirty transform always has dirty descendants, so the walk can stop at the first one already marked.
    if (dirty_) return;
    dirty_ = true;
    // Raised only on the step from clean to dirty: two moves with no world read between them count
    // as one change.
    ++poseStamp_;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::Recompute() const {
    if (!dirty_) return;
    Mat4 local = glm::translate(Mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.f), localScale_);
    if (parent_) {
        world_ = parent_->localToWorldMatrix() * local;
        // Built from the quaternions instead of taken from world_, whose axes carry the scale;
        // normalizing keeps rounding errors from adding up down the chain.
        worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

void Transform::SetLocalPosition(Vec3 p) {
    if (!math::IsFinite(p))
        return Log::Error("'{}': ignored a position that is not a finite number", gameObject().name);
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quat r) {
    if (!math::IsFinite(r))
        return Log::Error("'{}': ignored a rotation that is not a finite number", gameObject().name);
    localRotation_ = glm::normalize(r);
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    if (!math::IsFinite(s))
        return Log::Error("'{}': ignored a scale that is not a finite number", gameObject().name);
    localScale_ = s;
    MarkDirty();
}

const Mat4& Transform::localToWorldMatrix() const {
    Recompute();
    return world_;
}

Mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vec3 Transform::position() const {
    return Vec3(localToWorldMatrix()[3]);
}

Quat Transform::rotation() const {
    Recompute();
    return worldRotation_;
}

// Multiplies axis by axis and ignores the rotations between: 2 under 3 gives 6, but below a turned
// parent with uneven scale the result only approximates the matrix.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void Transform::SetPosition(Vec3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quat r) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat r) {
    SetPosition(p);
    SetRotation(r);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Vec3(localToWorldMatrix() * Vec4(local, 1.f));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return Vec3(worldToLocalMatrix() * Vec4(world, 1.f));
}

// A Self move is turned by the world rotation but not scaled, so one unit is one world unit even
// under a scaled parent.
void Transform::Translate(Vec3 delta, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vec3 eulerDegrees, Space relativeTo) {
    Quat q = math::Euler(eulerDegrees);
    // The new turn goes on the right to act about the object's own axes, on the left for the
    // world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(Vec3 axis, float degrees, Space relativeTo) {
    if (glm::dot(axis, axis) < 1e-12f) return;
    Quat q = math::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
    Vec3 dir = worldTarget - position();
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(math::LookRotation(dir, worldUp));
}

void Transform::NoteLinkChange() {
    for (Transform* t = this; t; t = t->parent_) ++t->linkStamp_;
}

void Transform::Unlink() {
    if (!parent_) return;
    // Done before parent_ is cleared, so the climb still reaches the ancestors being left;
    // SetParent calls it again for the new ones.
    NoteLinkChange();
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        return Log::Error("'{}': cannot be made a child of its own descendant '{}'", gameObject().name,
                          newParent->gameObject().name);
    }
    // Read while the old parent still holds; after Unlink the same calls would give another pose.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    Unlink();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    NoteLinkChange();
    dirty_ = false;  // force the walk below to reach every descendant
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // A world scale of 6 under a parent of 2 becomes a local 3; an axis where the parent is 0
        // cannot be divided and takes the world value.
        Vec3 ps = newParent ? newParent->lossyScale() : Vec3(1);
        SetLocalScale(Vec3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                           ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                           ps.z != 0 ? worldScale.z / ps.z : worldScale.z));
    }
    gameObject().OnParentChanged();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Each step takes the first child of that name and never goes back: if two are called "Arm" and
// only the second has a "Hand", "Arm/Hand" gives null. So does an empty path.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_) {
            if (c->gameObject().name == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return t == this ? nullptr : const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    // Taken out first, so the index is the final place: moving A to 1 in A, B, C leaves B, C and
    // gives B, A, C.
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    NoteLinkChange();
}

void Transform::SetAsLastSibling() {
    // The count is one past the end once this transform is taken out; the clamp in SetSiblingIndex
    // brings it back.
    SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0));
}

}  // namespace sq
