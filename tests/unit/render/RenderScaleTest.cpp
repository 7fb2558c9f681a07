// The render scale from the settings file and the dynamic resolution that holds the frame rate.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Trace.h"
#include "platform/render/RenderScale.h"
#include "platform/render/RenderTarget.h"
#include "support/TempDir.h"

namespace sq {
namespace {

// Both results of Parse are checked: the returned flag and the number written through the second
// argument.
TEST(RenderScaleSetting, ReadsOnlyPlainNumbersFromHalfToOne) {
    struct Case {
        std::string text;
        bool ok;
        float value;
    };
    for (const Case& c : std::vector<Case>{{"1", true, 1.f},
                                           {"0.5", true, 0.5f},
                                           {"0.75", true, 0.75f},
                                           {"1.0", true, 1.f},
                                           {"0.49", false, 0},
                                           {"1.01", false, 0},
                                           {"", false, 0},
                                           {"0.7x", false, 0},
                                           {"nan", false, 0},
                                           {"7e-1", false, 0},
                                           {" 0.7", false, 0}}) {
        // -1 lies outside the accepted range, so it shows whether Parse wrote anything. For "0.49"
        // the call must return false and leave -1 in place; for "0.75" it must return true and
        // write 0.75.
        float out = -1.f;
        EXPECT_EQ(RenderScale::Parse(c.text, out), c.ok) << c.text;
        EXPECT_FLOAT_EQ(out, c.ok ? c.value : -1.f) << c.text;
    }
}

// The frame budget in milliseconds at 60 frames a second, about 16.67. The tests feed multiples of
// it: twice is 33.3 ms, 0.8 is 13.3 ms and 0.3 is 5 ms.
constexpr double kBudget = 1000.0 / 60;

// Feeds frames of `ms` until the scale stops moving (or a long while has gone).
float SettleAt(RenderScale& rs, double ms) {
    // All 5000 frames are fed with no early exit; at twice the budget that stands for about 167
    // seconds of play.
    for (int i = 0; i < 5000; ++i) rs.Feed(ms, kBudget);
    return rs.current();
}

// One RenderScale goes through all the phases, so each phase starts where the last one settled.
TEST(DynamicResolution, StepsDownToTheFloorWhileSlowAndBackUpToTheChoiceWithRoom) {
    RenderScale rs;
    rs.SetChoice(0.9f);
    rs.SetDynamic(true);
    EXPECT_FLOAT_EQ(rs.current(), 0.9f);
    rs.Feed(kBudget * 2, kBudget);
    EXPECT_FLOAT_EQ(rs.current(), 0.9f) << "one slow frame moves nothing";
    EXPECT_FLOAT_EQ(SettleAt(rs, kBudget * 2), RenderScale::kLowest);
    EXPECT_TRUE(rs.atLowest());
    // A frame of 13.3 ms is within the budget, yet the scale must not rise. This gap between too
    // slow and fast enough keeps the scale from swinging up and down around the budget.
    EXPECT_FLOAT_EQ(SettleAt(rs, kBudget * 0.8), RenderScale::kLowest) << "inside the band: the scale holds";
    EXPECT_FLOAT_EQ(SettleAt(rs, kBudget * 0.3), 0.9f) << "never above the player's choice";
    EXPECT_FALSE(rs.atLowest());
}

TEST(DynamicResolution, TracesEachStepItTakesAndNothingWhileItHolds) {
    test::TempDir dir;
    const std::string file = dir.File("trace.jsonl");
    ASSERT_TRUE(Trace::Open(file));
    RenderScale rs;
    rs.SetChoice(0.7f);
    rs.SetDynamic(true);
    // Three phases: down to the floor, hold inside the band, then back up. The middle one must
    // leave no entries in the trace.
    SettleAt(rs, kBudget * 2);
    SettleAt(rs, kBudget * 0.8);
    SettleAt(rs, kBudget * 0.3);
    Trace::Close();
    std::vector<double> scales;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["event"] == "render_scale") scales.push_back(event["scale"]);
    }
    // From 0.7 the steps of 0.05 give four entries down to 0.5 and four back up to 0.7. The
    // doubles are compared exactly, so the trace has to hold 0.65 itself and not a float widened
    // to 0.6499999762.
    EXPECT_EQ(scales, (std::vector<double>{0.65, 0.6, 0.55, 0.5, 0.55, 0.6, 0.65, 0.7}));
}

TEST(DynamicResolution, OffKeepsThePlayersChoiceWhateverTheFrames) {
    RenderScale rs;
    rs.SetChoice(0.8f);
    rs.SetDynamic(false);
    EXPECT_FLOAT_EQ(SettleAt(rs, kBudget * 3), 0.8f);
    rs.SetDynamic(true);
    // The scale is first driven down by slow frames, so that switching the dynamic mode off has
    // something to undo.
    SettleAt(rs, kBudget * 3);
    rs.SetDynamic(false);
    EXPECT_FLOAT_EQ(rs.current(), 0.8f) << "turning it off goes back to the choice";
    // A choice outside the range is clamped and not refused: 0.1 becomes the lowest scale and 3
    // becomes 1.
    rs.SetChoice(0.1f);
    EXPECT_FLOAT_EQ(rs.current(), RenderScale::kLowest);
    rs.SetChoice(3.f);
    EXPECT_FLOAT_EQ(rs.current(), 1.f);
}

// A view stretched by a whole number in both directions is copied pixel for pixel; any other stretch filters.
TEST(ViewStretch, CopiesOnlyWhenTheWindowIsTheViewTimesOneWholeNumber) {
    struct Case {
        int viewWidth, viewHeight, width, height;
        bool copied;
    };
    // Both directions need the same whole factor. 458 x 206 in 915 x 412 fails because 458 times 2
    // is 916, although the height fits exactly. A window smaller than the view fails too, and an
    // empty view must give false rather than divide by zero.
    for (const Case& c : std::vector<Case>{{640, 360, 1280, 720, true},
                                           {960, 540, 1920, 1080, true},
                                           {1200, 540, 2400, 1080, true},
                                           {320, 180, 1280, 720, true},
                                           {458, 206, 915, 412, false},  // an odd width has no half
                                           {704, 396, 1280, 720, false},
                                           {640, 361, 1280, 720, false},
                                           {640, 240, 1280, 720, false},  // twice across, three times up
                                           {1280, 720, 640, 360, false},
                                           {0, 0, 1280, 720, false}}) {
        EXPECT_EQ(RenderTarget::WholeMultiple(c.viewWidth, c.viewHeight, c.width, c.height), c.copied)
            << c.viewWidth << "x" << c.viewHeight << " in " << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace sq
