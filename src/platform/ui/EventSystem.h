#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerEventData.h"

namespace sq {

class Canvas;
class GameObject;
class PointerHandler;

// Routes the frame's pointer events to the interface. Each press goes to the top-most hit target (the
// last-drawn raycast-target graphic under the point, across canvases by sort order, inactive objects
// ignored), or rather to the nearest object from it upward that has a pointer handler. That object captures
// the pointer: it gets the pointer's drags and its release wherever the pointer goes, and a click when the
// release is over it again. Every finger is its own pointer, the mouse one more; losing focus releases every
// captured pointer without a click, and so does hiding or switching off the object that holds it.
class EventSystem : public SceneService {
public:
    // The pointer id of clicks made by ClickButtonAtPath.
    static constexpr int kScriptedPointerId = -2;

    explicit EventSystem(Scene& scene) : scene_(&scene) {}

    // Step 1 of the frame, after the input of the frame is applied.
    static void Dispatch(Scene& scene);
    // Clicks the active, interactable button at an object path ("HUD/PunchBtn") as a pointer would, wherever
    // it lies on screen; false, with an error, when there is none.
    static bool ClickButtonAtPath(Scene& scene, std::string_view path);
    // Whether ClickButtonAtPath would click a button now; logs nothing.
    static bool CanClickButtonAtPath(Scene& scene, std::string_view path);
    // The object of the top-most raycast-target graphic under the point, or null.
    static GameObject* Raycast(const Scene& scene, Vec2 screenPoint);

    // The object that this pointer pressed and still holds, or null.
    GameObject* captured(int pointerId) const;

    // Canvases enter and leave as they are enabled and disabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(const Canvas& canvas);
    const std::vector<Ref<Canvas>>& canvases() const { return canvases_; }

private:
    struct Press {
        int pointerId;
        Ref<GameObject> target;  // may be missing: a press that hit nothing still holds its pointer
        Vec2 pressPosition;
        Vec2 position;
    };
    using Handle = void (PointerHandler::*)(const PointerEventData&);

    void Down(const PointerEvent& e);
    void Move(const PointerEvent& e);
    void Up(const PointerEvent& e);
    void ReleaseAll();
    // Presses whose holder was hidden or switched off since: released without a click, so no control stays
    // held across a pause, a result screen or a scene change.
    void ReleaseOrphans();
    void Release(Press& press, bool click);
    std::vector<Press>::iterator Find(int pointerId);
    static PointerEventData Data(const Press& press);
    static void Send(GameObject& target, Handle handle, const PointerEventData& data, bool evenIfOff = false);
    // The nearest object from `hit` upward with an active, enabled pointer handler.
    static GameObject* HandlerOf(GameObject* hit);

    Scene* scene_;
    std::vector<Press> presses_;
    std::vector<Ref<Canvas>> canvases_;
};

}  // namespace sq
