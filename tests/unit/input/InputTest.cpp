// Keys, buttons, axes and pointers as a frame sees them.
#include <gtest/gtest.h>

#include "platform/app/InputScript.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

// Input events are put in between frames and checked after the next Step, first through TestWorld
// and Input directly, then through an InputScript parsed from lines of JSON. The scripts reach the
// engine by an input hook that calls Feed in each frame with the frame count, the unscaled time
// and the scene. Parse has to succeed before the hook is set, and the check and click handlers are
// in place before the first Step.
TEST(Input, KeyDownHeldUpAcrossFrames) {
    test::TestWorld w;
    Input::BindButton("Strike", {KeyCode::G});
    Input::BindButton("Strike", {KeyCode::J, KeyCode::JoystickButton2});  // in place of G
    w.KeyDown(KeyCode::J);
    w.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::J));
    EXPECT_TRUE(Input::GetButtonDown("Strike"));
    EXPECT_FALSE(Input::GetButtonDown("Cancel"));
    // The key is still held here. GetKeyDown covers just the frame of the press, while GetButton
    // stays true until the release.
    w.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::J));
    EXPECT_TRUE(Input::GetButton("Strike"));
    w.KeyUp(KeyCode::J);
    w.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::J));
    EXPECT_FALSE(Input::GetKey(KeyCode::J));
}

TEST(Input, HorizontalIsSmoothedMouseIsRaw) {
    test::TestWorld w;
    w.KeyDown(KeyCode::D);
    w.Step();
    // If full deflection takes 20 frames, a steady ramp moves about 1/20 = 0.05 a frame, so the
    // first frame lands between the two bounds while the raw axis is already at 1.
    float first = Input::GetAxis("Horizontal");
    EXPECT_GT(first, 0.f);
    EXPECT_LT(first, 0.1f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
    w.Step(20);  // a third of a second: full deflection
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.f);
    w.KeyUp(KeyCode::D);
    w.KeyDown(KeyCode::A);
    w.Step();
    EXPECT_LT(Input::GetAxis("Horizontal"), 0.f);  // snaps through zero on reversal

    Input::Queue({InputEvent::Kind::MouseMove, KeyCode::None, kMousePointerId, {30, -10}});
    w.Step();
    // Movement is scaled by a tenth: 30 becomes 3 and -10 becomes -1. Nothing is queued for the
    // frame after, and the axis drops to 0 at once instead of easing back.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.f);
    w.Step();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.f);
}

TEST(Input, FingersAreTheirOwnPointersAndFocusLossReleasesAll) {
    test::TestWorld w;
    w.PointerDown(0, {100, 100});
    w.PointerDown(1, {900, 300});
    w.PointerDown(1, {901, 301});  // the same finger cannot come down twice
    w.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::pointerEvents().size(), 2u);
    w.PointerMove(1, {950, 320});
    w.Step();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // The delta counts from the first press: 950 - 900 = 50 and 320 - 300 = 20. Had the repeated
    // press at (901, 301) been taken, it would be (49, 19).
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(50, 20));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    w.KeyDown(KeyCode::W);
    w.Step();
    Input::ReleaseAll();
    // The release shows up as ordinary input in the next frame: a key-up for W and a Cancel for
    // each pointer. The touch count is checked one frame later still.
    w.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    int cancels = 0;
    for (auto& e : Input::pointerEvents()) cancels += e.kind == PointerEvent::Kind::Cancel;
    EXPECT_EQ(cancels, 3);  // two fingers and the mouse
    w.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputScript, LinesAreCheckedUpFront) {
    // Each row pairs a script with a piece of the error it must give. The "x" in "x:1:" is the
    // name handed to Parse below, and the 1 is the line within the script.
    const std::pair<const char*, const char*> bad[] = {
        {"not json", "x:1: not a JSON object"},
        {R"({"type":"key_down","key":"j"})", "x:1: needs \"frame\" or \"time\""},
        {R"({"frame":1,"type":"key_down","key":"banana"})", "unknown key 'banana'"},
        {R"({"frame":1,"type":"pointer_down","x":"left","y":2})", "field \"x\": expected a number"},
        {R"({"frame":-1,"type":"quit"})", "negative"},
        {R"({"frame":5.9e23,"type":"quit"})", "field \"frame\": too large"},  // found by fuzzing
        {R"({"frame":1,"type":"pointer_down","x":1,"y":2,"finger":1e30})", "field \"finger\": out of range"},
        {R"({"frame":1,"type":"click"})", "field \"path\""},
        {R"({"frame":1,"type":"teleport"})", "unknown type 'teleport'"},
        {R"({"frame":1,"type":"click","path":"A","wait":"yes"})", "field \"wait\": expected true or false"},
        {R"({"frame":1,"type":"quit","wait":true})", "a quit that waits names the button it waits for"},
    };
    // The script and the error string are new for each row, so a message from one row cannot
    // satisfy the next.
    for (auto [text, want] : bad) {
        InputScript s;
        std::string error;
        EXPECT_FALSE(s.Parse(text, "x", error)) << text;
        EXPECT_NE(error.find(want), std::string::npos) << error;
    }
}

TEST(InputScript, FeedsEachLineOnItsFrameOrTime) {
    test::TestWorld w;
    InputScript s;
    std::string error;
    // One line is due by frame and one by time, and the empty line between them must be accepted.
    ASSERT_TRUE(
        s.Parse("{\"frame\":2,\"type\":\"key_down\",\"key\":\"left shift\"}\n"
                "\n"
                "{\"time\":0.5,\"type\":\"pointer_down\",\"x\":10,\"y\":20,\"finger\":3}\n",
                "x", error))
        << error;
    w.engine().SetInputHook([&] { s.Feed(Time::frameCount(), Time::unscaledTime(), w.scene()); });
    w.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));
    w.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
    Time::SetTimeScale(0);  // the script runs on real time: a pause does not hold it up
    // Two frames have run, so these 28 make 30, which is half a second at 60 frames a second. The
    // pointer line at 0.5 is due just then, and on the stopped game clock it would never come.
    w.Step(28);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(s.finished());
}

// A waiting click holds the lines after it until its button can be clicked, then clicks at most one a frame.
TEST(InputScript, AWaitingClickHoldsTheScriptUntilItsButtonCanBeClicked) {
    test::TestWorld w;
    InputScript s;
    std::string error;
    // All three lines are due from frame 0, so only the waiting can hold any of them back.
    ASSERT_TRUE(
        s.Parse("{\"frame\":0,\"type\":\"click\",\"path\":\"A\",\"wait\":true}\n"
                "{\"frame\":0,\"type\":\"click\",\"path\":\"B\",\"wait\":true}\n"
                "{\"frame\":0,\"type\":\"key_down\",\"key\":\"j\"}\n",
                "x", error))
        << error;
    bool clickable = false;
    std::vector<std::pair<std::string, uint64_t>> clicked;
    // The check captures the flag by reference, so setting it further down changes the answer in
    // the middle of the run.
    s.SetClickableCheck([&](Scene&, std::string_view) { return clickable; });
    s.SetClickHandler([&](Scene&, std::string_view path) {
        clicked.emplace_back(std::string(path), Time::frameCount());
        return true;
    });
    w.engine().SetInputHook([&] { s.Feed(Time::frameCount(), Time::unscaledTime(), w.scene()); });
    w.Step(3);
    EXPECT_TRUE(clicked.empty());
    EXPECT_FALSE(Input::GetKey(KeyCode::J)) << "the key waits behind the clicks";
    clickable = true;
    // The first of these frames clicks A. The second clicks B and, with no wait left, also feeds
    // the key line.
    w.Step();
    w.Step();
    ASSERT_EQ(clicked.size(), 2u);
    EXPECT_EQ(clicked[0].first, "A");
    EXPECT_EQ(clicked[1].second, clicked[0].second + 1) << "one waited click a frame";
    EXPECT_TRUE(Input::GetKey(KeyCode::J));
    EXPECT_TRUE(s.finished());
}

// A quit that waits ends the run on the first frame its button can be clicked, and clicks nothing.
TEST(InputScript, AWaitingQuitEndsTheRunOnceItsButtonIsUp) {
    test::TestWorld w;
    InputScript s;
    std::string error;
    ASSERT_TRUE(s.Parse(R"({"frame":0,"type":"quit","path":"A","wait":true})", "x", error)) << error;
    bool clickable = false;
    int clicks = 0;
    // The check agrees only to "A", so the quit has to ask about the path given in its own line.
    s.SetClickableCheck([&](Scene&, std::string_view path) { return clickable && path == "A"; });
    s.SetClickHandler([&](Scene&, std::string_view) { return ++clicks, true; });
    w.engine().SetInputHook([&] { s.Feed(Time::frameCount(), Time::unscaledTime(), w.scene()); });
    w.Step(3);
    EXPECT_FALSE(Application::quitRequested());
    clickable = true;
    w.Step();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(s.finished());
}

}  // namespace
}  // namespace sq
