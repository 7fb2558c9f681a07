#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Rect.h"

namespace sq {

class GameObject;
class Transform;

// The rectangle of an interface element, kept beside its Transform. The Transform stays the truth for the
// hierarchy, rotation and localScale; the RectTransform writes the local x and y of the position from its
// anchors, so that under a canvas the world position of every element is its pivot in screen pixels (origin
// bottom left). Moving an element through its Transform is therefore the same as setting its screen position,
// and its anchoredPosition follows.
//
// Layout, as designers know it: the anchors are fractions of the parent's rectangle; the element's size is
// the anchors' span of the parent plus sizeDelta; anchoredPosition is where the pivot sits relative to the
// point of the anchor span at the pivot's fraction.
class RectTransform final : public Component {
public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;
    RectTransform& operator=(const RectTransform&) = delete;

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);
    // The object's RectTransform or null; cheaper than GetComponent, as layout walks ask it of every node.
    static RectTransform* Find(const GameObject& object);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    Vec3 localScale() const;

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetLocalScale(Vec3 s);

    // In local units, relative to the pivot.
    Rect rect() const;
    // Screen pixels of the pivot (the Transform's world position).
    Vec3 position() const;
    void SetPosition(Vec3 screen);
    // Bottom-left, top-left, top-right, bottom-right, in screen pixels.
    std::array<Vec3, 4> worldCorners() const;

    // The RectTransform of the parent object, if it has one.
    RectTransform* parentRect() const;

    // Engine side: picks up moves and re-parenting done through the Transform, for this element and below.
    void SyncTree() const;

private:
    template <class F>
    void Change(F&& apply);
    // The parent-space point that anchoredPosition is measured from.
    Vec2 AnchorReference() const;
    void Sync() const;
    void WriteTree() const;
    void WriteSelf() const;
    bool Valid(Vec2 v, const char* what) const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 anchoredPosition_{0, 0};
    // What this component last wrote into the Transform, and under which parent: a difference means that
    // someone moved or re-parented the element through its Transform.
    mutable Vec2 written_{0, 0};
    mutable const Transform* writtenParent_ = nullptr;
    mutable bool synced_ = false;
};

}  // namespace sq
