// The touch control through real pointer events on a full-screen panel, and the keyboard control: the screen
// halves, the stick's reach and knob, a finger crossing the middle, the look pad's base, speeds and the tilt
// limit.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/CharacterControl.h"
#include "combat/MobileControl.h"
#include "combat/PlayerControls.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace sq::test {
namespace {

constexpr float kBase = 200;  // the stick's and the pad's size, pixels
const Vec2 kStickAt{240, 260}, kPadAt{960, 260};

GameObject& Ground(Scene& s) {
    GameObject& g = s.CreateGameObject("Ground");
    g.transform().SetPosition({0, -0.5f, 0});
    g.AddComponent<BoxCollider>().size = {200, 1, 200};
    return g;
}

GameObject& Walker(Scene& s) {
    GameObject& p = s.CreateGameObject("Player");
    p.transform().SetPosition({0, 1.05f, 0});
    p.AddComponent<CharacterController>();
    s.CreateGameObject("Camera", &p.transform());
    return p;
}

// A centred element of `size` at `offset` from its parent's centre.
RectTransform& Place(GameObject& o, Vec2 size, Vec2 offset) {
    RectTransform& rt = RectTransform::Of(o);
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(offset);
    return rt;
}

GameObject& Pad(Scene& s, const char* name, Transform& panel, Vec2 at) {
    GameObject& base = s.CreateGameObject(name, &panel);
    base.AddComponent<Image>();
    Place(base, {kBase, kBase}, at - Vec2(640, 360));
    GameObject& knob = s.CreateGameObject("Knob", &base.transform());
    knob.AddComponent<Image>();
    Place(knob, {60, 60}, {0, 0});
    return base;
}

class Touch : public ::testing::Test {
protected:
    std::unique_ptr<TestWorld> w;
    MobileControl* mc = nullptr;
    GameObject* walker = nullptr;

    void SetUp() override {
        w = std::make_unique<TestWorld>([this](Scene& s) {
            Ground(s);
            walker = &Walker(s);
            GameObject& canvas = s.CreateGameObject("Controls");
            canvas.AddComponent<Canvas>().constantPixelSize = true;  // the control reckons in screen pixels
            GameObject& panel = s.CreateGameObject("Panel", &canvas.transform());
            panel.AddComponent<Image>();
            Place(panel, {1280, 720}, {0, 0});
            Pad(s, "AnalogLeft", panel.transform(), kStickAt);
            Pad(s, "LookDirection", panel.transform(), kPadAt);
            mc = &panel.AddComponent<MobileControl>();
            mc->player = walker;
        });
        w->Step();
    }

    void Down(int finger, Vec2 at) {
        w->PointerDown(finger, at);
        w->Step();
    }
    void Drag(int finger, Vec2 at) {
        w->PointerMove(finger, at);
        w->Step();
    }
    void Up(int finger, Vec2 at) {
        w->PointerUp(finger, at);
        w->Step();
    }
    static Vec2 ScreenOf(const Ref<Image>& image) { return Vec2(image->transform().position()); }
    static Vec2 KnobOf(const Ref<Image>& knob) {
        return RectTransform::Of(knob->gameObject()).anchoredPosition();
    }
    float Yaw() const { return walker->transform().eulerAngles().y; }
};

TEST_F(Touch, AFingerOnTheMiddleBelongsToTheStick) {
    const struct {
        float x;
        bool look;
    } cases[] = {{640, false}, {639, false}, {641, true}, {0, false}, {1279, true}};
    for (const auto& c : cases) {
        Down(0, {c.x, 300});
        EXPECT_EQ(mc->toqueLook, c.look) << c.x;
        EXPECT_EQ(mc->toqueAnalogic, !c.look) << c.x;
        // The touched half's base comes under the finger.
        EXPECT_NEAR(glm::distance(ScreenOf(c.look ? mc->imgLook : mc->imgAnalog), Vec2(c.x, 300)), 0.f,
                    1e-3f);
        Up(0, {c.x, 300});
        EXPECT_FALSE(mc->toqueLook || mc->toqueAnalogic) << c.x;
    }
}

TEST_F(Touch, ASecondFingerOnAHeldHalfIsIgnored) {
    Down(0, {200, 300});
    Down(1, {400, 350});
    EXPECT_NEAR(glm::distance(ScreenOf(mc->imgAnalog), Vec2(200, 300)), 0.f, 1e-3f);
    EXPECT_EQ(mc->inputVectorAnalogic, Vec3(0));
    EXPECT_TRUE(mc->toqueAnalogic);
}

TEST_F(Touch, TheStickGivesAtMostLengthOneAndItsKnobRestsAtAThird) {
    const struct {
        Vec2 to;  // from a press at the stick's place
        Vec3 input;
    } cases[] = {{{240, 560}, {0, 0, 1}},
                 {{540, 560}, {0.70710678f, 0, 0.70710678f}},
                 {{140, 260}, {-1, 0, 0}},
                 {{290, 285}, {0.5f, 0, 0.25f}}};
    for (const auto& c : cases) {
        Down(0, kStickAt);
        EXPECT_NEAR(glm::length(mc->inputVectorAnalogic), 0.f, 1e-5f);
        Drag(0, c.to);
        EXPECT_NEAR(glm::distance(mc->inputVectorAnalogic, c.input), 0.f, 1e-4f) << c.to.x << "," << c.to.y;
        Vec2 knob = KnobOf(mc->joystickImgAnalog);
        EXPECT_NEAR(glm::distance(knob, Vec2(c.input.x, c.input.z) * (kBase / 3)), 0.f, 1e-3f);
        Up(0, c.to);
        EXPECT_EQ(mc->inputVectorAnalogic, Vec3(0));
        EXPECT_EQ(KnobOf(mc->joystickImgAnalog), Vec2(0));
    }
}

TEST_F(Touch, AFingerCrossingTheMiddleSteersTheLookPadAndLeavesTheStickAsItWas) {
    Down(0, {300, 300});
    Drag(0, {400, 300});
    const Vec3 stick = mc->inputVectorAnalogic;
    EXPECT_NEAR(stick.x, 1.f, 1e-4f);
    Drag(0, {900, 300});  // the look pad still waits at its own place
    EXPECT_EQ(mc->inputVectorAnalogic, stick);
    EXPECT_NEAR(glm::distance(mc->inputVectorLook, Vec3(-0.6f, 0, 0.4f)), 0.f, 1e-4f);
    Up(0, {900, 300});
    EXPECT_FALSE(mc->toqueLook);
    EXPECT_TRUE(mc->toqueAnalogic);  // the stick keeps its last input: the monster walks on
    EXPECT_EQ(mc->inputVectorAnalogic, stick);
    EXPECT_NEAR(Yaw(), 360.f - 108.f, 1e-2f);
    EXPECT_NEAR(walker->transform().Find("Camera")->localEulerAngles().x, 360.f - 24.f, 1e-2f);
}

TEST_F(Touch, TheLookPadSetsAnAngleFromWhereTheTouchBegan) {
    Down(0, kPadAt);
    Drag(0, kPadAt + Vec2(kBase / 2, 0));  // full right: half a turn
    EXPECT_NEAR(Yaw(), 180.f, 1e-2f);
    Up(0, kPadAt + Vec2(kBase / 2, 0));
    w->Step(30);
    EXPECT_NEAR(Yaw(), 180.f, 1e-2f);  // released, the heading stays

    Down(0, {1000, 400});  // the new touch takes the heading as its base
    EXPECT_NEAR(Yaw(), 180.f, 1e-2f);
    Drag(0, {1050, 400});
    EXPECT_NEAR(Yaw(), 270.f, 1e-2f);
}

// A phone's screen has more pixels to a point than a desktop's: the pads keep their size in points, and a
// drag turns by its length against the pad's size, so the same drag of a finger turns as far on both.
TEST_F(Touch, OnADenserScreenThePadKeepsItsSizeInPointsAndADragTurnsAsFar) {
    for (float density : {1.f, 2.625f}) {
        Input::SetScreenSize(static_cast<int>(1280 * density), static_cast<int>(720 * density));
        Input::SetPixelDensity(density);
        w->Step();
        const Vec2 at = kPadAt * density;
        const float before = Yaw();
        Down(0, at);
        EXPECT_NEAR(glm::distance(ScreenOf(mc->imgLook), at), 0.f, 1e-2f) << density;
        EXPECT_NEAR(mc->imgLook->transform().lossyScale().x * kBase, kBase * density, 1e-3f) << density;
        Drag(0, at + Vec2(kBase / 4 * density, 0));  // a quarter of the pad to the right: a quarter turn
        EXPECT_NEAR(std::fmod(Yaw() - before + 360.f, 360.f), 90.f, 1e-2f) << density;
        Up(0, at + Vec2(kBase / 4 * density, 0));
    }
}

// Each touch takes the tilt it finds as its base; drag after drag the view stops at the keyboard's ±70°
// (a base read back as 300° would make the next drag jump).
TEST_F(Touch, TheLookPadTiltStopsAtTheKeyboardsLimit) {
    const struct {
        float dy;  // a full drag up (+) or down (-) from the touch point
        float tilt;
    } drags[] = {{kBase / 2, -60},  {kBase / 2, -70}, {kBase / 2, -70},
                 {-kBase / 2, -10}, {-kBase / 2, 50}, {-kBase / 2, 70}};
    Transform& cam = *walker->transform().Find("Camera");
    auto tilt = [&] {
        float x = cam.localEulerAngles().x;
        return x > 180 ? x - 360 : x;
    };
    for (const auto& d : drags) {
        Down(0, kPadAt);
        Drag(0, kPadAt + Vec2(0, d.dy));
        EXPECT_NEAR(tilt(), d.tilt, 1e-2f) << d.dy;
        Up(0, kPadAt + Vec2(0, d.dy));
        w->Step();
        EXPECT_NEAR(tilt(), d.tilt, 1e-2f) << "released, " << d.dy;
    }
}

TEST_F(Touch, WalksAtItsSpeedAndTwiceThatWithShift) {
    for (bool shift : {false, true}) {
        if (shift) w->KeyDown(KeyCode::LeftShift);
        Down(0, kStickAt);
        Drag(0, kStickAt + Vec2(0, kBase));
        w->Step(20);
        Vec3 v = walker->GetComponent<CharacterController>()->velocity();
        EXPECT_NEAR(glm::length(Vec2(v.x, v.z)), shift ? 20.f : 10.f, 1e-3f) << shift;
        EXPECT_GT(v.z, 0.f);
        Up(0, kStickAt + Vec2(0, kBase));
    }
}

// ---- keyboard and mouse ----

class Keyboard : public ::testing::Test {
protected:
    std::unique_ptr<TestWorld> w;
    GameObject* walker = nullptr;
    CharacterControl* cc = nullptr;

    void SetUp() override {
        w = std::make_unique<TestWorld>([this](Scene& s) {
            Ground(s);
            walker = &Walker(s);
            cc = &walker->AddComponent<CharacterControl>();
        });
        w->Step();
    }
    float Tilt() const {
        float x = walker->transform().Find("Camera")->localEulerAngles().x;
        return x > 180 ? x - 360 : x;
    }
};

TEST_F(Keyboard, WalksAtItsSpeedAndOnePointSixTimesThatWithShift) {
    w->KeyDown(KeyCode::W);
    w->Step(60);  // the smoothed axis is full by now
    Vec3 v = walker->GetComponent<CharacterController>()->velocity();
    EXPECT_NEAR(glm::length(Vec2(v.x, v.z)), 10.f, 1e-3f);
    w->KeyDown(KeyCode::LeftShift);
    w->Step();
    v = walker->GetComponent<CharacterController>()->velocity();
    EXPECT_NEAR(glm::length(Vec2(v.x, v.z)), 16.f, 1e-3f);
    EXPECT_TRUE(Input::cursorLocked());
}

TEST_F(Keyboard, TheViewTiltStopsAtSeventyAndWaitsForTheOvershootToComeBack) {
    // Mouse motion in pixels a frame; each pixel is 0.1 of axis, times 100 degrees a second, for 1/60 s.
    const float perPixel = 0.1f * 100.f / 60.f;
    const struct {
        float dy;
        float tilt;
    } steps[] = {
        {1000, -70},                                // far up: held at the limit
        {-300, -70},                                // back by less than the overshoot: still at the limit
        {-600, -1000 * perPixel + 900 * perPixel},  // and now inside again
        {-3000, 70},                                // far down
    };
    for (const auto& s : steps) {
        Input::Queue({InputEvent::Kind::MouseMove, KeyCode::None, kMousePointerId, {0, s.dy}});
        w->Step();
        EXPECT_NEAR(Tilt(), s.tilt, 1e-2f) << s.dy;
        EXPECT_LE(std::abs(Tilt()), 70.f + 1e-3f);
    }
}

// ---- the handover between touch and keyboard ----

// A movement key hands the monster to the keyboard (the stick lets go, the pointer is captured); a press on
// the panel hands it back to touch, which takes the heading the keyboard left as its base. A fixed mode
// never hands over.
TEST(Handover, KeyboardAndTouchTakeTurnsUnlessTheSettingFixesOne) {
    using Mode = PlayerControls::Mode;
    const struct {
        Mode mode;
        bool keyTakesOver, pressGivesBack;
    } cases[] = {{Mode::Auto, true, true}, {Mode::Touch, false, false}, {Mode::Keyboard, true, false}};
    for (const auto& c : cases) {
        Input::SetCursorLocked(false);
        GameObject* walker = nullptr;
        PlayerControls* pc = nullptr;
        CharacterControl* keyboard = nullptr;
        TestWorld w([&](Scene& s) {
            Ground(s);
            walker = &Walker(s);
            keyboard = &walker->AddComponent<CharacterControl>();
            keyboard->SetEnabled(false);
            GameObject& canvas = s.CreateGameObject("Controls");
            canvas.AddComponent<Canvas>().constantPixelSize = true;
            GameObject& panel = s.CreateGameObject("Panel", &canvas.transform());
            panel.AddComponent<Image>();
            Place(panel, {1280, 720}, {0, 0});
            Pad(s, "AnalogLeft", panel.transform(), kStickAt);
            Pad(s, "LookDirection", panel.transform(), kPadAt);
            pc = &panel.AddComponent<PlayerControls>();
            pc->player = walker;
            pc->keyboard = *keyboard;
            pc->mode = c.mode;
        });
        const int m = static_cast<int>(c.mode);
        w.Step();
        // A finger on the stick first: the keyboard must take the monster from it cleanly.
        w.PointerDown(0, kStickAt);
        w.PointerMove(0, kStickAt + Vec2(0, kBase / 2));
        w.Step();
        w.KeyDown(KeyCode::W);
        w.Step();
        const bool kb = c.keyTakesOver;
        EXPECT_EQ(pc->keyboardActive(), kb) << m;
        EXPECT_EQ(keyboard->enabled(), kb) << m;
        EXPECT_EQ(Input::cursorLocked(), kb) << m;
        if (c.mode == Mode::Auto) {
            EXPECT_EQ(pc->inputVectorAnalogic, Vec3(0)) << "the stick let go";
        }
        w.KeyUp(KeyCode::W);
        w.PointerUp(0, kStickAt + Vec2(0, kBase / 2));
        Input::Queue({InputEvent::Kind::MouseMove, KeyCode::None, kMousePointerId, {300, 0}});  // turn
        w.Step();
        const float yaw = walker->transform().eulerAngles().y;

        w.PointerDown(1, kPadAt);
        w.Step();
        const bool touch = !kb || c.pressGivesBack;
        EXPECT_EQ(pc->keyboardActive(), !touch) << m;
        EXPECT_EQ(keyboard->enabled(), !touch) << m;
        EXPECT_EQ(Input::cursorLocked(), !touch) << m;
        // Handed back, the heading stays where the keyboard left it.
        EXPECT_NEAR(walker->transform().eulerAngles().y, yaw, 1e-2f) << m;
        w.PointerUp(1, kPadAt);
        w.Step();
    }
    Input::SetCursorLocked(false);
}

}  // namespace
}  // namespace sq::test
