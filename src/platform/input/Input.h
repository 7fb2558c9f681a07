#pragma once
// Keys, named buttons, axes and pointers. The window driver, the --input replay, the bot and tests all feed
// the same queue; events queued between frames are applied at the start of the next one.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace sq {

enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Mouse0,
    Mouse1,
    Mouse2,
    JoystickButton0,
    JoystickButton1,
    JoystickButton2,
    JoystickButton3,  // A, B, X, Y on a controller
    JoystickButton4,
    JoystickButton5,
    JoystickButton6,
    JoystickButton7,  // shoulders, back, start
    Count
};

// "a", "space", "left shift", "up", "f1", "mouse 0", "joystick button 2"; KeyCode::None for an unknown name.
KeyCode KeyFromName(std::string_view name);
std::string_view KeyName(KeyCode key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};  // pixels, origin bottom left
    Vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

// The mouse is a pointer too, with this id.
inline constexpr int kMousePointerId = -1;

struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind;
    int pointerId;
    Vec2 position;
};

struct InputEvent {
    enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, MouseMove, ControllerAxis };
    Kind kind;
    KeyCode key = KeyCode::None;
    int pointerId = kMousePointerId;
    Vec2 position{0, 0};  // pointer position in pixels, or the mouse motion for MouseMove
    int axis = 0;         // ControllerAxis: 0 = left stick x, 1 = left stick y, 2 = right x, 3 = right y
    float value = 0;
};

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Named buttons: "Jump" (Space, controller A), "Fire1" (Left Ctrl, left mouse), "Submit" (Return),
    // "Cancel" (Escape, controller Back), and those the game binds.
    static bool GetButton(std::string_view button);
    static bool GetButtonDown(std::string_view button);
    static bool GetButtonUp(std::string_view button);
    // Names a button by the keys that press it, in place of any keys it had.
    static void BindButton(std::string_view button, std::vector<KeyCode> keys);
    // "Horizontal" and "Vertical" are smoothed toward the keys held (A/D, W/S, arrows, left stick);
    // "Mouse X" and "Mouse Y" are this frame's mouse motion (pixels × 0.1) plus the right stick.
    static float GetAxis(std::string_view axis);
    static float GetAxisRaw(std::string_view axis);

    static Vec2 mousePosition() { return mousePosition_; }
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static int touchCount() { return static_cast<int>(touches_.size()); }
    static const Touch& GetTouch(int index) { return touches_.at(static_cast<size_t>(index)); }
    static const std::vector<Touch>& touches() { return touches_; }
    static bool touchSeen() { return touchSeen_; }

    // This frame's pointer events in order, for the interface to route.
    static const std::vector<PointerEvent>& pointerEvents() { return pointerEvents_; }

    static bool cursorLocked() { return cursorLocked_; }
    static void SetCursorLocked(bool locked) { cursorLocked_ = locked; }

    // Feeding side.
    static void Queue(const InputEvent& e);
    static void BeginFrame(float unscaledDeltaTime);  // applies the queue
    // Focus lost: every key and pointer is let go, as a phone does when the app goes to the background.
    static void ReleaseAll();
    static void Reset();
    static void SetScreenSize(int width, int height);
    static int screenWidth() { return screenWidth_; }
    static int screenHeight() { return screenHeight_; }

private:
    static void Apply(const InputEvent& e);
    static void ApplyRelease();

    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
    static inline bool held_[kKeys] = {};
    static inline bool down_[kKeys] = {};
    static inline bool up_[kKeys] = {};
    static inline float horizontal_ = 0, vertical_ = 0;
    static inline float mouseDelta_[2] = {0, 0};
    static inline float stick_[4] = {0, 0, 0, 0};
    static inline Vec2 mousePosition_{0, 0};
    static inline std::vector<Touch> touches_;
    static inline std::vector<PointerEvent> pointerEvents_;
    static inline std::vector<InputEvent> queue_;
    static inline bool cursorLocked_ = false;
    static inline bool touchSeen_ = false;
    static inline bool releasePending_ = false;
    static inline int screenWidth_ = 1280, screenHeight_ = 720;
};

}  // namespace sq
