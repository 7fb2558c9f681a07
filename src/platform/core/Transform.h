#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace sq {

enum class Space { Self, World };

// Position, rotation and scale of an object, local to its parent, with the world pose derived and cached.
class Transform : public Component {
public:
    Transform() = default;
    // A copy keeps the local pose and has no parent or children until Instantiate links it.
    Transform(const Transform& other);
    Transform& operator=(const Transform&) = delete;
    ~Transform() override = default;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat r);
    void SetLocalScale(Vec3 s);
    Vec3 localEulerAngles() const { return math::ToEuler(localRotation_); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(math::Euler(degrees)); }

    Vec3 position() const;
    Quat rotation() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat r);
    void SetPositionAndRotation(Vec3 p, Quat r);
    Vec3 eulerAngles() const { return math::ToEuler(rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(math::Euler(degrees)); }
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

    void Translate(Vec3 delta, Space relativeTo = Space::Self);
    void Rotate(Vec3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vec3 axis, float degrees, Space relativeTo = Space::Self);
    void LookAt(Vec3 worldTarget, Vec3 worldUp = Vec3(0, 1, 0));
    void LookAt(const Transform& target, Vec3 worldUp = Vec3(0, 1, 0)) { LookAt(target.position(), worldUp); }

    const Mat4& localToWorldMatrix() const;
    // Changes whenever the world pose may have changed since it was last read (the transform itself, an
    // ancestor, or its parent); the same number means the same localToWorldMatrix().
    uint32_t poseStamp() const { return poseStamp_; }
    // Changes whenever this transform or one below it gets another parent or another place among its
    // siblings (a child made, moved, reordered or destroyed); the same number means every transform of the
    // subtree still hangs where it did.
    uint32_t linkStamp() const { return linkStamp_; }
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose; false keeps the local values under the new parent.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names separated by '/'; null when there is none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

private:
    friend class Scene;
    void MarkDirty();
    void Recompute() const;
    void Unlink();
    void NoteLinkChange();  // this transform and its ancestors

    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable bool dirty_ = true;
    uint32_t poseStamp_ = 0;
    uint32_t linkStamp_ = 0;
    mutable Mat4 world_{1.f};
    mutable Quat worldRotation_{1, 0, 0, 0};
};

}  // namespace sq
