#pragma once
#include "platform/ui/PointerEventData.h"

namespace sq {

// Implemented by behaviours that take pointer events. The target of a press is the nearest object, from the
// top-most hit graphic upward, that carries an active and enabled handler; it then receives that pointer's
// drags and its release, wherever the pointer goes, and a click when the release lands on it again.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}

protected:
    PointerHandler() = default;
    PointerHandler(const PointerHandler&) = default;
    PointerHandler& operator=(const PointerHandler&) = default;
};

}  // namespace sq
