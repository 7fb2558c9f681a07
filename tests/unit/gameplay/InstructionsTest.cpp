// The tutorial lines: seven seconds a line in the tutorial levels only, then the interface, the controls and
// the enemies come on.
#include "gameplay/PlayTuning.h"
#include "platform/core/SceneManager.h"
#include "unit/gameplay/LevelFixture.h"

namespace sq::test {
namespace {

LevelOptions Tutorial(int levelNo, int enemies = 2) {
    LevelOptions o;
    o.levelNo = levelNo;
    o.tutorial = true;
    o.enemies = enemies;
    o.enemiesSwitchedOn = false;  // as the enemy templates come
    return o;
}

bool SwitchedOn(const HealthController& enemy) {
    return enemy.GetComponent<EnemyAI>()->enabled() && enemy.GetComponent<NavMeshAgent>()->enabled();
}

struct TimingCase {
    const char* name;
    int levelNo;
    std::vector<std::string> lines;
    int framesUntilOn;  // from the start (frame 1): 0.5 s, and 7 s a line in a tutorial level
};

class Timing : public LevelFixture, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(Timing, ControlsAndEnemiesComeOnAfterTheLines) {
    const TimingCase& c = GetParam();
    Open(Tutorial(c.levelNo));
    *ins->mainString = c.lines;
    Step(c.framesUntilOn);
    EXPECT_FALSE(gamescreen->activeSelf());
    EXPECT_FALSE(insTouch->activeSelf());
    EXPECT_TRUE(insPanel->activeSelf());
    for (HealthController* e : enemies) EXPECT_FALSE(SwitchedOn(*e));
    Step();
    EXPECT_TRUE(gamescreen->activeSelf());
    EXPECT_TRUE(insTouch->activeSelf());
    EXPECT_FALSE(insPanel->activeSelf());
    EXPECT_FALSE(insScreen->activeSelf());
    for (HealthController* e : enemies) EXPECT_TRUE(SwitchedOn(*e));
    bool tutorial = c.framesUntilOn > 30;
    EXPECT_EQ(insText->text(), tutorial ? c.lines.back() : "");  // a skipped line is never typed
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Timing,
    ::testing::Values(TimingCase{"FirstLevelTwoLines", 1, {"Walk.", "Punch."}, 30 + 2 * 420},
                      TimingCase{"EleventhOneLine", 11, {"Kick."}, 30 + 420},
                      TimingCase{"ThirtyFirst", 31, {"Lift."}, 30 + 420},
                      TimingCase{"OtherLevelSkipsItsLines", 3, {"Walk.", "Punch."}, 30},
                      TimingCase{"TutorialWithoutLines", 21, {}, 30}),
    [](const auto& info) { return std::string(info.param.name); });

using Lines = LevelFixture;

TEST_F(Lines, TypedALetterEveryTwentiethOfASecondOnTheShownPanel) {
    Open(Tutorial(1, 0));
    *ins->mainString = {"Héllo", "Hi"};
    Step(30);
    EXPECT_FALSE(insScreen->activeSelf());
    Step();  // 0.5 s: the first line starts with its first letter
    EXPECT_TRUE(insScreen->activeSelf());
    EXPECT_EQ(insText->text(), "H");
    Step(3);
    EXPECT_EQ(insText->text(), "Hé");  // a letter, not a byte
    Step(9);
    EXPECT_EQ(insText->text(), "Héllo");
    Step(420 - 12);
    EXPECT_EQ(insText->text(), "H");  // the next line replaces it
    EXPECT_TRUE(insScreen->activeSelf());
}

TEST_F(Lines, AnOverlongLineIsStillTypingWhenTheNextStarts) {
    const std::string longLine(160, 'a');  // 7.95 s of typing
    const std::string next = "WXYZ";
    Open(Tutorial(1, 0));
    *ins->mainString = {longLine, next};
    Step(30 + 420);  // the next line starts in the following frame
    bool sawNext = false, sawOlderAfterNext = false;
    for (int i = 0; i < 80; ++i) {
        Step();
        const std::string& t = insText->text();
        if (!t.empty() && next.starts_with(t)) sawNext = true;
        if (sawNext && t.size() > 141 && longLine.starts_with(t)) sawOlderAfterNext = true;
    }
    EXPECT_TRUE(sawNext);
    EXPECT_TRUE(sawOlderAfterNext);
    EXPECT_EQ(insText->text(), longLine);  // the older routine wrote last
}

// The level ran out of time while the lines played: the end of the lines leaves the result screen alone.
TEST_F(Lines, ALevelThatEndedDuringTheLinesStaysEnded) {
    LevelOptions o = Tutorial(1);
    o.totalTime = 3;  // its time's-up screen comes 1 + 3 + 2 s in, during the first line
    o.playerPower = 500;
    Open(o);
    *ins->mainString = {"Walk.", "Punch."};
    const auto& pace = PlayTuning::Get().tutorial;
    const double linesOver = pace.firstWait + 2 * pace.lineSeconds;
    StepSeconds(linesOver - 1);
    ASSERT_TRUE(timesUpScreen->activeSelf());
    StepSeconds(1 + TestWorld::kFrame);
    EXPECT_FALSE(insPanel->activeSelf());
    EXPECT_FALSE(gamescreen->activeSelf());
    EXPECT_FALSE(insTouch->activeSelf());
    for (HealthController* e : enemies) EXPECT_FALSE(SwitchedOn(*e));
    EXPECT_TRUE(timesUpScreen->activeSelf());
}

using Enemies = LevelFixture;

TEST_F(Enemies, OnlyThoseStandingAtTheStartAndStillUpAreSwitchedOn) {
    Open(Tutorial(1, 3));
    *ins->mainString = {"Walk."};
    Step(2);
    GameObject& late = MakeEnemy(scene(), "Late", {50, 0, 50});
    Step(400);  // near the end of the line, so the fallen one is still lying there when it ends
    HealthController& fallen = *enemies[0];
    fallen.HealthDeduct(1000);
    scene().Destroy(enemies[1]->gameObject());
    HealthController& standing = *enemies[2];
    Step(50);
    EXPECT_TRUE(gamescreen->activeSelf());
    EXPECT_TRUE(SwitchedOn(standing));
    EXPECT_FALSE(SwitchedOn(fallen));
    EXPECT_FALSE(SwitchedOn(*late.GetComponent<HealthController>()));
}

}  // namespace
}  // namespace sq::test
