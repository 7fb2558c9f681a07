// The order of one frame, as a table of what a recording behaviour sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

std::vector<std::string> g_log;

class Recorder : public Behaviour {
public:
    std::string tagName = "r";
    std::function<void(Recorder&)> onUpdate;
    void Awake() override { g_log.push_back(tagName + ".Awake@" + std::to_string(Time::frameCount())); }
    void OnEnable() override { g_log.push_back(tagName + ".OnEnable@" + std::to_string(Time::frameCount())); }
    void Start() override { g_log.push_back(tagName + ".Start@" + std::to_string(Time::frameCount())); }
    void Update() override {
        g_log.push_back(tagName + ".Update@" + std::to_string(Time::frameCount()));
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
    void SetUp() override { g_log.clear(); }
};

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
    Ref<GameObject> victim;
    bool seenDuringFrame = false;
    test::TestWorld w([&](Scene& s) {
        auto& v = s.CreateGameObject("victim");
        v.AddComponent<Recorder>().tagName = "v";
        victim = v;
        auto& killer = s.CreateGameObject("killer").AddComponent<Recorder>();
        killer.tagName = "k";
        killer.onUpdate = [&](Recorder& self) {
            if (Time::frameCount() != 2) return;
            self.scene().Destroy(*victim);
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

TEST_F(FrameOrder, SceneLoadAtEndOfFrameKeepsStatics) {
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

}  // namespace
}  // namespace sq
