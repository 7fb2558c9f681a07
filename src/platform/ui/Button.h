#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Watched.h"

namespace sq {

// A pressable element: a click (pointer down and up on it) runs its on-click actions in the order they were
// added. While not interactable it looks greyed out (its colour drained and darkened, still solid), gives no
// press feedback and takes no clicks, but it still stops the pointer, as a greyed-out button does.
class Button : public Behaviour, public PointerHandler {
public:
    Button();
    Button(const Button& other);  // copies the fields one by one: a new field goes there too

    // Reads and assigns as a bool; a change shows in the trace.
    Watched<bool> interactable;
    // Multiplied into the colour of the image on the same object.
    Vec4 normalColor{1, 1, 1, 1};
    Vec4 pressedColor{0.8f, 0.8f, 0.8f, 1};
    Vec4 disabledColor{0.62f, 0.62f, 0.66f, 1};
    // How much of its own colour a greyed-out button loses to grey, 0…1.
    float disabledGrey = 0.75f;
    // Looks greyed out while it still takes clicks: a button whose press can only explain why it cannot
    // do its job yet (BUY without the coins).
    bool greyed = false;

    void AddListener(std::function<void()> action);
    // Binds an operation that `target` exposes by name, as scene data does; `arg` is the value set on the
    // button.
    void AddListener(Behaviour& target, const std::string& operation, MessageArg arg = {});
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // What a click calls, for the trace and the button listing: every operation bound by name, in the order
    // a click runs them ("ShareAppLink.shareText", "InnAppUser.OnClickShareApp").
    std::vector<std::string> calls() const;
    // The value set on the button for the first operation bound by name; none when it hands none.
    MessageArg argument() const;

    // Runs the on-click actions now, as a click does (and traces it); nothing when not interactable.
    void Click();
    bool isPressed() const { return !pressedBy_.empty(); }
    Vec4 tint() const;

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;
    void OnDisable() override;

private:
    struct Listener {
        std::function<void()> action;  // or, when empty, an operation by name:
        Ref<Behaviour> target;
        std::string operation;
        MessageArg arg;
        std::string calls;  // named when bound, so a target destroyed since still says what it was
    };
    std::vector<Listener> listeners_;
    std::vector<int> pressedBy_;  // pointers held down on it
};

}  // namespace sq
