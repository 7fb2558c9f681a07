// The order of one frame, as a table of what a recording behaviour sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/MeshShapes.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/physics/BoxCollider.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

// Shared by all recorders, so the entries of different objects stand in the order in which they
// happened.
std::vector<std::string> g_log;

// Writes each hook it receives as name.Hook@frame. The name is read when the hook runs, so
// renaming a recorder changes only its later entries; one that wakes before it is named logs the
// default "r".
class Recorder : public Behaviour {
public:
    std::string tagName = "r";
    std::function<void(Recorder&)> onUpdate;
    void Awake() override { g_log.push_back(tagName + ".Awake@" + std::to_string(Time::frameCount())); }
    void OnEnable() override { g_log.push_back(tagName + ".OnEnable@" + std::to_string(Time::frameCount())); }
    void Start() override { g_log.push_back(tagName + ".Start@" + std::to_string(Time::frameCount())); }
    void Update() override {
        g_log.push_back(tagName + ".Update@" + std::to_string(Time::frameCount()));
        // Runs after the entry is written, so whatever the callback sets off is logged behind this
        // Update.
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override {
        g_log.push_back(tagName + ".OnDisable@" + std::to_string(Time::frameCount()));
    }
    void OnDestroy() override {
        g_log.push_back(tagName + ".OnDestroy@" + std::to_string(Time::frameCount()));
    }
};

class FrameOrder : public ::testing::Test {
protected:
    // The log is a global and would otherwise carry entries over from the test before.
    void SetUp() override { g_log.clear(); }
};

// While the world is being built, Awake and OnEnable wait until the build function has returned,
// and both carry frame 0. Start waits for the first step, which is frame 1.
TEST_F(FrameOrder, AwakeWhenBuiltStartBeforeFirstUpdate) {
    test::TestWorld w([](Scene& s) {
        auto& r = s.CreateGameObject("a").AddComponent<Recorder>();
        r.tagName = "a";  // set after AddComponent: Awake must still see it
    });
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake@0", "a.OnEnable@0"}));
    w.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake@0", "a.OnEnable@0", "a.Start@1", "a.Update@1"}));
}

TEST_F(FrameOrder, ObjectMadeDuringUpdateStartsNextFrame) {
    test::TestWorld w([](Scene& s) {
        auto& r = s.CreateGameObject("a").AddComponent<Recorder>();
        r.tagName = "a";
        r.onUpdate = [](Recorder& self) {
            // Without this check another b would be made in every frame.
            if (Time::frameCount() != 1) return;
            auto& b = self.scene().CreateGameObject("b").AddComponent<Recorder>();
            b.tagName = "b";
        };
    });
    w.Step(2);
    // b is named after its Awake and OnEnable ran, so those show the default name. Its Start comes at the
    // next frame's start step, before anyone's Update.
    std::vector<std::string> want{"a.Awake@0",    "a.OnEnable@0", "a.Start@1",  "a.Update@1", "r.Awake@1",
                                  "r.OnEnable@1", "b.Start@2",    "a.Update@2", "b.Update@2"};
    EXPECT_EQ(g_log, want);
}

TEST_F(FrameOrder, DestroyTakesEffectAtEndOfFrame) {
    // Declared before the world, as seenDuringFrame is, so both outlive the callback that refers
    // to them.
    Ref<GameObject> victim;
    bool seenDuringFrame = false;
    test::TestWorld w([&](Scene& s) {
        auto& v = s.CreateGameObject("victim");
        v.AddComponent<Recorder>().tagName = "v";
        victim = v;
        auto& killer = s.CreateGameObject("killer").AddComponent<Recorder>();
        killer.tagName = "k";
        killer.onUpdate = [&](Recorder& self) {
            // Frame 2, so the victim has had an ordinary frame before it is destroyed.
            if (Time::frameCount() != 2) return;
            self.scene().Destroy(*victim);
            // Right after Destroy the object can still be found and the Ref still holds. Only
            // after the frame's end is the Ref empty, with OnDisable and OnDestroy both logged in
            // frame 2.
            seenDuringFrame = self.scene().Find("victim") != nullptr && static_cast<bool>(victim);
        };
    });
    w.Step(2);
    EXPECT_TRUE(seenDuringFrame);
    EXPECT_FALSE(victim);
    EXPECT_EQ(w.scene().Find("victim"), nullptr);
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "v.OnDisable@2"), g_log.end());
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "v.OnDestroy@2"), g_log.end());
    w.Step();
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "v.Update@3"), 0);
}

struct Counter {
    static inline int loads = 0;  // a static survives every scene load
};

// The world takes two build functions, one for the first scene and one for the scene that
// LoadScene brings in. The frame count runs on across the load, so the new scene's recorder starts
// at frame 2.
TEST_F(FrameOrder, SceneLoadAtEndOfFrameKeepsStatics) {
    // Since a static outlives a scene, it may also hold a value from an earlier run, so it is set
    // back here.
    Counter::loads = 0;
    test::TestWorld w(
        [](Scene& s) {
            auto& r = s.CreateGameObject("first").AddComponent<Recorder>();
            r.tagName = "first";
            r.onUpdate = [](Recorder&) {
                if (Time::frameCount() == 1) {
                    ++Counter::loads;
                    SceneManager::LoadScene("Other");
                }
            };
        },
        [](Scene& s) { s.CreateGameObject("second").AddComponent<Recorder>().tagName = "second"; });
    w.Step();
    // The load waited for the end of the frame: the old scene finished its frame first.
    EXPECT_EQ(w.scene().name(), "Other");
    EXPECT_EQ(Counter::loads, 1);
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "first.Update@1"), g_log.end());
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "first.OnDestroy@1"), g_log.end());
    w.Step();
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "second.Start@2"), g_log.end());
}

// SetActive acts at once. Called between two steps it is logged under the frame just finished, so
// switching off after frame 1 gives OnDisable@1. Frame 2 has no Update, and switching on again
// brings OnEnable but no second Awake or Start.
TEST_F(FrameOrder, DeactivatedObjectGetsNoUpdateAndReenableCallsOnEnable) {
    test::TestWorld w([](Scene& s) { s.CreateGameObject("a").AddComponent<Recorder>().tagName = "a"; });
    GameObject& a = *w.scene().Find("a");
    w.Step();
    a.SetActive(false);
    w.Step();
    a.SetActive(true);
    w.Step();
    std::vector<std::string> want{"a.Awake@0",     "a.OnEnable@0", "a.Start@1", "a.Update@1",
                                  "a.OnDisable@1", "a.OnEnable@2", "a.Update@3"};
    EXPECT_EQ(g_log, want);
}

// A copy of an inactive object is inactive too, so Instantiate logs nothing. Activating the copy
// runs Awake and OnEnable on the spot, at frame 0 as no step was taken. The entries say "t", so
// the copy took over the recorder's fields, and the template itself stays asleep.
TEST_F(FrameOrder, InactiveTemplateAwakesOnlyWhenActivated) {
    test::TestWorld w([](Scene& s) {
        auto& t = s.CreateGameObject("template");
        t.AddComponent<Recorder>().tagName = "t";
        t.SetActive(false);
    });
    EXPECT_TRUE(g_log.empty());
    GameObject* t = nullptr;
    for (auto* o : w.scene().roots())
        if (o->name == "template") t = o;
    ASSERT_NE(t, nullptr);
    GameObject& copy = w.scene().Instantiate(*t, Vec3(1, 2, 3));
    EXPECT_TRUE(g_log.empty());
    copy.SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"t.Awake@0", "t.OnEnable@0"}));
    EXPECT_EQ(copy.name, "template(Clone)");
    EXPECT_EQ(copy.transform().position(), Vec3(1, 2, 3));
}

// Every step of one frame, seen by behaviours that log what reaches them. Frames are one physics step long,
// so each frame has exactly one FixedUpdate; the looping clip is one frame long, so its event fires every
// frame.
std::vector<std::string> g_steps;  // "frame what"
constexpr int kWatched = 3;        // the agent is under way by then

// Puts the frame number in front, so that the test can pick out one frame's entries afterwards.
void Note(const std::string& what) {
    g_steps.push_back(std::to_string(Time::frameCount()) + " " + what);
}

// Sits on the watcher and logs every step that reaches it. In the frame before the watched one it
// sets up work that falls due in the next; in the watched frame it asks for a destruction and a
// scene load, which must wait for the frame's end.
class StepRecorder : public Behaviour {
public:
    Ref<GameObject> mover, victim, agent;
    Vec3 agentAtUpdate{};
    bool agentNoted = false;

    StepRecorder() {
        // Called and Beat are reached by name, one through Invoke and the other through the clip's
        // event, so they have to be registered under exactly these strings.
        Expose("Called", &StepRecorder::Called);
        Expose("Beat", &StepRecorder::Beat);
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnTriggerEnter(Collider&) override { Note("OnTriggerEnter"); }
    void Update() override {
        Note("Update");
        // NoteAgent compares against this position, so it has to be taken anew in each Update.
        agentAtUpdate = agent->transform().position();
        agentNoted = false;
        // All four fall due in frame 3: the new object's Start, the routine's second half, the
        // delayed call in spite of its delay of 0, and the trigger, which the next physics step
        // finds.
        if (Time::frameCount() == kWatched - 1) {
            scene().CreateGameObject("late").AddComponent<LateStarter>();
            StartRoutine(NextFrameThenNote());
            Invoke("Called", 0.f);
            mover->transform().SetPosition(Vec3(0, 0.5f, 0));  // into the zone
        }
        if (Time::frameCount() == kWatched) {
            scene().Destroy(*victim);
            SceneManager::LoadScene("Other");
        }
    }
    void LateUpdate() override {
        NoteAgent();
        Note("LateUpdate");
    }
    // Nobody destroys the watcher by itself, so its OnDestroy marks the unloading of the old
    // scene.
    void OnDestroy() override { Note("scene unloaded"); }

    class LateStarter : public Behaviour {
    public:
        void Start() override { Note("Start"); }
    };

private:
    void Called() { Note("delayed call"); }
    void Beat() {
        NoteAgent();
        Note("animation event");
    }
    // The first hook after Update to see the agent's object moved tells when the agent step ran.
    void NoteAgent() {
        // Logs at most once between two Updates, and nothing while the agent stands still.
        // LateUpdate and Beat both call this before writing their own entry, so the move is listed
        // ahead of the hook that noticed it.
        if (agentNoted || agent->transform().position() == agentAtUpdate) return;
        agentNoted = true;
        Note("agent moved");
    }
    // Runs up to co_await in the frame that starts it and writes its note in the following one.
    Routine NextFrameThenNote() {
        co_await NextFrame();
        Note("routine");
    }
};

class Victim : public Behaviour {
public:
    void OnDestroy() override { Note("destroyed"); }
};

// Part of the second scene, so its Awake shows when that scene is built: still in frame 3, after
// the old one is gone.
class Newcomer : public Behaviour {
public:
    void Awake() override { Note("loaded"); }
};

// Runs three frames, keeps the entries of the third and compares them with the full list. An extra
// entry fails the test just as a missing or misplaced one does.
TEST(FrameSteps, EveryStepOfAFrameInItsOrder) {
    g_steps.clear();
    test::TestWorld w(
        [](Scene& s) {
            s.CreateGameObject("Ground").AddComponent<NavMeshSource>(
                std::make_shared<const MeshData>(MeshShapes::Plane({40, 40})), NavArea::Walk);
            GameObject& zone = s.CreateGameObject("Zone");
            zone.transform().SetPosition(Vec3(0, 0.5f, 0));
            zone.AddComponent<BoxCollider>().isTrigger = true;

            GameObject& watcher = s.CreateGameObject("Watcher");
            // Ten units from the zone, so the trigger is not entered until the recorder moves the
            // watcher in frame 2.
            watcher.transform().SetPosition(Vec3(10, 0.5f, 0));
            watcher.AddComponent<BoxCollider>();
            auto& rec = watcher.AddComponent<StepRecorder>();
            rec.mover = watcher;
            auto clip = std::make_shared<AnimationClip>("Beat", Time::fixedDeltaTime, true);
            // Half way through the clip, so the event stays clear of the point where the clip
            // loops.
            clip->Event(Time::fixedDeltaTime / 2, "Beat");
            auto controller = std::make_shared<AnimatorController>("Beat");
            controller->AddState("Beat", clip);
            watcher.AddComponent<Animator>(controller);

            GameObject& victim = s.CreateGameObject("Victim");
            victim.AddComponent<Victim>();
            rec.victim = victim;
            GameObject& runner = s.CreateGameObject("Runner");
            runner.transform().SetPosition(Vec3(-10, 0, -10));
            runner.AddComponent<NavMeshAgent>();
            rec.agent = runner;
        },
        [](Scene& s) { s.CreateGameObject("Newcomer").AddComponent<Newcomer>(); });
    // The way is about 28 units long, which keeps the agent moving through the few frames of the
    // test.
    ASSERT_TRUE(w.scene().Find("Runner")->GetComponent<NavMeshAgent>()->SetDestination(Vec3(10, 0, 10)));
    w.engine().SetInputHook([] { Note("input"); });
    w.engine().SetRenderHook([](Scene&) { Note("render"); });

    w.Step(kWatched, Time::fixedDeltaTime);

    std::vector<std::string> watched;
    // The space belongs to the prefix: "3 " does not match an entry from frame 30.
    const std::string prefix = std::to_string(kWatched) + " ";
    for (const std::string& e : g_steps)
        if (e.starts_with(prefix)) watched.push_back(e.substr(prefix.size()));
    const std::vector<std::string> want = {
        "input",                                     // 1
        "FixedUpdate", "OnTriggerEnter",             // 2
        "Start",                                     // 3
        "Update",                                    // 4
        "routine",     "delayed call",               // 5
        "agent moved", "animation event",            // 6
        "LateUpdate",                                // 7
        "render",                                    // 8
        "destroyed",   "scene unloaded",  "loaded",  // 9
    };
    EXPECT_EQ(watched, want);
    EXPECT_EQ(w.scene().name(), "Other");
}

}  // namespace
}  // namespace sq
