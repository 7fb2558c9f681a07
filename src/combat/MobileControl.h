#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace sq {

class CharacterController;
class Image;
class RectTransform;

// Touch control on a full-screen panel: a floating stick on the left half of the screen moves the character,
// a look pad on the right half turns it and tilts its camera. The look pad sets an angle from the heading and
// tilt taken at touch-down, not a turning rate.
class MobileControl : public Behaviour, public PointerHandler {
public:
    bool toqueAnalogic = false;
    bool toqueLook = false;
    Ref<GameObject> analogLeft;
    Ref<GameObject> lookDirection;
    Ref<GameObject> player;
    Ref<Transform> camLook;
    Ref<Image> imgAnalog;
    Ref<Image> imgLook;
    Ref<Image> joystickImgAnalog;
    Ref<Image> joystickImgLook;
    Vec3 inputVectorAnalogic{0, 0, 0};
    Vec3 inputVectorLook{0, 0, 0};
    float speed = 10.f;
    float straffe = 0;
    float translation = 0;
    Ref<RectTransform> rectTransform;
    Vec2 xyBase{0, 0};
    Ref<CharacterController> charController;

    static constexpr float kTiltRange = 60.f;
    static constexpr float kTurnRange = 180.f;

    void Awake() override;
    void Update() override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

    // The screen's middle: x above it is the look pad, at or below it the stick.
    static float HalfWidth();

protected:
    // Heading and tilt now become the look pad's base.
    void TakeBase();
    // A finger takes or leaves the stick or the look pad: where the monster is and where it looks then.
    void TraceTouch(const char* control, const char* phase) const;
};

}  // namespace sq
