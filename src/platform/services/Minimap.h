#pragma once
// The minimap: fighters carry a marker; the map draws one dot per marker. A fighter's marker goes the moment
// it dies, before its body is removed.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace sq {

class GameObject;

class MinimapMarker : public Behaviour {
public:
    Vec4 colour{1, 0, 0, 1};
    bool shown() const { return shown_; }

private:
    friend class Minimap;
    bool shown_ = true;
};

class Minimap {
public:
    // Removes the object's marker at once; an object without one is left alone.
    static void RemoveMarker(GameObject& object);
};

}  // namespace sq
