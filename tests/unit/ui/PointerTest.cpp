// Pointer events from fingers and the mouse, routed to the interface.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "UiWorld.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace sq {
namespace {

using Seen = std::vector<std::string>;

TEST(Pointer, TopMostTargetWins) {
    test::UiWorld w;
    auto& below = w.AddProbe("Below", {0, 0}, {200, 200});
    auto& above = w.AddProbe("Above", {100, 100}, {200, 200});  // later sibling: drawn over Below
    // A second canvas made first but sorted higher covers both.
    GameObject& popup = w.Create("Popup");
    popup.AddComponent<Canvas>().sortOrder = 5;
    GameObject& cover = w.AddImage("Cover", {250, 250}, {100, 100}, &popup.transform());
    auto& coverProbe = cover.AddComponent<test::PointerProbe>();

    struct Case {
        Vec2 at;
        test::PointerProbe* expected;
    };
    // The point 150,150 lies in Below and Above, where the later sibling wins. 260,260 lies in
    // Above and Cover, where the canvas with the higher sortOrder wins. 280,120 is outside Cover,
    // so the upper canvas lets the press through where it has nothing to hit.
    const Case cases[] = {
        {{50, 50}, &below}, {{150, 150}, &above}, {{260, 260}, &coverProbe}, {{280, 120}, &above}};
    for (const Case& c : cases) {
        // The probes live through all rows and keep adding to their lists, so each row starts by
        // emptying them.
        for (auto* p : {&below, &above, &coverProbe}) p->seen.clear();
        // Press and release are both queued before the one Step, which must deliver them in order
        // and still make a click of them.
        w.PointerDown(0, c.at);
        w.PointerUp(0, c.at);
        w.Step();
        EXPECT_EQ(c.expected->seen, (Seen{"down 0", "up 0", "click 0"})) << c.at.x << "," << c.at.y;
        for (auto* p : {&below, &above, &coverProbe})
            if (p != c.expected) {
                EXPECT_TRUE(p->seen.empty());
            }
    }
}

TEST(Pointer, PassesThroughWhatIsNotATarget) {
    test::UiWorld w;
    auto& below = w.AddProbe("Below", {0, 0}, {200, 200});
    GameObject& glass = w.AddImage("Glass", {0, 0}, {200, 200});
    GameObject& hidden = w.AddImage("Hidden", {0, 0}, {200, 200});
    // Glass stays active but opts out through its flag, while Hidden is left a target but
    // inactive. Both cover Below completely, so either would take the press if it still counted.
    glass.GetComponent<Image>()->raycastTarget = false;
    hidden.SetActive(false);
    w.PointerDown(-1, {10, 10});
    w.PointerUp(-1, {10, 10});
    w.Step();
    EXPECT_EQ(below.seen, (Seen{"down -1", "up -1", "click -1"}));
}

TEST(Pointer, ChildGraphicPassesThePressToItsHandlingParent) {
    test::UiWorld w;
    int clicks = 0;
    Button& b = w.AddButton("Punch", {0, 0}, {200, 200}, &clicks);
    // The icon spans 50 to 100 on both axes, so 60,60 lands on it and not directly on the button
    // around it.
    w.AddImage("Icon", {50, 50}, {50, 50}, &b.transform());
    w.PointerDown(0, {60, 60});
    w.Step();
    EXPECT_TRUE(b.isPressed());
    // The capture belongs to the object that handles the press, not to the graphic that was hit.
    // Release and click therefore go to the button too.
    EXPECT_EQ(w.events().captured(0), &b.gameObject());
    w.PointerUp(0, {60, 60});
    w.Step();
    EXPECT_EQ(clicks, 1);
}

TEST(Button, ClickNeedsDownAndUpOnTheSameButton) {
    test::UiWorld w;
    int a = 0, b = 0;
    Button& first = w.AddButton("A", {0, 0}, {100, 100}, &a);
    w.AddButton("B", {200, 0}, {100, 100}, &b);

    w.PointerDown(0, {50, 50});
    w.Step();
    EXPECT_TRUE(first.isPressed());
    // A had the press but not the release, and B the release without a press, so neither counts a
    // click. A must still drop its pressed state.
    w.PointerUp(0, {250, 50});  // released on B
    w.Step();
    EXPECT_FALSE(first.isPressed());
    EXPECT_EQ(a + b, 0);

    w.PointerDown(0, {50, 50});
    // Only the ends of the gesture decide a click: 250,50 is outside A, but the release at 60,40
    // is inside it again.
    w.PointerMove(0, {250, 50});  // wander off and come back
    w.PointerMove(0, {60, 40});
    w.PointerUp(0, {60, 40});
    w.Step();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST(Button, NotInteractableTakesNoClickAndStillStopsThePointer) {
    test::UiWorld w;
    auto& below = w.AddProbe("Below", {0, 0}, {100, 100});
    int clicks = 0;
    Button& b = w.AddButton("Lift", {0, 0}, {100, 100}, &clicks);
    // A disabled button is still hit by pointers, which is why Below, lying right under it, must
    // see nothing at all.
    b.interactable = false;
    w.PointerDown(0, {50, 50});
    w.Step();
    EXPECT_FALSE(b.isPressed());
    EXPECT_EQ(b.tint(), b.disabledColor);
    w.PointerUp(0, {50, 50});
    w.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(below.seen.empty());
    // The click by path bypasses the pointer, so it has to respect the flag on its own.
    EXPECT_FALSE(EventSystem::ClickButtonAtPath(w.scene(), "HUD/Lift"));
    EXPECT_EQ(clicks, 0);
}

TEST(Button, TwoFingersPressTwoButtonsAtOnce) {
    test::UiWorld w;
    int punch = 0, kick = 0;
    Button& p = w.AddButton("Punch", {1000, 0}, {100, 100}, &punch);
    Button& k = w.AddButton("Kick", {1150, 0}, {100, 100}, &kick);
    // Each press is tracked by its pointer number. Lifting 7 clicks Kick and leaves Punch held by
    // 3, whatever order the fingers came down in.
    w.PointerDown(3, {1050, 50});
    w.PointerDown(7, {1200, 50});
    w.Step();
    EXPECT_TRUE(p.isPressed());
    EXPECT_TRUE(k.isPressed());
    EXPECT_EQ(p.tint(), p.pressedColor);
    w.PointerUp(7, {1200, 50});
    w.Step();
    EXPECT_TRUE(p.isPressed());
    EXPECT_EQ(kick, 1);
    EXPECT_EQ(punch, 0);
    w.PointerUp(3, {1050, 50});
    w.Step();
    EXPECT_EQ(punch, 1);
    EXPECT_EQ(p.tint(), p.normalColor);
}

TEST(Pointer, PressedTargetCapturesTheDragAfterTheFingerLeavesIt) {
    test::UiWorld w;
    auto& pad = w.AddProbe("Pad", {0, 0}, {640, 720});
    auto& other = w.AddProbe("Other", {640, 0}, {640, 720});
    w.PointerDown(1, {100, 100});
    w.PointerMove(1, {300, 100});
    // Other covers x from 640 to 1280, so a fresh press here would be its own. The drag still goes
    // to Pad, which holds pointer 1.
    w.PointerMove(1, {900, 400});  // over Other now
    w.Step();
    w.PointerMove(2, {900, 400});  // a finger that never came down drags nothing
    w.PointerUp(1, {900, 400});
    w.Step();
    // Both moves arrive as separate drags although they were queued in the same frame. There is no
    // click at the end, because the finger was lifted outside Pad.
    EXPECT_EQ(pad.seen, (Seen{"down 1", "drag 1 @300,100", "drag 1 @900,400", "up 1"}));
    EXPECT_TRUE(other.seen.empty());
}

TEST(Pointer, LosingFocusReleasesEveryHeldTargetWithoutAClick) {
    test::UiWorld w;
    auto& pad = w.AddProbe("Pad", {0, 0}, {400, 400});
    int clicks = 0;
    Button& b = w.AddButton("Punch", {1000, 0}, {100, 100}, &clicks);
    w.PointerDown(0, {100, 100});
    w.PointerDown(1, {1050, 50});
    // Pad is now held by two pointers at once and must get one release for each of them.
    w.PointerDown(-1, {200, 200});
    w.Step();
    ASSERT_TRUE(b.isPressed());
    // All three pointers still rest on their targets here, where an ordinary lift would click.
    // This release must not.
    Input::ReleaseAll();
    w.Step();
    EXPECT_EQ(pad.seen, (Seen{"down 0", "down -1", "up 0", "up -1"}));
    EXPECT_FALSE(b.isPressed());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(w.events().captured(0), nullptr);
    EXPECT_EQ(w.events().captured(1), nullptr);
}

// Hiding the holder (or its panel) or switching its handler off while a finger is down: the holder gets the
// release at once, without a click; the finger's later moves and its lift reach nobody.
TEST(Pointer, AHolderHiddenOrSwitchedOffWhilePressedGetsItsRelease) {
    const struct {
        const char* name;
        std::function<void(GameObject& panel, GameObject& pad, test::PointerProbe& probe)> off;
    } cases[] = {
        {"hidden", [](GameObject&, GameObject& pad, test::PointerProbe&) { pad.SetActive(false); }},
        {"panel hidden", [](GameObject& panel, GameObject&, test::PointerProbe&) { panel.SetActive(false); }},
        {"switched off",
         [](GameObject&, GameObject&, test::PointerProbe& probe) { probe.SetEnabled(false); }},
    };
    for (const auto& c : cases) {
        // Each way of switching off gets a new world, so no capture or probe record is left from
        // the case before.
        test::UiWorld w;
        GameObject& panel = w.AddImage("Panel", {0, 0}, {1280, 720});
        GameObject& pad = w.AddImage("Pad", {0, 0}, {640, 720}, &panel.transform());
        test::PointerProbe& probe = pad.AddComponent<test::PointerProbe>();
        w.PointerDown(1, {100, 100});
        w.PointerMove(1, {150, 120});
        w.Step();
        // No lift has been queued at this point, so the "up 1" expected below can only come from
        // the switching off.
        c.off(panel, pad, probe);
        w.Step();
        EXPECT_EQ(probe.seen, (Seen{"down 1", "drag 1 @150,120", "up 1"})) << c.name;
        EXPECT_EQ(w.events().captured(1), nullptr) << c.name;
        // Back on: the finger still down is no press any more.
        pad.SetActive(true);
        // All three switches are turned back on whichever one the case used, so the pad could take
        // pointers again if the old press were still alive.
        panel.SetActive(true);
        probe.SetEnabled(true);
        w.PointerMove(1, {200, 120});
        w.PointerUp(1, {200, 120});
        w.Step();
        // The list still holds just the down, drag and up from before, so the late move and lift
        // added nothing.
        EXPECT_EQ(probe.seen.size(), 3u) << c.name;
    }
}

// A target for buttons with one operation that takes nothing and one that takes a number.
// Listeners are bound by the exposed name, so a method without an Expose line cannot be reached by
// AddListener's text form.
class Fighter : public Behaviour {
public:
    int punches = 0;
    int level = 0;
    Fighter() {
        Expose("OnPunchPress", &Fighter::OnPunchPress);
        Expose("onClickLevel", &Fighter::onClickLevel);
    }
    void OnPunchPress() { ++punches; }
    void onClickLevel(int n) { level = n; }
};

TEST(Button, ClickButtonAtPathRunsBoundOperationsAndTracesTheClick) {
    test::UiWorld w;
    Fighter& f = w.Create("Manager").AddComponent<Fighter>();
    Button& punch = w.AddImage("PunchBtn", {0, 0}, {10, 10}).AddComponent<Button>();
    punch.AddListener(f, "OnPunchPress");
    punch.AddListener(f, "onClickLevel", 12);
    punch.AddListener(f, "NoSuchThing");
    Button& hidden = w.AddImage("Hidden", {0, 0}, {10, 10}).AddComponent<Button>();
    hidden.gameObject().SetActive(false);

    auto file = std::filesystem::temp_directory_path() / "sq_ui_click_trace.jsonl";
    ASSERT_TRUE(Trace::Open(file.string()));
    // Clearing after the listeners are bound means the complaint about NoSuchThing, checked below,
    // must come from the click itself. The two good operations run all the same.
    Log::ClearCaptured();
    EXPECT_TRUE(EventSystem::ClickButtonAtPath(w.scene(), "HUD/PunchBtn"));
    // The trace is closed before the file is read, so that the click line is complete on disk.
    Trace::Close();
    EXPECT_EQ(f.punches, 1);
    EXPECT_EQ(f.level, 12);
    EXPECT_TRUE(Log::Contains("has no operation 'NoSuchThing'"));
    std::ifstream in(file);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    // This looks for raw text, so it depends on the trace writing no space after the colon.
    EXPECT_NE(all.find(R"("event":"click")"), std::string::npos);
    EXPECT_NE(all.find(R"("path":"HUD/PunchBtn")"), std::string::npos);
    std::filesystem::remove(file);

    // Three ways to miss: a button that is inactive, a path that leads nowhere, and an object that
    // exists but is no button.
    for (const char* path : {"HUD/Hidden", "HUD/Nothing", "HUD"}) {
        Log::ClearCaptured();
        EXPECT_FALSE(EventSystem::ClickButtonAtPath(w.scene(), path)) << path;
        EXPECT_TRUE(Log::Contains("no active, interactable button")) << path;
    }
    EXPECT_EQ(f.punches, 1);
}

TEST(Button, DestroyedTargetEndsOnlyItsOwnAction) {
    test::UiWorld w;
    GameObject& manager = w.Create("Manager");
    Fighter& f = manager.AddComponent<Fighter>();
    int after = 0;
    Button& b = w.AddImage("PunchBtn", {0, 0}, {10, 10}).AddComponent<Button>();
    b.AddListener(f, "OnPunchPress");
    b.AddListener([&] { ++after; });
    // The Step lets the destruction finish before the click. From then on f refers to a component
    // that is gone and must not be used here.
    w.scene().Destroy(manager);
    w.Step();
    Log::ClearCaptured();
    b.Click();
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(Log::Contains(""));  // a missing reference ends its action quietly
}

}  // namespace
}  // namespace sq
