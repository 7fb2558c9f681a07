// Events and property switches: once per crossing, in order, across slow frames and loop wrap-arounds.
#include "AnimFixture.h"

#include "platform/core/Log.h"

namespace sq::test {
namespace {

using Events = AnimFixture;
using Strings = std::vector<std::string>;

// Each case plays the same clip from its start in a fresh world, so what is heard depends only on
// how the time was cut into frames.
TEST_F(Events, FireOnceEachInTimeOrderWhateverTheFrames) {
    struct Case {
        const char* name;
        // Lengths in seconds, one Step per entry. Twelve frames of 1/60 make 0.2 s, short of the
        // first key at 0.25; thirty make 0.5 s, past the last of the early keys at 0.3.
        std::vector<double> frames;
        Strings heard;
    };
    const double f = TestWorld::kFrame;
    const Case cases[] = {
        {"short of both", std::vector<double>(12, f), {}},
        {"frames of 1/60 past both", std::vector<double>(30, f), {"A", "Value=5", "B"}},
        {"one slow frame over all three", {1.0 / 3}, {"A", "Value=5", "B"}},
        {"a frame, then a slow one", {f, 1.0 / 3, f}, {"A", "Value=5", "B"}},
        {"slow frames to the end and beyond",
         {1.0 / 3, 1.0 / 3, 1.0 / 3, 1.0 / 3},
         {"A", "Value=5", "B", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        auto controller = std::make_shared<AnimatorController>("Events");
        auto clip = HoldClip("Swing", 0);
        // The keys are added out of order on purpose: B at 0.3 comes first but must be heard last.
        // A and Value share 0.25 and must keep the order in which they were added. The A at 1 s is
        // reached only by the case of four slow frames, which runs to 1.33 s, and it must not
        // repeat there.
        clip->Event(0.3f, "B").Event(0.25f, "A").Event(0.25f, "Value", 5.f).Event(1.f, "A");
        controller->AddState("Swing", clip);
        GameObject& o = world.Create("Rig");
        Recorder& r = o.AddComponent<Recorder>();
        o.AddComponent<Animator>(controller);
        for (double seconds : c.frames) world.Step(1, seconds);
        EXPECT_EQ(r.heard, c.heard);
    }
}

// The later key is again added first, so the order heard has to come from the key times.
TEST_F(Events, FireOnTheFrameThatReachesTheirTime) {
    auto clip = HoldClip("Swing", 0);
    clip->Event(0.25f, "A").Event(0.f, "B");
    ctl->AddState("Swing", clip);
    MakeRig();
    w.Step(30);
    // Must stop the test on a mismatch, because the lines below index heardAt.
    ASSERT_EQ(rec->heard, (Strings{"B", "A"}));
    EXPECT_NEAR(rec->heardAt[0], 1 / 60.f, 1e-6);  // a key at 0 fires as the state starts
    // The fifteenth frame lands on 0.25 s, give or take rounding. The small slack below allows for
    // that, and the bound above allows at most one frame of delay.
    EXPECT_GE(rec->heardAt[1], 0.25f - 1e-5f);
    EXPECT_LT(rec->heardAt[1], 0.25f + 1 / 60.f);
}

// Counts the cues over several loops, once with frames much shorter than the loop and once with
// frames two thirds as long as it.
TEST_F(Events, ALoopingClipFiresThemOncePerLoop) {
    struct Case {
        double frame;
        int frames;
        // In 1.9 s the starts are at 0, 0.5, 1 and 1.5 and the middles at 0.25, 0.75, 1.25 and
        // 1.75. In 1.67 s the last middle is not reached, so three remain.
        int starts, middles;
    };
    // 0.5 s loop with cues at 0 and 0.25.
    const Case cases[] = {
        {TestWorld::kFrame, 114, 4, 4},  // 1.9 s
        {1.0 / 3, 5, 4, 3},              // 1.67 s: a slow frame may cross a wrap and a cue after it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        TestWorld world;
        auto controller = std::make_shared<AnimatorController>("Loop");
        auto clip = HoldClip("Walk", 0, 0, 0.5f, true);
        clip->Event(0.f, "A").Event(0.25f, "B");
        controller->AddState("Walk", clip);
        GameObject& o = world.Create("Rig");
        Recorder& r = o.AddComponent<Recorder>();
        o.AddComponent<Animator>(controller);
        world.Step(c.frames, c.frame);
        EXPECT_EQ(std::count(r.heard.begin(), r.heard.end(), "A"), c.starts);
        EXPECT_EQ(std::count(r.heard.begin(), r.heard.end(), "B"), c.middles);
        // Only A and B exist and they take turns in the clip, so two equal neighbours mean that a
        // cue was doubled, lost or swapped, which the counts alone could miss.
        for (size_t i = 1; i < r.heard.size(); ++i)
            EXPECT_NE(r.heard[i], r.heard[i - 1]) << "out of order at " << i;
    }
}

// A's key lies at 0.5 s and the trigger comes at 0.25 s. If A's events still counted during the
// 0.6 s fade, its key would come up 0.25 s into it.
TEST_F(Events, AStateBeingFadedOutFiresNothingMore) {
    ctl->AddTrigger("go");
    auto a = HoldClip("A", 0);
    a->Event(0.5f, "A");
    auto b = HoldClip("B", 1);
    b->Event(0.1f, "B");
    ctl->AddState("A", a);
    ctl->AddState("B", b);
    ctl->AddTransition("A", "B").When("go").Fade(0.6f);
    MakeRig();
    w.Step(15);
    anim->SetTrigger("go");
    // One second is enough for B's key at 0.1 s, for the whole fade and for the moment at which
    // A's key would have been due.
    w.Step(60);
    EXPECT_EQ(rec->heard, (Strings{"B"}));
}

// Both keys lie within the single 1/3 s frame. The handler of the first calls Play while the
// animator is still handing out events, and the second, which belongs to the state just left, has
// to be dropped.
TEST_F(Events, AnEventThatChangesTheStateEndsThePass) {
    auto a = HoldClip("A", 0);
    a->Event(0.1f, "A").Event(0.2f, "B");
    ctl->AddState("A", a);
    ctl->AddState("Other", HoldClip("Other", 3));
    MakeRig();
    rec->onHeard = [&](const std::string& what) {
        if (what == "A") anim->Play("Other");
    };
    w.Step(1, 1.0 / 3);
    EXPECT_EQ(rec->heard, (Strings{"A"}));
    EXPECT_TRUE(anim->IsInState("Other"));
    // The pose already comes from the new state at the end of the same frame, not one frame later.
    EXPECT_FLOAT_EQ(ArmY(), 3.f);
}

// Two animators share one controller and get the same slow frame. One handler switches off its own
// object and the other adds an object to the scene, both while the frame is still being worked
// through.
TEST_F(Events, HandlersMayHideTheirRigOrSpawnAnotherMidFrame) {
    auto clip = HoldClip("Swing", 1, 0, 0.5f, true);
    clip->Event(0.1f, "A").Event(0.2f, "B");
    ctl->AddState("Swing", clip);
    MakeRig();
    GameObject& other = w.Create("Other");
    Recorder& otherEars = other.AddComponent<Recorder>();
    other.AddComponent<Animator>(ctl);
    GameObject* spawned = nullptr;
    rec->onHeard = [&](const std::string& what) {
        if (what == "A") rig->SetActive(false);  // B of the same pass must not follow
    };
    otherEars.onHeard = [&](const std::string& what) {
        // Without the check on spawned, a later A, one loop on, would make yet another copy.
        if (what != "A" || spawned) return;
        spawned = &w.scene().Instantiate(other);
        spawned->GetComponent<Recorder>()->heard.clear();  // a copy starts with what its original had heard
    };
    w.Step(1, 1.0 / 3);
    EXPECT_EQ(rec->heard, (Strings{"A"}));
    EXPECT_EQ(otherEars.heard, (Strings{"A", "B"}));
    ASSERT_NE(spawned, nullptr);
    EXPECT_TRUE(spawned->GetComponent<Recorder>()->heard.empty());  // it joins from the next frame
    // Nine frames are 0.15 s, so the copy passes A at 0.1 but not B at 0.2. This shows that it
    // started from the beginning of the clip.
    w.Step(9);
    EXPECT_EQ(spawned->GetComponent<Recorder>()->heard, (Strings{"A"}));
    EXPECT_EQ(rec->heard, (Strings{"A"}));
}

TEST_F(Events, AnEventNobodyTakesIsReportedOnce) {
    auto clip = HoldClip("Walk", 0, 0, 0.5f, true);
    clip->Event(0.1f, "Footstep");
    ctl->AddState("Walk", clip);
    MakeRig();
    // Two seconds are four loops, so the event comes up four times, at 0.1, 0.6, 1.1 and 1.6 s,
    // yet leaves one line in the log.
    w.Step(120);
    EXPECT_EQ(Log::Count("'Rig': no behaviour takes animation event 'Footstep'"), 1);
}

TEST_F(Events, APropertyTrackSwitchesTheLimbOnlyDuringTheSwing) {
    auto punch = HoldClip("Punch", 0, 0, 0.5f);
    punch->Toggle<Fist>(kArm, {{0.2f, true}, {0.3f, false}});
    punch->Event(0.2f, "A");
    ctl->AddState("Idle", HoldClip("Idle", 0));
    ctl->AddState("Punch", punch);
    MakeRig();
    bool onWhenHeard = false;
    // Reads the switch from inside the handler, since after the step it would be too late to tell
    // which of the two came first.
    rec->onHeard = [&](const std::string&) { onWhenHeard = fist->enabled(); };

    struct Check {
        int frames;
        bool on;
    };
    anim->Play("Punch");
    // The frame counts add up within one run of the clip: 0.1 s, 0.25 s, 0.28 s, 0.35 s and 0.55
    // s. The on span is 0.2 to 0.3 s, and the last check lies past the clip's end at 0.5 s.
    for (Check c : {Check{6, false}, Check{9, true}, Check{2, true}, Check{4, false}, Check{12, false}}) {
        w.Step(c.frames);
        EXPECT_EQ(fist->enabled(), c.on) << "at " << anim->normalizedTime() * 0.5f << " s";
    }
    EXPECT_TRUE(onWhenHeard);  // the switch comes before an event at the same time

    // Played again: on again. Cut short mid-swing: off at once, as the clip would leave it.
    anim->Play("Punch");
    w.Step(15);
    EXPECT_TRUE(fist->enabled());
    // No step follows before the check, so Play itself has to undo the switch. Idle has no track
    // for it that could do so later.
    anim->Play("Idle");
    EXPECT_FALSE(fist->enabled());

    // One slow frame over the whole swing leaves it off.
    anim->Play("Punch");
    w.Step(1, 1.0 / 3);
    EXPECT_FALSE(fist->enabled());
}

}  // namespace
}  // namespace sq::test
