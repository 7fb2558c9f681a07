// Parameters and the state graph: triggers, bool flags, exit times, bad names.
#include "AnimFixture.h"

#include "platform/core/Log.h"

namespace sq::test {
namespace {

using Transitions = AnimFixture;

// Two transitions out of Idle ask for the same trigger. The one added first wins, and it uses the
// trigger up for all the others.
TEST_F(Transitions, ATriggerIsConsumedByTheOneTransitionThatFires) {
    ctl->AddTrigger("go");
    ctl->AddState("Idle", HoldClip("Idle", 0));
    ctl->AddState("A", HoldClip("A", 1));
    ctl->AddState("B", HoldClip("B", 2));
    ctl->AddTransition("Idle", "A").When("go");
    ctl->AddTransition("Idle", "B").When("go");
    ctl->AddTransition("A", "B").When("go");  // would fire next if the trigger were left set
    MakeRig();
    w.Step();
    anim->SetTrigger("go");
    // GetBool reads triggers as well as flags, which lets the tests see whether one is still set.
    EXPECT_TRUE(anim->GetBool("go"));
    // More frames than the switch needs, so a trigger left set would have time to carry the
    // animator on from A to B.
    w.Step(3);
    EXPECT_TRUE(anim->IsInState("A"));
    EXPECT_FALSE(anim->GetBool("go"));
}

// Follows one trigger, set early, through three situations in which it cannot be used, until a
// transition can take it at last.
TEST_F(Transitions, ATriggerNoTransitionCanTakeStaysSetUntilOneCan) {
    ctl->AddTrigger("punch");
    ctl->AddBool("ready");
    ctl->AddState("Idle", HoldClip("Idle", 0));
    ctl->AddState("Hit", HoldClip("Hit", 1, 0, 0.5f));
    ctl->AddState("Punch", HoldClip("Punch", 2));
    // Both conditions must hold together, so the trigger alone is not enough while ready is false.
    ctl->AddTransition("Idle", "Punch").When("punch").When("ready");
    // Exit time 1 is the end of the 0.5 s clip. The fade after it lasts 0.2 s, or 12 frames.
    ctl->AddTransition("Hit", "Idle").ExitTime(1).Fade(0.2f);
    MakeRig();
    anim->Play("Hit");
    anim->SetTrigger("punch");

    // In Hit nothing listens; in Idle the transition listens but is not ready; during the fade into Idle it
    // may not fire (it does not interrupt). None of them takes the trigger.
    w.Step(10);
    EXPECT_TRUE(anim->IsInState("Hit"));
    int intoIdle = FramesUntil([&] { return anim->IsInState("Idle"); });
    ASSERT_GT(intoIdle, 0);
    EXPECT_TRUE(anim->isInTransition());
    // From here on only the running fade holds the punch back. Five frames are about 0.08 s of its
    // 0.2 s, so it is still under way at the checks below.
    anim->SetBool("ready", true);
    w.Step(5);
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_TRUE(anim->GetBool("punch"));
    EXPECT_GT(FramesUntil([&] { return anim->IsInState("Punch"); }), 0);
    EXPECT_FALSE(anim->GetBool("punch"));
}

// One animator goes through all the cases, so each starts from the state that the one before it
// left, and their order matters.
TEST_F(Transitions, BoolFlagsChooseTheState) {
    ctl->AddBool("isRunning");
    ctl->AddBool("isIdle", true);
    ctl->AddState("Idle", HoldClip("Idle", 0));
    ctl->AddState("Run", HoldClip("Run", 1));
    ctl->AddTransition("Idle", "Run").When("isRunning");
    ctl->AddTransition("Run", "Idle").WhenNot("isRunning");
    MakeRig();
    EXPECT_TRUE(anim->GetBool("isIdle"));  // the controller's default
    struct Case {
        bool running;
        const char* state;
    };
    // The repeated true checks that setting a flag to the value it already has does not move the
    // animator out of Run.
    for (Case c : {Case{true, "Run"}, Case{true, "Run"}, Case{false, "Idle"}, Case{true, "Run"}}) {
        anim->SetBool("isRunning", c.running);
        w.Step(2);
        EXPECT_EQ(anim->currentStateName(), c.state) << "isRunning " << c.running;
    }
}

// The exit point is half of a 1 s clip. A clip that plays once stays past that point, so a late
// condition fires at once, while a looping clip has to come round to it again.
TEST_F(Transitions, ExitTimeWaitsForThePointInTheClip) {
    struct Case {
        const char* name;
        bool loop;
        float flagAt;      // seconds into the state when the condition comes true
        float switchFrom;  // the switch happens in [switchFrom, switchFrom + 2 frames]
    };
    const Case cases[] = {
        {"once through, condition already true", false, 0.f, 0.5f},
        {"once through, condition late: fires as it comes", false, 0.7f, 0.7f},
        {"looping, condition late: waits for the next loop", true, 0.7f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        auto controller = std::make_shared<AnimatorController>("Exit");
        controller->AddBool("go");
        controller->AddState("A", HoldClip("A", 0, 0, 1.f, c.loop));
        controller->AddState("B", HoldClip("B", 1));
        controller->AddTransition("A", "B").When("go").ExitTime(0.5f);
        Animator& a = world.Create("Rig").AddComponent<Animator>(controller);
        int frame = 0;
        // The limit of 200 frames, about 3.3 s, ends the loop if the switch never comes, and the
        // upper bound below then fails.
        while (a.IsInState("A") && frame < 200) {
            // The flag is set before the step of that frame: 0.7 s is frame 42, after 42 steps
            // have been played.
            if (frame == static_cast<int>(c.flagAt * 60)) a.SetBool("go", true);
            world.Step();
            ++frame;
        }
        float switchedAt = frame / 60.f;
        EXPECT_GE(switchedAt, c.switchFrom);
        // The extra half frame keeps rounding in the division from failing a switch that comes
        // exactly two frames late.
        EXPECT_LE(switchedAt, c.switchFrom + 2.5f / 60);
    }
}

// Covers misspelt names, a wrong capital letter, the wrong kind of parameter, an unknown state and
// a speed that is not a number. Each must be logged with the object's name and change nothing.
TEST_F(Transitions, BadNamesAreReportedWithTheObjectAndIgnored) {
    ctl->AddBool("isDead");
    ctl->AddTrigger("punchR");
    ctl->AddState("Idle", HoldClip("Idle", 0));
    MakeRig();
    struct Case {
        std::function<void()> call;
        const char* message;
    };
    const Case cases[] = {
        {[&] { anim->SetBool("isDaed", true); }, "'Rig': the animator has no parameter 'isDaed'"},
        {[&] { anim->SetTrigger("punchr"); }, "'Rig': the animator has no parameter 'punchr'"},
        {[&] { anim->SetTrigger("isDead"); },
         "'Rig': animator parameter 'isDead' is a bool flag, not a trigger"},
        {[&] { anim->SetBool("punchR", true); },
         "'Rig': animator parameter 'punchR' is a trigger, not a bool flag"},
        {[&] { anim->Play("Dance"); }, "'Rig': the animator has no state 'Dance'"},
        {[&] { anim->SetSpeed(std::nanf("")); }, "'Rig': ignored animator speed"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a message from an earlier call cannot satisfy this one.
        Log::ClearCaptured();
        c.call();
        EXPECT_TRUE(Log::Contains(c.message)) << c.message;
    }
    // One frame is played first, so a bad call that had taken effect late would still show in the
    // checks below.
    w.Step();
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_FALSE(anim->GetBool("isDead"));
    EXPECT_FALSE(anim->GetBool("punchR"));
    EXPECT_EQ(anim->speed(), 1.f);
}

// The messages must come from the calls that add the transitions, before any animator uses the
// controller. That is why the log is cleared just before them and read before MakeRig.
TEST_F(Transitions, AGraphNamingWhatItLacksIsReportedWhenBuilt) {
    ctl->AddTrigger("go");
    ctl->AddState("Idle", HoldClip("Idle", 0));
    Log::ClearCaptured();
    ctl->AddTransition("Idle", "Nowhere").When("go");
    ctl->AddAnyStateTransition("Idle").When("gone");
    EXPECT_TRUE(
        Log::Contains("controller 'Test': transition 'Idle' → 'Nowhere' names a state it does not have"));
    EXPECT_TRUE(Log::Contains("controller 'Test': a transition asks for parameter 'gone'"));
    MakeRig();
    // Sets the very trigger that the transition to Nowhere waits for, to show that it leads
    // nowhere at run time either.
    anim->SetTrigger("go");
    w.Step(3);
    EXPECT_TRUE(anim->IsInState("Idle"));
}

// The animator has already run a frame when the controller gains two parameters, a state and a
// transition, so nothing it read at the start may be treated as final.
TEST_F(Transitions, AControllerThatGrowsAfterAnAnimatorTookItIsCaughtUpWith) {
    ctl->AddState("Idle", HoldClip("Idle", 0));
    MakeRig();
    w.Step();
    ctl->AddBool("late", true);
    ctl->AddTrigger("go");
    auto wave = std::make_shared<AnimationClip>("Wave", 1.f);
    // Moves the body itself, so a limb that the new clip names has to be found as well.
    wave->Track("Body").Position(0, {0, 3, 0});
    ctl->AddState("Wave", wave);
    ctl->AddTransition("Idle", "Wave").When("go").When("late");
    // Read before the next step: the new flag and its default of true must be there at once, not
    // only after a frame.
    EXPECT_TRUE(anim->GetBool("late"));
    anim->SetTrigger("go");
    w.Step(2);
    EXPECT_TRUE(anim->IsInState("Wave"));
    EXPECT_FLOAT_EQ(rig->transform().Find("Body")->localPosition().y, 3.f);
}

}  // namespace
}  // namespace sq::test
