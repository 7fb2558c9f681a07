// Fill amounts and the title's endless scale tween.
#include <gtest/gtest.h>

#include <cmath>

#include "UiWorld.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Tween.h"

namespace sq {
namespace {

// Checks how an image clamps its fill amount and how a scale tween lives: its path over time, its
// end through Kill and its refusal of bad numbers. The fill table and the pulse table each run
// against one object that keeps its state from row to row, so their rows must stay in order.
// Refusals are read from the captured log, which is cleared before each attempt so that an old
// message cannot answer for a new one.
TEST(Image, FillAmountIsClampedAndNaNIgnored) {
    test::UiWorld w;
    Image& bar = *w.AddImage("HealthBar", {0, 0}, {100, 10}).GetComponent<Image>();
    struct Case {
        float set, expected;
        bool error;
    };
    const Case cases[] = {
        {0.3f, 0.3f, false}, {-1, 0, false}, {0, 0, false},           {0.5f, 0.5f, false},
        {1, 1, false},       {2, 1, false},  {std::nanf(""), 1, true}};  // keeps the value before it
    for (const Case& c : cases) {
        Log::ClearCaptured();
        bar.SetFillAmount(c.set);
        EXPECT_EQ(bar.fillAmount(), c.expected) << c.set;
        EXPECT_EQ(Log::Contains("'HUD/HealthBar': ignored a fill amount"), c.error) << c.set;
    }
}

TEST(Tween, ScaleGoesOutAndBackForeverOnUnscaledTime) {
    test::TestWorld w;
    GameObject& title = w.Create("Title");
    title.transform().SetLocalScale({1, 1, 3});
    // Half a second out is 30 frames and the way back another 30, so frame 15 is halfway at 1.1
    // and frame 600 ends the tenth full round at 1.
    Tween::Handle h = Tween::ScaleXY(title, 1.2f, 0.5f);
    ASSERT_TRUE(h.alive());
    Time::SetTimeScale(0);  // a paused menu still pulses
    struct Case {
        int frame;  // total frames run, 60 a second
        float scale;
    };
    const Case cases[] = {{15, 1.1f}, {30, 1.2f}, {45, 1.1f}, {60, 1.f}, {75, 1.1f}, {90, 1.2f}, {600, 1.f}};
    int done = 0;
    for (const Case& c : cases) {
        // Rows hold running totals, so only the difference is stepped: from 15 to 30 is 15 more
        // frames.
        w.Step(c.frame - done);
        done = c.frame;
        Vec3 s = title.transform().localScale();
        EXPECT_NEAR(s.x, c.scale, 1e-3f) << c.frame;
        EXPECT_NEAR(s.y, c.scale, 1e-3f) << c.frame;
        EXPECT_EQ(s.z, 3.f);
    }
    // Stopping between the two ends lets the checks below tell a tween that holds its scale from
    // one that snaps back to 1.
    w.Step(9);  // part way out
    float held = title.transform().localScale().x;
    EXPECT_GT(held, 1.f);
    h.Kill();
    w.Step(10);
    EXPECT_FALSE(h.alive());
    EXPECT_EQ(title.transform().localScale().x, held);  // stays where it was
    EXPECT_EQ(title.GetComponent<Tween>(), nullptr);
    h.Kill();  // twice is harmless
}

TEST(Tween, BadArgumentsMakeNoTween) {
    test::TestWorld w;
    GameObject& title = w.Create("Title");
    for (auto [to, seconds] :
         {std::pair{1.2f, 0.f}, {1.2f, -1.f}, {std::nanf(""), 0.5f}, {1.2f, std::nanf("")}}) {
        Log::ClearCaptured();
        EXPECT_FALSE(Tween::ScaleXY(title, to, seconds).alive());
        EXPECT_TRUE(Log::Contains("'Title': ignored a scale tween"));
    }
    EXPECT_EQ(title.GetComponent<Tween>(), nullptr);
}

}  // namespace
}  // namespace sq
