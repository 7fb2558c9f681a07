/*
 * Keeps a button's press state and runs its on-click actions. Pointer down and up maintain the
 * list of pointers holding it, from which the tint is chosen; a pointer click goes on to Click,
 * the same path a scripted caller can take. Closures and operations bound by name share one list,
 * so they run in the order added, but only the named ones can be reported to the trace and the
 * button listing.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Trace.h"
#include "platform/core/TypeName.h"

namespace sq {

namespace {
// Values set while the scene is being built are its starting state, not changes, so they stay out
// of the trace.
void TraceInteractable(const Component& button, const bool& on) {
    if (Trace::enabled() && !button.scene().building())
        Trace::Emit("interactable", {{"path", button.gameObject().path()}, {"value", on}});
}
}  // namespace

Button::Button() : interactable(*this, &TraceInteractable, true) {}

// A copy is not held down by the pointers that hold the original.
Button::Button(const Button& other)
    : Behaviour(other),
      PointerHandler(other),
      interactable(*this, other.interactable),
      normalColor(other.normalColor),
      pressedColor(other.pressedColor),
      disabledColor(other.disabledColor),
      disabledGrey(other.disabledGrey),
      greyed(other.greyed),
      listeners_(other.listeners_) {}

void Button::AddListener(std::function<void()> action) {
    if (!action) return Log::Error("'{}': ignored an empty on-click action", gameObject().path());
    listeners_.push_back({std::move(action), {}, {}, {}, {}});
}

void Button::AddListener(Behaviour& target, const std::string& operation, MessageArg arg) {
    listeners_.push_back(
        {{}, Ref<Behaviour>(target), operation, std::move(arg), TypeName(typeid(target)) + "." + operation});
}

std::vector<std::string> Button::calls() const {
    std::vector<std::string> out;
    for (const Listener& l : listeners_)
        if (!l.action) out.push_back(l.calls);
    return out;
}

MessageArg Button::argument() const {
    for (const Listener& l : listeners_)
        if (!l.action) return l.arg;
    return {};
}

Vec4 Button::tint() const {
    // Not interactable wins over held. A greyed button that still takes clicks shows disabledColor
    // at rest and pressedColor while held, so its press is still felt.
    if (!interactable || (greyed && !isPressed())) return disabledColor;
    return isPressed() ? pressedColor : normalColor;
}

void Button::Click() {
    if (!interactable) return;
    if (Trace::enabled()) Trace::Emit("click", {{"path", gameObject().path()}, {"calls", calls()}});
    // An action may add or clear listeners; the click runs the ones there were when it began.
    std::vector<Listener> run = listeners_;
    for (const Listener& l : run) {
        if (l.action) {
            Guarded(*this, "on-click action", l.action);
            continue;
        }
        // The target is dereferenced at click time and inside the guard, not when the operation
        // was bound.
        Guarded(*this, l.operation, [&] {
            Behaviour& b = *l.target;
            if (!b.CallOperation(l.operation, l.arg))
                Log::Error("'{}': the button's target '{}' has no operation '{}'", gameObject().path(),
                           b.gameObject().path(), l.operation);
        });
    }
}

void Button::OnPointerDown(const PointerEventData& e) {
    if (interactable) pressedBy_.push_back(e.pointerId);
}

void Button::OnPointerUp(const PointerEventData& e) {
    // Interactable is not tested here: a button switched off while held must still let go of the
    // pointer.
    std::erase(pressedBy_, e.pointerId);
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

void Button::OnDisable() {
    pressedBy_.clear();
}

}  // namespace sq
