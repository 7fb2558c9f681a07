#include "platform/ui/RectTransform.h"

#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace sq {

RectTransform* RectTransform::Find(const GameObject& object) {
    // The class is final, so its exact type identifies it without walking class hierarchies.
    for (auto& c : object.components()) {
        Component& component = *c;
        if (typeid(component) == typeid(RectTransform)) return static_cast<RectTransform*>(&component);
    }
    return nullptr;
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rt = Find(object)) return *rt;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? Find(p->gameObject()) : nullptr;
}

Rect RectTransform::rect() const {
    Vec2 parentSize{0, 0};
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    Vec2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return {0, 0};
    Rect pr = p->rect();
    Vec2 f = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return pr.min() + pr.size() * f;
}

void RectTransform::WriteSelf() const {
    Transform& t = transform();
    Vec2 xy = AnchorReference() + anchoredPosition_;
    t.SetLocalPosition(Vec3(xy, t.localPosition().z));
    written_ = Vec2(t.localPosition());
    writtenParent_ = t.parent();
    synced_ = true;
}

void RectTransform::Sync() const {
    const Transform& t = transform();
    Vec2 local(t.localPosition());
    bool reparented = synced_ && t.parent() != writtenParent_;
    if (!synced_ && local == Vec2(0)) {
        // First seen and never placed: the layout places it (an element built by setting its anchors and size
        // and nothing else sits at its anchors, not at the parent's pivot).
        WriteSelf();
    } else if (!synced_ || local != written_) {
        // Moved through the Transform (or first seen): the Transform's place wins.
        anchoredPosition_ = local - AnchorReference();
        written_ = local;
        writtenParent_ = t.parent();
        synced_ = true;
    } else if (reparented) {
        // Re-parented keeping local values: the layout wins, as it does for every element under a new parent.
        WriteSelf();
    }
    // A new parent may have changed this element's size, and so where its children sit.
    if (reparented) WriteTree();
}

void RectTransform::SyncTree() const {
    Sync();
    for (Transform* c : transform().children())
        if (auto* rt = Find(c->gameObject())) rt->SyncTree();
}

void RectTransform::WriteTree() const {
    WriteSelf();
    for (Transform* c : transform().children()) {
        if (auto* rt = Find(c->gameObject())) {
            rt->Sync();
            rt->WriteTree();
        }
    }
}

bool RectTransform::Valid(Vec2 v, const char* what) const {
    if (math::IsFinite(v.x) && math::IsFinite(v.y)) return true;
    Log::Error("'{}': ignored {} {} that is not a finite number", gameObject().name,
               what[0] == 'a' ? "an" : "a", what);
    return false;
}

template <class F>
void RectTransform::Change(F&& apply) {
    // Children are measured against this rectangle as it was, then laid out against the new one.
    SyncTree();
    apply();
    WriteTree();
}

Vec2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

Vec3 RectTransform::localScale() const {
    return transform().localScale();
}
void RectTransform::SetLocalScale(Vec3 s) {
    transform().SetLocalScale(s);
}

void RectTransform::SetAnchorMin(Vec2 v) {
    if (Valid(v, "anchorMin")) Change([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vec2 v) {
    if (Valid(v, "anchorMax")) Change([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (Valid(min, "anchorMin") && Valid(max, "anchorMax"))
        Change([&] { anchorMin_ = min, anchorMax_ = max; });
}
void RectTransform::SetPivot(Vec2 v) {
    if (Valid(v, "pivot")) Change([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vec2 v) {
    if (Valid(v, "sizeDelta")) Change([&] { sizeDelta_ = v; });
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    if (Valid(v, "anchoredPosition")) Change([&] { anchoredPosition_ = v; });
}

Vec3 RectTransform::position() const {
    Sync();
    return transform().position();
}

void RectTransform::SetPosition(Vec3 screen) {
    transform().SetPosition(screen);
    Sync();
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    Sync();
    Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.xMin(), r.yMin(), 0}), t.TransformPoint({r.xMin(), r.yMax(), 0}),
            t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMin(), 0})};
}

}  // namespace sq
