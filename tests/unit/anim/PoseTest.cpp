// Poses: sampling between keys, cross-fades, freezing, and rigs that were copied or rebuilt.
#include "AnimFixture.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace sq::test {
namespace {

using Poses = AnimFixture;

// Every case builds its own rig and plays the same one-second clip for a set number of frames, so
// the clip time is frames / 60. Frame 30 is 0.5 s, which is (0.5 - 0.2) / 0.6 = half of the way
// between the keys: height 1, turn 45.
TEST_F(Poses, SampledAtAndBetweenKeys) {
    struct Case {
        const char* name;
        Interpolation interpolation;
        int frames;  // of 1/60 s
        float y, turn;
    };
    // Keys: y 0 → 2 and a quarter turn over 0.2 … 0.8 s of a 1 s clip.
    const Case cases[] = {
        {"before the first key it holds", Interpolation::Linear, 6, 0.f, 0.f},
        {"at a key", Interpolation::Linear, 12, 0.f, 0.f},
        {"halfway between keys", Interpolation::Linear, 30, 1.f, 45.f},
        {"a quarter of the way", Interpolation::Linear, 21, 0.5f, 22.5f},
        {"a quarter of the way, eased", Interpolation::Smooth, 21, 2 * 0.15625f, 90 * 0.15625f},
        {"at the last key", Interpolation::Linear, 48, 2.f, 90.f},
        {"after the last key it holds", Interpolation::Linear, 57, 2.f, 90.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        auto clip = std::make_shared<AnimationClip>("Raise", 1.f);
        PoseTrack& t = clip->Track("ArmR");
        t.Position(0.2f, {0, 0, 0}).Position(0.8f, {0, 2, 0}).Euler(0.2f, {0, 0, 0}).Euler(0.8f, {0, 90, 0});
        // The interpolation belongs to the track, not to a key, so the one setting eases both the
        // position and the rotation.
        t.interpolation = c.interpolation;
        auto controller = std::make_shared<AnimatorController>("Raise");
        controller->AddState("Raise", clip);
        GameObject& o = world.Create("Rig");
        Transform& a = world.Create("ArmR", &o.transform()).transform();
        o.AddComponent<Animator>(controller);
        // The first step already counts as a full frame of playing. Starting one frame late would
        // put the halfway case about 0.056 too low, far outside the tolerance.
        world.Step(c.frames);
        EXPECT_NEAR(a.localPosition().y, c.y, 1e-4);
        EXPECT_NEAR(math::Angle(a.localRotation(), Quat(1, 0, 0, 0)), c.turn, 1e-2);
    }
}

// Raise drives only height as far as the check goes, and Spin has no position key at all. After
// the switch the height must return to the 0.5 the arm had when the animator was added, not stay
// at the 2 that Raise left behind.
TEST_F(Poses, ChannelsTheClipDoesNotDriveGoBackToRest) {
    auto raise = HoldClip("Raise", 2);
    auto spin = std::make_shared<AnimationClip>("Spin", 1.f);
    spin->Track(kArm).Euler(0, {0, 90, 0});
    ctl->AddState("Raise", raise);
    ctl->AddState("Spin", spin);
    MakeRig({0, 0.5f, 0});
    w.Step();
    EXPECT_FLOAT_EQ(ArmY(), 2.f);
    // Play switches without a fade, so a single step is enough to see Spin's pose in full.
    anim->Play("Spin");
    w.Step();
    EXPECT_FLOAT_EQ(ArmY(), 0.5f);
    EXPECT_NEAR(ArmTurn(), 90.f, 1e-2);
}

TEST_F(Poses, ACrossFadeBlendsTheTwoStates) {
    ctl->AddTrigger("go");
    ctl->AddState("Low", HoldClip("Low", 0, 0));
    ctl->AddState("High", HoldClip("High", 2, 90));
    ctl->AddTransition("Low", "High").When("go").Fade(0.5f);
    MakeRig();
    w.Step(5);
    // The fade begins in the very step that takes the trigger. The 15 frames after it are
    // therefore exactly half of the 0.5 s fade, giving height 1 between 0 and 2, and 45 degrees
    // between 0 and 90.
    anim->SetTrigger("go");
    w.Step(15);  // 0.25 s into the fade
    EXPECT_TRUE(anim->isInTransition());
    // While a fade runs, the state being entered already counts as the current one.
    EXPECT_TRUE(anim->IsInState("High"));
    EXPECT_NEAR(ArmY(), 1.f, 1e-4);
    EXPECT_NEAR(ArmTurn(), 45.f, 1e-2);
    // That makes 31 frames since the trigger, one more than the 30 the fade lasts, so rounding in
    // the summed frame times cannot leave it unfinished.
    w.Step(16);
    EXPECT_FALSE(anim->isInTransition());
    EXPECT_FLOAT_EQ(ArmY(), 2.f);
}

TEST_F(Poses, OnlyAnInterruptingTransitionCutsAFadeShort) {
    struct Case {
        bool interrupts;
        const char* stateAfter;
        float yAfter;
    };
    // Low (0) fades to High (2) over 0.5 s; a quarter second in, Hit (4) is called for, with a 0.5 s fade.
    for (Case c : {Case{true, "Hit", 2.5f}, Case{false, "High", 2.f}}) {
        SCOPED_TRACE(c.interrupts);
        TestWorld world;
        auto controller = std::make_shared<AnimatorController>("Fade");
        controller->AddTrigger("go");
        // A bool stays set until someone clears it, so the call for Hit is still standing when a
        // fade that may not be interrupted has ended.
        controller->AddBool("hit");
        controller->AddState("Low", HoldClip("Low", 0));
        controller->AddState("High", HoldClip("High", 2));
        controller->AddState("Hit", HoldClip("Hit", 4));
        controller->AddTransition("Low", "High").When("go").Fade(0.5f);
        // With interruption the fade to Hit starts from the blended height 1, and 15 of its 30
        // frames later the arm is at 1 + (4 - 1) / 2 = 2.5.
        controller->AddAnyStateTransition("Hit").When("hit").Fade(0.5f).Interrupts(c.interrupts);
        GameObject& o = world.Create("Rig");
        Transform& a = world.Create("ArmR", &world.Create("Body", &o.transform()).transform()).transform();
        Animator& anim = o.AddComponent<Animator>(controller);
        anim.SetTrigger("go");
        world.Step(15);
        anim.SetBool("hit", true);
        world.Step(15);
        // Interrupted: from the pose of the moment (1) halfway to Hit. Not: High's fade ran to its end.
        EXPECT_EQ(anim.currentStateName(), c.stateAfter);
        EXPECT_NEAR(a.localPosition().y, c.yAfter, 1e-3);
        // Forty frames cover the slower case too: there Hit's whole 30-frame fade is still to
        // come.
        world.Step(40);
        EXPECT_TRUE(anim.IsInState("Hit"));
        EXPECT_FLOAT_EQ(a.localPosition().y, 4.f);
    }
}

TEST_F(Poses, FrozenAnimatorsHoldThePoseAndFireNothing) {
    struct Case {
        const char* name;
        // Called with true to freeze and with false to undo it, so each way of freezing also has
        // to resume properly.
        std::function<void(GameObject&, Animator&, bool frozen)> freeze;
    };
    const Case cases[] = {
        {"time scale 0", [](GameObject&, Animator&, bool f) { Time::SetTimeScale(f ? 0.f : 1.f); }},
        {"animator disabled", [](GameObject&, Animator& a, bool f) { a.SetEnabled(!f); }},
        {"object inactive", [](GameObject& o, Animator&, bool f) { o.SetActive(!f); }},
        {"animator speed 0", [](GameObject&, Animator& a, bool f) { a.SetSpeed(f ? 0.f : 1.f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        auto controller = std::make_shared<AnimatorController>("Freeze");
        controller->AddTrigger("go");
        auto clip = std::make_shared<AnimationClip>("Rise", 1.f, true);
        // The height rises by 1 per second, so it reads directly as the seconds played.
        clip->Track("ArmR").Position(0, {0, 0, 0}).Position(1, {0, 1, 0});
        // The event lies between the freeze at 0.4 s and the end of the test at 0.6 s. It is heard
        // once only if the clock stops and then goes on from the same place.
        clip->Event(0.5f, "A");
        controller->AddState("Rise", clip);
        controller->AddState("Other", HoldClip("Other", 5));
        controller->AddTransition("Rise", "Other").When("go");
        GameObject& o = world.Create("Rig");
        Transform& a = world.Create("ArmR", &o.transform()).transform();
        Recorder& r = o.AddComponent<Recorder>();
        Animator& anim = o.AddComponent<Animator>(controller);
        world.Step(24);  // 0.4 s
        const float y = a.localPosition().y;
        const float t = anim.normalizedTime();
        c.freeze(o, anim, true);
        // Set while frozen, the trigger must not start the transition to Other, whose height of 5
        // would show at once.
        anim.SetTrigger("go");
        // A full second, long enough to pass the event and loop the clip if time were still
        // running.
        world.Step(60);
        // Compared exactly, because a held pose must not drift at all.
        EXPECT_EQ(a.localPosition().y, y);
        EXPECT_EQ(anim.normalizedTime(), t);
        EXPECT_TRUE(anim.IsInState("Rise"));
        EXPECT_TRUE(r.heard.empty());
        // This also puts the time scale back to 1; it is static on Time, not part of this rig.
        c.freeze(o, anim, false);
        // Without this the trigger could still be waiting, and the first step after the thaw would
        // leave Rise.
        anim.ResetTrigger("go");
        world.Step(12);  // 0.6 s of playing in all
        EXPECT_EQ(r.heard, (std::vector<std::string>{"A"}));
        EXPECT_NEAR(a.localPosition().y, 0.6f, 1e-4);
    }
}

TEST_F(Poses, AnInstantiatedRigAnimatesItsOwnChildren) {
    for (bool templateActive : {true, false}) {
        SCOPED_TRACE(templateActive ? "copied from a rig in play" : "copied from an inactive template");
        TestWorld world;
        auto controller = std::make_shared<AnimatorController>("Copy");
        auto clip = HoldClip("Low", 0);
        clip->Event(0.1f, "A");
        controller->AddState("Low", clip);
        controller->AddState("High", HoldClip("High", 2));
        GameObject& original = world.Create("Enemy");
        Transform& originalArm =
            world.Create("ArmR", &world.Create("Body", &original.transform()).transform()).transform();
        // A height no clip uses: an arm still at -1 was never posed, while Low would have brought
        // it to 0.
        originalArm.SetLocalPosition({0, -1, 0});
        Recorder& originalEars = original.AddComponent<Recorder>();
        original.AddComponent<Animator>(controller);
        original.SetActive(templateActive);
        // Only 0.05 s, so the original has not reached its event at 0.1 s when it is copied. The
        // ten later steps take it to about 0.22 s, past the event.
        world.Step(3);

        GameObject& copy = world.scene().Instantiate(original);
        // A copy of the inactive template has to be switched on before it can animate.
        copy.SetActive(true);
        Transform* copyArm = copy.transform().Find(kArm);
        ASSERT_NE(copyArm, &originalArm);
        // Done before the copy's first step, so the copy does not play Low up to its event.
        copy.GetComponent<Animator>()->Play("High");
        world.Step(10);
        EXPECT_FLOAT_EQ(copyArm->localPosition().y, 2.f);
        EXPECT_FLOAT_EQ(originalArm.localPosition().y, templateActive ? 0.f : -1.f);
        EXPECT_EQ(originalEars.heard.size(), templateActive ? 1u : 0u);  // its own event only
        EXPECT_TRUE(copy.GetComponent<Recorder>()->heard.empty());       // High has no event
    }
}

TEST_F(Poses, ChildrenMadeLaterOrReplacedAreFound) {
    ctl->AddState("High", HoldClip("High", 2));
    rig = &w.Create("Rig");
    anim = &rig->AddComponent<Animator>(ctl);  // before its parts exist
    GameObject& body = w.Create("Body", &rig->transform());
    Transform& first = w.Create("ArmR", &body.transform()).transform();
    w.Step();
    EXPECT_FLOAT_EQ(first.localPosition().y, 2.f);

    w.scene().Destroy(first.gameObject());
    // Gives the animator a frame with the arm gone, so the replacement has to be found by a new
    // search.
    w.Step();
    Transform& second = w.Create("ArmR", &body.transform()).transform();
    w.Step(31);  // a missing child is looked for twice a second
    EXPECT_FLOAT_EQ(second.localPosition().y, 2.f);
    // A part that is made late or replaced in time must not be reported as missing.
    EXPECT_FALSE(Log::Contains("no such child"));
}

TEST_F(Poses, AMovedChildIsLetGoOnTheNextFrame) {
    // The path names the first ArmR under Body; the clip holds it at 2.
    ctl->AddState("High", HoldClip("High", 2));
    MakeRig();
    Transform& body = *rig->transform().Find("Body");
    // It has the same path as the first arm but comes later among Body's children, so it stays
    // unposed until the first one leaves.
    Transform& spare = w.Create("ArmR", &body).transform();
    w.Step(2);
    ASSERT_FLOAT_EQ(ArmY(), 2.f);
    ASSERT_FLOAT_EQ(spare.localPosition().y, 0.f);

    arm->SetParent(&rig->transform());
    // Set after the move to give a known local height. If the animator still held this arm, the
    // next step would write 2 over it.
    arm->SetLocalPosition({0, -1, 0});
    w.Step();  // well inside the half second after which missing children are looked for again
    EXPECT_FLOAT_EQ(ArmY(), -1.f);
    EXPECT_FLOAT_EQ(spare.localPosition().y, 2.f);
}

TEST_F(Poses, AChildThatLeftWithItsParentIsStillPosedUntilItMoves) {
    ctl->AddState("High", HoldClip("High", 2));
    MakeRig();
    Transform& body = *rig->transform().Find("Body");
    GameObject& elsewhere = w.Create("Elsewhere");
    w.Step(2);
    body.SetParent(&elsewhere.transform());  // the arm keeps its parent, so it stays posed
    // Moves the arm off the clip's height, so finding it at 2 again proves that the animator wrote
    // to it in this step.
    arm->SetLocalPosition({0, -1, 0});
    w.Step();
    EXPECT_FLOAT_EQ(ArmY(), 2.f);
    arm->SetParent(&elsewhere.transform());  // now it has moved, away from anything the rig can see
    arm->SetLocalPosition({0, -1, 0});
    w.Step();
    // Once let go, the arm keeps the height it was given; it is neither posed nor put back to its
    // rest height of 0.
    EXPECT_FLOAT_EQ(ArmY(), -1.f);
}

}  // namespace
}  // namespace sq::test
