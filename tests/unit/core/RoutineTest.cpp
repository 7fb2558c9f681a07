// Routines and delayed calls: scaled time, pause, cancellation, and ending with their object or scene.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

// Drives routines and named delayed calls frame by frame and checks on which frame each one runs.
// Timer supplies both: its coroutines and exposed operations write frame numbers, counts or sums
// into fields that the tests read after stepping the world. A step lasts a sixtieth of a second,
// so delays turn into exact frame counts. A started routine runs at once up to its first wait,
// which is why some expected results include work done before any further step.
class Timer : public Behaviour {
public:
    std::vector<uint64_t> ticks;  // frames at which something ran
    std::vector<uint64_t> called;
    int steps = 0;

    Timer() {
        // Invoke and SendMessage find operations by these strings; a method that is not exposed
        // cannot be reached by name.
        Expose("Ping", &Timer::Ping);
        Expose("Add", &Timer::Add);
    }
    void Ping() { called.push_back(Time::frameCount()); }
    void Add(float v) { sum += v; }
    float sum = 0;

    Routine WaitThenTick(float seconds) {
        co_await Wait(seconds);
        ticks.push_back(Time::frameCount());
    }
    Routine Forever() {
        // It never finishes by itself, so when steps stops growing, something from outside has
        // ended it.
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
    Routine Inner() {
        // The hundreds mark the place and the rest the frame: 101 is Inner starting on frame 1,
        // 231 Inner ending on frame 31. This reads clearly only for frames below 100.
        ticks.push_back(100 + Time::frameCount());
        co_await Wait(0.5f);
        ticks.push_back(200 + Time::frameCount());
    }
    Routine Outer() {
        // Outer resumes in the same frame in which Inner ends, hence 231 followed by 331.
        co_await Inner();
        ticks.push_back(300 + Time::frameCount());
    }
};

Timer& MakeTimer(test::TestWorld& w, const char* name = "t") {
    return w.Create(name).AddComponent<Timer>();
}

TEST(Routine, WaitResumesOnFirstFrameAtOrAfterItsTime) {
    test::TestWorld w;
    Timer& t = MakeTimer(w);
    w.Step();  // frame 1, time 1/60
    t.StartRoutine(t.WaitThenTick(1.0f));
    w.Step(59);
    EXPECT_TRUE(t.ticks.empty());
    w.Step();  // frame 61: exactly one second after the start
    EXPECT_EQ(t.ticks, std::vector<uint64_t>{61});
}

TEST(Routine, TimeScaleZeroFreezesRoutinesAndDelayedCalls) {
    test::TestWorld w;
    Timer& t = MakeTimer(w);
    w.Step();
    t.StartRoutine(t.WaitThenTick(0.5f));
    t.Invoke("Ping", 0.5f);
    // Half a second needs 30 frames: 15 pass here, the pause adds none, and 14 more make 29, so
    // nothing may run until one further step.
    w.Step(15);  // a quarter second
    Time::SetTimeScale(0);
    w.Step(600);  // ten paused seconds
    EXPECT_TRUE(t.ticks.empty());
    EXPECT_TRUE(t.called.empty());
    Time::SetTimeScale(1);
    w.Step(14);
    EXPECT_TRUE(t.ticks.empty());
    w.Step();
    EXPECT_EQ(t.ticks.size(), 1u);
    EXPECT_EQ(t.called.size(), 1u);
    EXPECT_EQ(t.ticks[0], t.called[0]);
}

TEST(Routine, AwaitedRoutineRunsAsAStep) {
    test::TestWorld w;
    Timer& t = MakeTimer(w);
    w.Step();
    t.StartRoutine(t.Outer());
    EXPECT_EQ(t.ticks, std::vector<uint64_t>{101});  // the inner one ran at once up to its wait
    w.Step(30);
    EXPECT_EQ(t.ticks, (std::vector<uint64_t>{101, 231, 331}));
}

TEST(Routine, EndsWhenStoppedDeactivatedDestroyedOrSceneReplaced) {
    struct Case {
        const char* what;
        std::function<void(test::TestWorld&, Timer&)> end;
    };
    const Case cases[] = {
        {"StopAllRoutines", [](test::TestWorld&, Timer& t) { t.StopAllRoutines(); }},
        {"deactivated", [](test::TestWorld&, Timer& t) { t.gameObject().SetActive(false); }},
        {"destroyed", [](test::TestWorld& w, Timer& t) { w.scene().Destroy(t.gameObject()); }},
        {"scene replaced", [](test::TestWorld&, Timer&) { SceneManager::LoadScene("Other"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld w;
        Timer& t = MakeTimer(w);
        // Some endings free the timer, after which t must not be touched; the Ref tells whether
        // steps can still be read.
        Ref<Timer> ref(t);
        t.StartRoutine(t.Forever());
        w.Step(3);
        int before = t.steps;
        c.end(w, t);
        w.Step(5);
        if (ref) {
            EXPECT_EQ(ref->steps, before);
        }
        // This also covers the cases where the timer is gone: no routine may stay queued for a
        // dead owner.
        EXPECT_EQ(w.scene().routineCount(), 0u);
    }
}

TEST(Routine, DisablingTheBehaviourDoesNotStopItsRoutines) {
    test::TestWorld w;
    Timer& t = MakeTimer(w);
    t.StartRoutine(t.Forever());
    t.SetEnabled(false);
    w.Step(3);
    // One pass at the start plus one in each of three frames.
    EXPECT_EQ(t.steps, 4);
}

TEST(Invoke, CancelInvokeCancelsEveryPendingCallOfThatName) {
    test::TestWorld w;
    Timer& t = MakeTimer(w);
    t.Invoke("Ping", 0.1f);
    t.Invoke("Ping", 0.2f);
    t.Invoke("Ping", 0.3f);
    EXPECT_TRUE(t.IsInvoking("Ping"));
    // 7 frames are about 0.117 s, past the first delay and short of the second.
    w.Step(7);
    EXPECT_EQ(t.called.size(), 1u);
    t.CancelInvoke("Ping");
    EXPECT_FALSE(t.IsInvoking("Ping"));
    w.Step(60);
    EXPECT_EQ(t.called.size(), 1u);
}

TEST(Invoke, SurvivesDeactivationEndsWithTheObject) {
    test::TestWorld w;
    Timer& t = MakeTimer(w);
    t.Invoke("Ping", 0.1f);
    // Unlike a routine, a pending call outlives deactivation.
    t.gameObject().SetActive(false);
    w.Step(10);
    EXPECT_EQ(t.called.size(), 1u);

    Timer& u = MakeTimer(w, "u");
    u.Invoke("Ping", 0.1f);
    w.scene().Destroy(u.gameObject());
    w.Step(10);  // the call must not reach the freed object (the sanitizer build would shout)
    SUCCEED();
}

TEST(Invoke, UnknownOperationIsAnErrorAndNothingIsQueued) {
    test::TestWorld w;
    Timer& t = MakeTimer(w);
    // The name is checked when the call is queued, so the error is there before any frame passes.
    t.Invoke("NoSuchThing", 0.1f);
    EXPECT_TRUE(Log::Contains("NoSuchThing"));
    EXPECT_FALSE(t.IsInvoking("NoSuchThing"));
}

TEST(Message, SendMessageReachesExposedOperationsWithTheirValue) {
    test::TestWorld w;
    Timer& t = MakeTimer(w);
    EXPECT_EQ(t.gameObject().SendMessage("Add", 2.5f), 1);
    // An integer is accepted where the operation takes a float: 2.5 + 1 gives 3.5.
    EXPECT_EQ(t.gameObject().SendMessage("Add", 1), 1);
    EXPECT_FLOAT_EQ(t.sum, 3.5f);
    EXPECT_EQ(t.gameObject().SendMessage("Missing"), 0);
    t.gameObject().SendMessage("Add");  // no value: an error, not a crash
    EXPECT_TRUE(Log::Contains("Add"));
    // The call without a value must not have run Add at all.
    EXPECT_FLOAT_EQ(t.sum, 3.5f);
}

}  // namespace
}  // namespace sq
