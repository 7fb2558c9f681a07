/*
 * Fits root canvases to the screen and gives the order in which they and their objects draw.
 * Enabled canvases register with the scene's EventSystem, and InDrawOrder filters and sorts that
 * list. Refresh turns the screen size into a scale and a size in canvas units; a nested canvas
 * skips this and only syncs its layout.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace sq {

float Canvas::ScaleFor(Vec2 screenSize, Vec2 reference) {
    // Guards the divisions below. For a 1280×720 reference, a 1024×768 screen gives min(0.8, 1.07)
    // = 0.8, so the canvas is 1280×960 units.
    if (reference.x <= 0.f || reference.y <= 0.f || screenSize.x <= 0.f || screenSize.y <= 0.f) return 1.f;
    return std::min(screenSize.x / reference.x, screenSize.y / reference.y);
}

bool Canvas::isRootCanvas() const {
    return transform().parent() == nullptr;
}

Vec2 Canvas::size() const {
    return RectTransform::Of(gameObject()).rect().size();
}

void Canvas::Awake() {
    if (!isRootCanvas())
        Log::Error(
            "'{}': a canvas belongs on a root object; this one is drawn as part of its parent's canvas",
            gameObject().path());
    Refresh({static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())});
}

void Canvas::Refresh(Vec2 screenSize) {
    RectTransform& rt = RectTransform::Of(gameObject());
    if (!isRootCanvas()) return rt.SyncTree();
    float scale = constantPixelSize ? Input::pixelDensity() : ScaleFor(screenSize, referenceResolution);
    // The scale is compared as well as the screen, since the pixel density or the reference can
    // change alone; sizeDelta is compared in case something else resized the canvas.
    if (screenSize == screen_ && scale == scaleFactor_ && rt.sizeDelta() == screenSize / scale)
        return rt.SyncTree();
    screen_ = screenSize;
    scaleFactor_ = scale;
    // The canvas spans the screen; its pivot, the centre, sits at the screen's centre.
    transform().SetLocalScale({scale, scale, 1.f});
    transform().SetLocalRotation(Quat(1, 0, 0, 0));
    // With both anchors on one point, sizeDelta is the canvas's whole size rather than a margin
    // around a parent.
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchoredPosition(screenSize * 0.5f);
    rt.SetSizeDelta(screenSize / scale);
}

namespace {
void Collect(GameObject& o, std::vector<GameObject*>& out) {
    // An inactive object ends the walk here, so its whole subtree is left out.
    if (!o.activeInHierarchy() || o.isDestroyed()) return;
    out.push_back(&o);
    for (Transform* c : o.transform().children()) Collect(c->gameObject(), out);
}
}  // namespace

void Canvas::CollectDrawOrder(std::vector<GameObject*>& out) const {
    Collect(gameObject(), out);
}

std::vector<Canvas*> Canvas::InDrawOrder(const Scene& scene) {
    std::vector<Canvas*> out;
    if (const auto* es = scene.FindService<EventSystem>())
        for (const Ref<Canvas>& c : es->canvases())
            if (c && c->isActiveAndEnabled() && c->isRootCanvas() && !c->gameObject().isDestroyed())
                out.push_back(c.get());
    std::sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        // std::sort does not keep equal elements in order, so the instance id settles ties and the
        // order stays the same from frame to frame.
        return a->gameObject().GetInstanceID() < b->gameObject().GetInstanceID();
    });
    return out;
}

void Canvas::OnEnable() {
    scene().Service<EventSystem>().AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (auto* es = scene().FindService<EventSystem>()) es->RemoveCanvas(*this);
}

}  // namespace sq
