/*
 * Turns queued input events into per-frame state that the rest of the program polls. Queue only
 * stores an event; BeginFrame clears the previous frame's edges and motion, carries out a pending
 * release, applies the stored events in order and finally smooths the two movement axes. All state
 * is static and shared, so BeginFrame has to run once per frame before anything reads it. Named
 * buttons are looked up in a separate table and resolved to the same key arrays, and the mouse's
 * main button is fed in as both a pointer and a key.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace sq {

namespace {

// Indexed by KeyCode, so the order must follow the enum exactly: entry 1 is "a" because KeyCode::A
// is 1. A key added to the enum needs its name at the same place here.
constexpr std::string_view kKeyNames[] = {"none",
                                          "a",
                                          "b",
                                          "c",
                                          "d",
                                          "e",
                                          "f",
                                          "g",
                                          "h",
                                          "i",
                                          "j",
                                          "k",
                                          "l",
                                          "m",
                                          "n",
                                          "o",
                                          "p",
                                          "q",
                                          "r",
                                          "s",
                                          "t",
                                          "u",
                                          "v",
                                          "w",
                                          "x",
                                          "y",
                                          "z",
                                          "0",
                                          "1",
                                          "2",
                                          "3",
                                          "4",
                                          "5",
                                          "6",
                                          "7",
                                          "8",
                                          "9",
                                          "space",
                                          "return",
                                          "escape",
                                          "backspace",
                                          "tab",
                                          "left shift",
                                          "right shift",
                                          "left ctrl",
                                          "right ctrl",
                                          "left alt",
                                          "right alt",
                                          "up",
                                          "down",
                                          "left",
                                          "right",
                                          "f1",
                                          "f2",
                                          "f3",
                                          "f4",
                                          "f5",
                                          "f6",
                                          "f7",
                                          "f8",
                                          "f9",
                                          "f10",
                                          "f11",
                                          "f12",
                                          "mouse 0",
                                          "mouse 1",
                                          "mouse 2",
                                          "joystick button 0",
                                          "joystick button 1",
                                          "joystick button 2",
                                          "joystick button 3",
                                          "joystick button 4",
                                          "joystick button 5",
                                          "joystick button 6",
                                          "joystick button 7"};
// Catches a missing or extra name, but not two names in swapped places.
static_assert(std::size(kKeyNames) == static_cast<size_t>(KeyCode::Count));

struct ButtonBinding {
    std::string name;
    std::vector<KeyCode> keys;
};
// The engine's own named buttons; a game binds its own beside them (BindButton).
std::vector<ButtonBinding>& Buttons() {
    // Built on the first call, so a binding made during static initialisation already finds the
    // table.
    static std::vector<ButtonBinding> buttons = {
        {"Jump", {KeyCode::Space, KeyCode::JoystickButton0}},
        {"Fire1", {KeyCode::LeftControl, KeyCode::Mouse0}},
        {"Submit", {KeyCode::Return, KeyCode::JoystickButton7}},
        {"Cancel", {KeyCode::Escape, KeyCode::JoystickButton6}},
    };
    return buttons;
}

// The pointer leads into the table's vector, and BindButton may move its elements when it adds a
// button, so use it at once and don't keep it. Names are compared case by case.
const ButtonBinding* FindButton(std::string_view name) {
    for (auto& b : Buttons())
        if (b.name == name) return &b;
    return nullptr;
}

// The keyboard axes move toward where the keys point at 3 units a second, fall back at 3, and snap through 0
// when reversed, so a tap gives a short soft step and a held key full speed within a third of a second.
constexpr float kAxisSensitivity = 3.f;
constexpr float kAxisGravity = 3.f;
constexpr float kMouseScale = 0.1f;
constexpr float kStickDeadZone = 0.19f;

float Smooth(float value, float target, float dt) {
    if (target != 0.f) {
        if (value * target < 0.f) value = 0.f;
        return std::clamp(value + (target > value ? 1.f : -1.f) * kAxisSensitivity * dt,
                          std::min(value, target), std::max(value, target));
    }
    float step = kAxisGravity * dt;
    // A remainder no larger than the step becomes exactly 0; otherwise the value would swing back
    // and forth around it.
    return std::abs(value) <= step ? 0.f : value - (value > 0 ? step : -step);
}

// Values past the threshold go through unscaled: 0.18 gives 0, while 0.2 stays 0.2.
float DeadZone(float v) {
    return std::abs(v) < kStickDeadZone ? 0.f : v;
}

}  // namespace

KeyCode KeyFromName(std::string_view name) {
    std::string lower(name);
    // The unsigned char parameter matters, since std::tolower is undefined for negative char
    // values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // Starts after "none", which ends up as KeyCode::None anyway through the fallback.
    for (size_t i = 1; i < std::size(kKeyNames); ++i)
        if (kKeyNames[i] == lower) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

std::string_view KeyName(KeyCode key) {
    auto i = static_cast<size_t>(key);
    return i < std::size(kKeyNames) ? kKeyNames[i] : "none";
}

// The key must be below KeyCode::Count, as it indexes the array directly. The slot for None stays
// false because Apply refuses that key.
bool Input::GetKey(KeyCode key) {
    return held_[static_cast<size_t>(key)];
}
// True for the one frame in which the press was applied. A key pressed and let go between two
// frames has both its down and up flags set while GetKey is already false, so a quick tap is still
// seen here.
bool Input::GetKeyDown(KeyCode key) {
    return down_[static_cast<size_t>(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return up_[static_cast<size_t>(key)];
}

// An existing name has its keys replaced, not extended; an empty list leaves a button that is
// never pressed.
void Input::BindButton(std::string_view button, std::vector<KeyCode> keys) {
    for (auto& b : Buttons())
        if (b.name == button) {
            b.keys = std::move(keys);
            return;
        }
    Buttons().push_back({std::string(button), std::move(keys)});
}

template <class F>
static bool AnyKey(std::string_view button, F&& test) {
    const ButtonBinding* b = FindButton(button);
    if (!b) return false;
    for (KeyCode k : b->keys)
        if (k != KeyCode::None && test(k)) return true;
    return false;
}

bool Input::GetButton(std::string_view button) {
    return AnyKey(button, GetKey);
}
bool Input::GetButtonDown(std::string_view button) {
    return AnyKey(button, GetKeyDown);
}
bool Input::GetButtonUp(std::string_view button) {
    return AnyKey(button, GetKeyUp);
}

// Opposite keys held together cancel to 0, which lets the stick decide in GetAxisRaw.
static float KeyAxis(bool negative, bool positive) {
    return (positive ? 1.f : 0.f) - (negative ? 1.f : 0.f);
}

float Input::GetAxisRaw(std::string_view axis) {
    if (axis == "Horizontal") {
        float k = KeyAxis(GetKey(KeyCode::A) || GetKey(KeyCode::LeftArrow),
                          GetKey(KeyCode::D) || GetKey(KeyCode::RightArrow));
        // Keys win over the stick; the two are not added.
        return k != 0.f ? k : DeadZone(stick_[0]);
    }
    if (axis == "Vertical") {
        float k = KeyAxis(GetKey(KeyCode::S) || GetKey(KeyCode::DownArrow),
                          GetKey(KeyCode::W) || GetKey(KeyCode::UpArrow));
        return k != 0.f ? k : DeadZone(stick_[1]);
    }
    // A motion of 50 pixels gives 5, so unlike the movement axes this one is not confined to -1…1.
    if (axis == "Mouse X") return mouseDelta_[0] * kMouseScale + DeadZone(stick_[2]);
    if (axis == "Mouse Y") return mouseDelta_[1] * kMouseScale + DeadZone(stick_[3]);
    return 0.f;
}

float Input::GetAxis(std::string_view axis) {
    // Smoothed once in BeginFrame, so repeated reads within a frame agree and don't speed the axis
    // up.
    if (axis == "Horizontal") return horizontal_;
    if (axis == "Vertical") return vertical_;
    return GetAxisRaw(axis);
}

static KeyCode MouseKey(int button) {
    switch (button) {
        case 0:
            return KeyCode::Mouse0;
        case 1:
            return KeyCode::Mouse1;
        case 2:
            return KeyCode::Mouse2;
        default:
            // Other button numbers map to None, whose flags are never set, so the queries answer
            // false.
            return KeyCode::None;
    }
}
bool Input::GetMouseButton(int button) {
    return GetKey(MouseKey(button));
}
bool Input::GetMouseButtonDown(int button) {
    return GetKeyDown(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return GetKeyUp(MouseKey(button));
}

void Input::Queue(const InputEvent& e) {
    queue_.push_back(e);
}

// Applies one event to the state. Flags and motion add up over the frame, so several events in one
// frame are all counted.
void Input::Apply(const InputEvent& e) {
    auto k = static_cast<size_t>(e.key);
    switch (e.kind) {
        case InputEvent::Kind::KeyDown:
            // A repeated key-down for a held key is ignored, so holding it does not produce new
            // down flags.
            if (e.key == KeyCode::None || held_[k]) break;
            held_[k] = down_[k] = true;
            break;
        case InputEvent::Kind::KeyUp:
            // A key-up without a matching press sets no up flag.
            if (e.key == KeyCode::None || !held_[k]) break;
            held_[k] = false;
            up_[k] = true;
            break;
        case InputEvent::Kind::MouseMove:
            // Here position holds relative motion, so mousePosition_ is left alone.
            mouseDelta_[0] += e.position.x;
            mouseDelta_[1] += e.position.y;
            break;
        case InputEvent::Kind::ControllerAxis:
            // Axis numbers outside the four slots are ignored. The value stays until the next
            // event for that axis or a release.
            if (e.axis >= 0 && e.axis < 4) stick_[e.axis] = std::clamp(e.value, -1.f, 1.f);
            break;
        case InputEvent::Kind::PointerDown: {
            if (e.pointerId == kMousePointerId) {
                // The jump to the press position is not counted as mouse motion.
                mousePosition_ = e.position;
                // Pressing the pointer also presses the key, which is how "Fire1" and
                // GetMouseButton react to it.
                Apply({InputEvent::Kind::KeyDown, KeyCode::Mouse0});
            } else {
                // Stays set after the finger lifts, until Reset.
                touchSeen_ = true;
                auto it = std::find_if(touches_.begin(), touches_.end(),
                                       [&](const Touch& t) { return t.fingerId == e.pointerId; });
                if (it != touches_.end()) break;  // a finger cannot come down twice
                touches_.push_back({e.pointerId, e.position, {0, 0}, TouchPhase::Began});
            }
            pointerEvents_.push_back({PointerEvent::Kind::Down, e.pointerId, e.position});
            break;
        }
        case InputEvent::Kind::PointerMove: {
            if (e.pointerId == kMousePointerId) {
                mouseDelta_[0] += e.position.x - mousePosition_.x;
                mouseDelta_[1] += e.position.y - mousePosition_.y;
                mousePosition_ = e.position;
            } else {
                auto it = std::find_if(touches_.begin(), touches_.end(),
                                       [&](const Touch& t) { return t.fingerId == e.pointerId; });
                // Moves of a finger that is not down are dropped, and no pointer event is passed
                // on.
                if (it == touches_.end()) break;
                it->deltaPosition += e.position - it->position;
                it->position = e.position;
                // A finger that lands and moves in one frame keeps Began, so the start of the
                // touch is not hidden; its motion still shows in deltaPosition.
                if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            }
            pointerEvents_.push_back({PointerEvent::Kind::Move, e.pointerId, e.position});
            break;
        }
        case InputEvent::Kind::PointerUp: {
            if (e.pointerId == kMousePointerId) {
                mousePosition_ = e.position;
                Apply({InputEvent::Kind::KeyUp, KeyCode::Mouse0});
            } else {
                auto it = std::find_if(touches_.begin(), touches_.end(),
                                       [&](const Touch& t) { return t.fingerId == e.pointerId; });
                if (it == touches_.end()) break;
                it->position = e.position;
                // The touch stays listed for the rest of this frame so readers can see it end. If
                // it also began this frame, its phase shows just Ended, but pointerEvents_ holds
                // both Down and Up.
                it->phase = TouchPhase::Ended;
            }
            pointerEvents_.push_back({PointerEvent::Kind::Up, e.pointerId, e.position});
            break;
        }
    }
}

// The order matters: old edges are cleared before new ones are set, and smoothing comes last
// because it reads the keys and sticks just updated.
void Input::BeginFrame(float dt) {
    std::fill(std::begin(down_), std::end(down_), false);
    std::fill(std::begin(up_), std::end(up_), false);
    mouseDelta_[0] = mouseDelta_[1] = 0;
    pointerEvents_.clear();
    // Fingers lifted last frame are gone; the rest stand still until they move.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // Runs before the queue so that events queued after ReleaseAll act on released keys. If Space
    // was held and is pressed again, the new key-down counts; in the other order it would be
    // ignored as a repeat.
    if (releasePending_) ApplyRelease();
    std::vector<InputEvent> events = std::move(queue_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    queue_.clear();
    for (const InputEvent& e : events) Apply(e);
    horizontal_ = Smooth(horizontal_, GetAxisRaw("Horizontal"), dt);
    vertical_ = Smooth(vertical_, GetAxisRaw("Vertical"), dt);
}

// Events queued before the call are discarded; those queued after it are kept and applied after
// the release.
void Input::ReleaseAll() {
    // Applied at the start of the next frame, so the frame sees the key-ups and the cancelled pointers.
    queue_.clear();
    releasePending_ = true;
}

void Input::ApplyRelease() {
    releasePending_ = false;
    for (size_t k = 0; k < kKeys; ++k) {
        // Only keys that were held get an up flag.
        if (held_[k]) up_[k] = true;
        held_[k] = false;
    }
    // Only the raw sticks drop to 0 at once; the smoothed axes then fall back at their usual rate.
    std::fill(std::begin(stick_), std::end(stick_), 0.f);
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Canceled;
        pointerEvents_.push_back({PointerEvent::Kind::Cancel, t.fingerId, t.position});
    }
    // Sent whether or not the mouse button was down, so receivers must accept a Cancel without a
    // Down.
    pointerEvents_.push_back({PointerEvent::Kind::Cancel, kMousePointerId, mousePosition_});
}

// Returns the state to its initial values at once, without key-ups or Cancel events. Button
// bindings are kept.
void Input::Reset() {
    std::fill(std::begin(held_), std::end(held_), false);
    std::fill(std::begin(down_), std::end(down_), false);
    std::fill(std::begin(up_), std::end(up_), false);
    horizontal_ = vertical_ = 0;
    mouseDelta_[0] = mouseDelta_[1] = 0;
    std::fill(std::begin(stick_), std::end(stick_), 0.f);
    mousePosition_ = {0, 0};
    touches_.clear();
    pointerEvents_.clear();
    queue_.clear();
    cursorLocked_ = false;
    touchSeen_ = false;
    releasePending_ = false;
    screenWidth_ = 1280;
    screenHeight_ = 720;
}

void Input::SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

}  // namespace sq
