/*
 * Turns touches into walking, turning and camera tilt. A press claims the stick or the look pad
 * and moves that pad under the finger; a drag then stores the finger's offset from the pad as a
 * vector no longer than 1. Update applies both stored vectors every frame, so a finger held still
 * keeps the body walking. The look vector is an offset from xyBase, which is why TakeBase has to
 * run at the start of each look press. Awake comes before all of this, as the handlers use the
 * images it finds.
 */
#include "combat/MobileControl.h"

#include <algorithm>
#include <cmath>

#include "combat/CharacterControl.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace sq {

namespace {
// Null passes through, so a missing child leaves a null image in Awake.
Image* ImageOf(Transform* t) {
    return t ? t->gameObject().GetComponent<Image>() : nullptr;
}
}  // namespace

float MobileControl::HalfWidth() {
    return static_cast<float>(Input::screenWidth() / 2);
}

void MobileControl::Awake() {
    Application::SetTargetFrameRate(60);
    Transform* stick = transform().Find("AnalogLeft");
    Transform* look = transform().Find("LookDirection");
    analogLeft = stick ? &stick->gameObject() : nullptr;
    lookDirection = look ? &look->gameObject() : nullptr;
    camLook = player ? player->transform().Find("Camera") : nullptr;
    rectTransform = RectTransform::Find(gameObject());
    imgAnalog = ImageOf(stick);
    imgLook = ImageOf(look);
    joystickImgAnalog = ImageOf(stick ? stick->GetChild(0) : nullptr);
    joystickImgLook = ImageOf(look ? look->GetChild(0) : nullptr);
    charController = player ? player->GetComponent<CharacterController>() : nullptr;
    // Last, because it reads player and camLook.
    TakeBase();
}

void MobileControl::TraceTouch(const char* control, const char* phase) const {
    if (!Trace::enabled() || !player) return;
    Vec3 at = player->transform().position();
    float tilt = camLook ? camLook->localEulerAngles().x : 0.f;
    if (tilt > 180.f) tilt -= 360.f;
    // The heading from the facing itself: Euler angles may spell the same turn as (180, 180 - y, 180).
    Vec3 facing = player->transform().forward();
    // Measured from +z towards +x: a facing of (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
    float heading = glm::degrees(std::atan2(facing.x, facing.z));
    Trace::Emit("touch_control", {{"control", control},
                                  {"phase", phase},
                                  {"position", {at.x, at.y, at.z}},
                                  {"heading", heading},
                                  {"tilt", tilt}});
}

void MobileControl::TakeBase() {
    // Euler angles come back in 0..360: a camera tilted 10° up reads 350, which is -10 to the limit below.
    float tilt = camLook->localEulerAngles().x;
    if (tilt > 180.f) tilt -= 360.f;
    // The heading stays in 0..360, since it is only added to and never clamped as the tilt is.
    xyBase = {tilt, player->transform().localEulerAngles().y};
}

void MobileControl::OnPointerDown(const PointerEventData& e) {
    bool lookHalf = e.position.x > HalfWidth();
    // One press per half: another on the same half is ignored until OnPointerUp clears the flag.
    if (lookHalf ? toqueLook : toqueAnalogic) return;
    Vec2 p;
    // The point on this panel, measured from its bottom-left corner in screen-sized units.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rectTransform, e.position,
                                                                  e.pressEventCamera, p))
        return;
    Vec2 size = rectTransform->sizeDelta();
    // On an 800 by 600 panel, local (-100, 50) becomes (300, 350).
    p.x += 0.5f * size.x;
    p.y += 0.5f * size.y;
    // In screen pixels: the canvas is sized in points.
    Vec3 scale = rectTransform->transform().lossyScale();
    p.x *= scale.x;
    p.y *= scale.y;
    Image* chosen = nullptr;
    // The converted point picks the pad, so the flags are tested again in case it falls on the
    // other half from the raw position.
    if (p.x > HalfWidth()) {
        if (toqueLook) return;
        toqueLook = true;
        TakeBase();
        chosen = imgLook.get();
        if (!chosen) throw MissingReference("look pad image");
    } else {
        if (toqueAnalogic) return;
        toqueAnalogic = true;
        chosen = imgAnalog.get();
        if (!chosen) throw MissingReference("stick image");
    }
    chosen->transform().SetPosition({p.x, p.y, 0});
    TraceTouch(toqueLook && chosen == imgLook.get() ? "look" : "stick", "down");
    // The base just taken already holds the turn of the last look drag. OnDrag replaces the old
    // look vector before Update can add it a second time.
    OnDrag(e);
}

void MobileControl::OnDrag(const PointerEventData& e) {
    bool lookHalf = e.position.x > HalfWidth();
    Image& base = lookHalf ? *imgLook : *imgAnalog;
    Image& knob = lookHalf ? *joystickImgLook : *joystickImgAnalog;
    Vec3& input = lookHalf ? inputVectorLook : inputVectorAnalogic;
    RectTransform& baseRect = RectTransform::Of(base.gameObject());
    Vec2 p;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(baseRect, e.position, e.pressEventCamera,
                                                                  p))
        return;
    Rect r = baseRect.rect();
    Vec2 size = baseRect.sizeDelta();
    // A pad without size would divide by zero below; the vector keeps its last value.
    if (size.x == 0 || size.y == 0) return;
    // On a 200 by 200 pad, local (50, 0) gives x = (50 - 100) / 200 = -0.25 and y = (0 + 100) /
    // 200 = 0.5, so the input is (0.5, 0, 0). The pad's local origin gives zero.
    p.x = (p.x - 0.5f * r.width) / size.x;
    p.y = (p.y + 0.5f * r.height) / size.y;
    input = Vec3(2 * p.x + 1, 0, 2 * p.y - 1);
    // Shorter vectors keep their length, so a half-pushed stick walks at half speed.
    if (glm::length(input) > 1.f) input = glm::normalize(input);
    RectTransform::Of(knob.gameObject()).SetAnchoredPosition({input.x * size.x / 3, input.z * size.y / 3});
}

// Releasing the stick zeroes its vector and stops the walk. The look vector stays, because Update
// would otherwise swing the view back to the heading of the touch-down.
void MobileControl::OnPointerUp(const PointerEventData& e) {
    if (e.position.x > HalfWidth()) {
        if (toqueLook) TraceTouch("look", "up");
        toqueLook = false;  // the view keeps its angle
        return;
    }
    if (toqueAnalogic) TraceTouch("stick", "up");
    inputVectorAnalogic = Vec3(0);
    toqueAnalogic = false;
    RectTransform::Of(joystickImgAnalog->gameObject()).SetAnchoredPosition({0, 0});
}

void MobileControl::Update() {
    // Drag after drag never tips the view over: the same limit as the keyboard's.
    const float limit = CharacterControl::kTiltLimit;
    camLook->SetLocalRotation(
        math::Euler(std::clamp(xyBase.x - kTiltRange * inputVectorLook.z, -limit, limit), 0, 0));
    Transform& p = player->transform();
    // An angle, not a rate: with a base of 90, a look x of 0.5 faces 90 + 180 * 0.5 = 180 however
    // many frames pass.
    p.SetRotation(math::Euler(0, xyBase.y + kTurnRange * inputVectorLook.x, 0));
    Vec3 move = p.forward() * inputVectorAnalogic.z + p.right() * inputVectorAnalogic.x;
    if (glm::length(move) > 1.f) move = glm::normalize(move);
    float s = Input::GetKey(KeyCode::LeftShift) ? speed * 2 : speed;
    charController->SimpleMove(move * s);
}

}  // namespace sq
