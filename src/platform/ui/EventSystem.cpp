/*
 * Routes pointer input to the handlers on UI objects. Dispatch lays out the canvases, releases
 * presses whose target can no longer respond, then plays the pointer events in order. A down finds
 * the topmost graphic hit and climbs to the nearest object with a live handler; that object
 * captures the pointer, so later moves and the up go to it wherever the pointer is. Handlers may
 * change the scene or the press list, so a press is taken out of the list before its release is
 * sent.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace sq {

namespace {

bool IsHandler(const Component& c) {
    auto* b = dynamic_cast<const Behaviour*>(&c);
    return b && dynamic_cast<const PointerHandler*>(&c) && !b->isDestroyed();
}

bool IsLiveHandler(const Component& c) {
    // The static cast relies on IsHandler having already proved that the component is a Behaviour.
    return IsHandler(c) && static_cast<const Behaviour&>(c).isActiveAndEnabled();
}

bool HasLiveHandler(const GameObject& o) {
    for (auto& c : o.components())
        if (IsLiveHandler(*c)) return true;
    return false;
}

// Used only to label guarded calls; anything not listed is labelled as a click, so a new handler
// needs its own line.
const char* HandleName(void (PointerHandler::*handle)(const PointerEventData&)) {
    if (handle == &PointerHandler::OnPointerDown) return "OnPointerDown";
    if (handle == &PointerHandler::OnDrag) return "OnDrag";
    if (handle == &PointerHandler::OnPointerUp) return "OnPointerUp";
    return "OnPointerClick";
}

}  // namespace

void EventSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.emplace_back(canvas);
}

void EventSystem::RemoveCanvas(const Canvas& canvas) {
    // Also drops entries whose canvas is gone, which no longer compare equal to anything.
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return c.get() == &canvas || c.missing(); });
}

GameObject* EventSystem::Raycast(const Scene& scene, Vec2 screenPoint) {
    std::vector<Canvas*> canvases = Canvas::InDrawOrder(scene);
    std::vector<GameObject*> order;
    // Both walks run backwards through the draw order, so what was drawn last, on top, is tested
    // first.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        order.clear();
        (*c)->CollectDrawOrder(order);
        for (auto o = order.rbegin(); o != order.rend(); ++o)
            for (Graphic* g : (*o)->GetComponents<Graphic>())
                if (g->IsHitBy(screenPoint)) return *o;
    }
    return nullptr;
}

// Lets a label inside a button press the button. An object whose handlers are all switched off is
// passed over in favour of its ancestors.
GameObject* EventSystem::HandlerOf(GameObject* hit) {
    for (GameObject* o = hit; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        for (auto& c : o->components())
            if (IsLiveHandler(*c)) return o;
    return nullptr;
}

void EventSystem::Send(GameObject& target, Handle handle, const PointerEventData& data, bool evenIfOff) {
    auto takes = [&](const Component& c) { return evenIfOff ? IsHandler(c) : IsLiveHandler(c); };
    // Gathered before any is called, so a handler that adds components does not disturb the walk
    // over the object's list.
    std::vector<Component*> handlers;
    for (auto& c : target.components())
        if (takes(*c)) handlers.push_back(c.get());
    for (Component* c : handlers) {
        if (!takes(*c)) continue;  // an earlier handler switched it off
        Guarded(*c, HandleName(handle), [&] { (dynamic_cast<PointerHandler&>(*c).*handle)(data); });
    }
}

std::vector<EventSystem::Press>::iterator EventSystem::Find(int pointerId) {
    return std::find_if(presses_.begin(), presses_.end(),
                        [&](const Press& p) { return p.pointerId == pointerId; });
}

GameObject* EventSystem::captured(int pointerId) const {
    for (const Press& p : presses_)
        if (p.pointerId == pointerId) return p.target.get();
    return nullptr;
}

PointerEventData EventSystem::Data(const Press& press) {
    PointerEventData d;
    d.pointerId = press.pointerId;
    d.position = press.position;
    d.pressPosition = press.pressPosition;
    return d;
}

void EventSystem::Down(const PointerEvent& e) {
    if (auto old = Find(e.pointerId); old != presses_.end()) {
        Press earlier = *old;  // a second down without an up: the first press is over
        // Erased before the release is sent, because a handler that changes the press list would
        // invalidate the iterator.
        presses_.erase(old);
        Release(earlier, false);
    }
    GameObject* target = HandlerOf(Raycast(*scene_, e.position));
    // Recorded even with no target, so a press begun on empty space stays empty: dragging onto a
    // button and letting go there does not click it.
    presses_.push_back({e.pointerId, Ref<GameObject>(target), e.position, e.position});
    if (target) Send(*target, &PointerHandler::OnPointerDown, Data(presses_.back()));
}

void EventSystem::Move(const PointerEvent& e) {
    auto p = Find(e.pointerId);
    if (p == presses_.end()) return;  // a mouse moving with no button held
    PointerEventData d = Data(*p);
    d.position = e.position;
    // Measured from the last position, not from the press: moving from (100, 50) to (110, 45)
    // gives (10, -5). The stored position is updated before the handler runs, as the handler may
    // invalidate `p`.
    d.delta = e.position - p->position;
    p->position = e.position;
    if (GameObject* target = p->target.get()) Send(*target, &PointerHandler::OnDrag, d);
}

void EventSystem::Release(Press& press, bool click) {
    GameObject* target = press.target.get();
    if (!target) return;
    PointerEventData d = Data(press);
    // A hidden or switched-off holder still hears its release: it is how a control lets go.
    Send(*target, &PointerHandler::OnPointerUp, d, true);
    // The target is tested again because its up handler may have destroyed it. A click needs the
    // release point to lead to the same handler object, so sliding off a button cancels it, while
    // moving between two graphics of one button does not.
    if (click && press.target && HandlerOf(Raycast(*scene_, press.position)) == press.target.get())
        Send(*press.target, &PointerHandler::OnPointerClick, d);
}

void EventSystem::Up(const PointerEvent& e) {
    auto p = Find(e.pointerId);
    if (p == presses_.end()) return;
    Press press = *p;
    presses_.erase(p);
    // Set before Release, which uses it both for the event data and for the click's hit test.
    press.position = e.position;
    Release(press, true);
}

void EventSystem::ReleaseAll() {
    std::vector<Press> held = std::move(presses_);
    // Leaves the list definitely empty after the move, before any handler can run.
    presses_.clear();
    for (Press& p : held) Release(p, false);
}

void EventSystem::ReleaseOrphans() {
    std::vector<Press> lost;
    std::erase_if(presses_, [&](const Press& p) {
        // A press without a target is no orphan; it waits for its own up. One live handler of any
        // kind on the object is enough to keep the press.
        bool orphan = p.target && !HasLiveHandler(*p.target);
        if (orphan) lost.push_back(p);
        return orphan;
    });
    // Sent only once the erase has finished, since a handler must not touch the list while it is
    // being compacted.
    for (Press& p : lost) Release(p, false);
}

void EventSystem::Dispatch(Scene& scene) {
    EventSystem& es = scene.Service<EventSystem>();
    Vec2 screen(static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight()));
    // Layout comes first because the raycasts below test against it, and a resized screen would
    // otherwise be hit at the old positions.
    for (Canvas* c : Canvas::InDrawOrder(scene)) c->Refresh(screen);
    es.ReleaseOrphans();
    for (const PointerEvent& e : Input::pointerEvents()) {
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                es.Down(e);
                break;
            case PointerEvent::Kind::Move:
                es.Move(e);
                break;
            case PointerEvent::Kind::Up:
                es.Up(e);
                break;
            case PointerEvent::Kind::Cancel:
                // One cancel ends the presses of every pointer, not just its own, and none of them
                // becomes a click.
                es.ReleaseAll();
                break;
        }
    }
}

namespace {
Button* ClickableAt(Scene& scene, std::string_view path) {
    GameObject* o = scene.Find(path);
    Button* button = o ? o->GetComponent<Button>() : nullptr;
    return button && button->isActiveAndEnabled() && button->interactable ? button : nullptr;
}
}  // namespace

bool EventSystem::CanClickButtonAtPath(Scene& scene, std::string_view path) {
    return ClickableAt(scene, path) != nullptr;
}

bool EventSystem::ClickButtonAtPath(Scene& scene, std::string_view path) {
    Button* button = ClickableAt(scene, path);
    if (!button) {
        Log::Error("no active, interactable button at '{}'", path);
        return false;
    }
    GameObject* o = &button->gameObject();
    // This press never enters the list and no raycast is made, so a script can click a button that
    // another graphic covers or that lies off screen.
    Press press{kScriptedPointerId, Ref<GameObject>(o), {}, {}};
    Vec3 at = RectTransform::Of(*o).position();
    press.pressPosition = press.position = Vec2(at);
    PointerEventData d = Data(press);
    Send(*o, &PointerHandler::OnPointerDown, d);
    Send(*o, &PointerHandler::OnPointerUp, d);
    Send(*o, &PointerHandler::OnPointerClick, d);
    // Means the three events were sent, not that the button's actions succeeded.
    return true;
}

}  // namespace sq
