// The play controller: the countdown and its warnings, pause, the three endings and what they write, the
// result-screen buttons, the sky and the enemy counter.
#include <sstream>

#include "menus/LevelSelControler.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Prefs.h"
#include "progress/Keys.h"
#include "unit/gameplay/LevelFixture.h"

namespace sq::test {
namespace {

// The level starts in frame 1; the countdown's first step comes 2 s later and one follows every second.
constexpr int kFirstStep = 121;
// Restart and Menu load after the 5 s cover alone; Next adds 3 s and loads after 8 s.
constexpr double kLoadingCover = 5, kNextExtra = 3;  // the result buttons' cover, and Next's further wait
// The frame of the n-th countdown step, counted from 1: StepFrame(1) is 121 and StepFrame(3) is
// 241. A level of T seconds reaches zero in StepFrame(T), which is how the tests below find the
// end.
int StepFrame(int n) {
    return kFirstStep + 60 * (n - 1);
}

using Countdown = LevelFixture;

// The bar shows remaining over total time, so it stays full through frame 120 and drops to 59/60
// in frame 121.
TEST_F(Countdown, FirstStepTwoSecondsInShowsFiftyNineSixtieths) {
    Open({.totalTime = 60});
    Step(kFirstStep - 1);
    EXPECT_FLOAT_EQ(timeBar->fillAmount(), 1.f);
    EXPECT_FLOAT_EQ(gm->remTime, 60.f);
    Step();
    EXPECT_FLOAT_EQ(timeBar->fillAmount(), 59.f / 60.f);
    // Frame 180, the last one before the second step in frame 181: the value must hold for the
    // whole second.
    Step(59);
    EXPECT_FLOAT_EQ(gm->remTime, 59.f);
    Step();
    EXPECT_FLOAT_EQ(timeBar->fillAmount(), 58.f / 60.f);
    EXPECT_FALSE(loading->activeSelf());  // the cover goes as the level starts
}

TEST_F(Countdown, TicksEverySecondBelowTenAndAboveZeroOnly) {
    Open({.totalTime = 12});
    // Frame 181, two steps into a countdown of 12. Ten itself is outside the ticking range, so the
    // count must still be zero.
    Step(StepFrame(2));  // 10 left: not yet
    EXPECT_FLOAT_EQ(gm->remTime, 10.f);
    EXPECT_EQ(Plays("Sounds/ClockTicking"), 0);
    Step(60);  // 9 left
    EXPECT_EQ(Plays("Sounds/ClockTicking"), 1);
    EXPECT_TRUE(tickSound->isPlaying());
    // From frame 241 to frame 780, one short of zero in frame 781. The steps showing 9 down to 1
    // have each started the sound once, which makes nine plays.
    Step(StepFrame(12) - StepFrame(3) - 1);  // 1 left, its tick started again every second
    EXPECT_EQ(Plays("Sounds/ClockTicking"), 9);
    Step();  // 0: silence
    EXPECT_FLOAT_EQ(gm->remTime, 0.f);
    EXPECT_EQ(Plays("Sounds/ClockTicking"), 9);
    EXPECT_FALSE(tickSound->isPlaying());
}

TEST_F(Countdown, AnEndedLevelHearsNoTickAndTakesNoPenalty) {
    Open({.totalTime = 12, .playerPower = 150});
    Step(10);
    // The flag is set by hand, with no ending behind it, so what follows shows the effect of the
    // flag alone.
    gm->isLevelEnd = true;
    // This ends in frame 991. Zero comes in frame 781 and the time's up screen would follow 120
    // frames later, in frame 901, so both moments are well past when the checks run.
    Step(StepFrame(12) + 200);
    EXPECT_FLOAT_EQ(gm->remTime, 0.f);  // the countdown itself runs on
    EXPECT_EQ(Plays("Sounds/ClockTicking"), 0);
    EXPECT_FLOAT_EQ(player->power, 150.f);
    EXPECT_FALSE(timesUpScreen->activeSelf());
}

TEST_F(Countdown, PauseFreezesTheCountdownAndPendingDelays) {
    Open({.totalTime = 12});
    // This stops in frame 250. The next countdown step is due in frame 301 and the hit window
    // reopens 60 frames from now, in frame 310, so two different delays are pending when the pause
    // begins.
    Step(StepFrame(3) + 9);    // 9 left, ticking; the next step is 51 frames away
    player->HealthDeduct(10);  // its hit window reopens a second from now, in game time
    ASSERT_FALSE(player->isHit);
    gm->Paused();
    EXPECT_FALSE(tickSound->isPlaying());
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(pause->activeSelf());
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_FALSE(touch->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.f);

    // Ten seconds of frames at time scale 0. Either delay would have run out many times over if it
    // counted real frames.
    Step(600);
    EXPECT_FLOAT_EQ(gm->remTime, 9.f);
    EXPECT_FLOAT_EQ(timeBar->fillAmount(), 9.f / 12.f);
    EXPECT_FALSE(player->isHit);
    // Taken after the pause, so the comparisons below count just the ticks that come after
    // resuming.
    int ticks = Plays("Sounds/ClockTicking");

    gm->OnResumePressed();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(pause->activeSelf());
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_TRUE(touch->activeSelf());
    EXPECT_FALSE(tickSound->isPlaying());  // the ticking comes back with the next step
    // 50 of the 51 frames left before the pause. The remainder must be kept: neither restarted at
    // a full second nor used up by the pause.
    Step(50);
    EXPECT_FLOAT_EQ(gm->remTime, 9.f);
    EXPECT_EQ(Plays("Sounds/ClockTicking"), ticks);
    Step();
    EXPECT_FLOAT_EQ(gm->remTime, 8.f);
    EXPECT_EQ(Plays("Sounds/ClockTicking"), ticks + 1);
    EXPECT_FALSE(player->isHit);
    // 50 + 1 + 9 frames make the 60 that the hit window needs, so it reopens exactly here, nine
    // frames after the countdown step.
    Step(9);
    EXPECT_TRUE(player->isHit);
}

TEST_F(Countdown, MusicPlaysOnlyWhenTheSettingIsOn) {
    for (int setting : {0, 1}) {
        Open();
        // Written after Open but before the first Step, because the level starts in frame 1 and
        // the setting has to be in place by then. The stored value is inverted: 0 means music on,
        // 1 means off.
        Prefs::SetInt(keys::music, setting);
        Step();
        EXPECT_EQ(music->isPlaying(), setting == 0) << "music setting " << setting;
    }
}

// ---- time out ----

struct TimeOutCase {
    const char* name;
    float power;
    bool hitJustBefore;  // a blow half a second before the end holds the hit window shut
    // Running out of time costs 100 health, with zero as the floor: 170 leaves 70, 101 leaves 1,
    // and both 100 and 40 leave 0.
    float powerAfter;
    bool timesUp;
};

// Joins the level fixture to the parameter interface, so a TEST_P body can use the fixture's
// members and GetParam() together.
class TimeOut : public LevelFixture, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(TimeOut, EndsInDefeatOrTimesUpAndWritesNothing) {
    const TimeOutCase& c = GetParam();
    Open({.levelNo = 5, .totalTime = 3, .playerPower = c.power});
    // The level played equals both saved values, the very state in which a victory would raise
    // them to 6 and add coins. Finding them unchanged at the end therefore means something.
    Prefs::SetInt(keys::level, 5);
    Prefs::SetInt(keys::Addlevel, 5);
    Prefs::SetInt(keys::TotalCash, 100);
    const int end = StepFrame(3);
    if (c.hitJustBefore) {
        // The blow lands in frame 211 and shuts the window until frame 271. The penalty in frame
        // 241 falls inside it and is ignored, so 170 loses just these 10 and ends at 160.
        Step(end - 30);
        player->HealthDeduct(10);
        Step(30);
    } else {
        Step(end);
    }
    EXPECT_FLOAT_EQ(player->power, c.powerAfter);
    EXPECT_FALSE(tickSound->isPlaying());

    // The verdict on a survivor comes 2 s after zero: not yet after 119 frames, there after 120.
    Step(119);
    EXPECT_FALSE(timesUpScreen->activeSelf());
    Step();
    EXPECT_EQ(timesUpScreen->activeSelf(), c.timesUp);
    EXPECT_TRUE(gm->isLevelEnd);
    // Long enough for a defeat to run its whole course, which takes 420 frames from the fall to
    // the failed screen. The time's up screen is checked again because it must not turn up late
    // over a defeat.
    Step(600);
    EXPECT_EQ(timesUpScreen->activeSelf(), c.timesUp);
    EXPECT_EQ(failedScreen->activeSelf(), !c.timesUp);
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_FALSE(touch->activeSelf());
    if (c.timesUp) {
        EXPECT_FALSE(music->isPlaying());
        EXPECT_EQ(Plays("Sounds/Failed"), 0);
    }

    auto lines = LevelEndLines();
    // One ending writes one line, even though the countdown and the player's fall meet here in the
    // same frame.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["outcome"], c.timesUp ? "timesup" : "defeat");
    EXPECT_EQ(lines[0]["level"], 5);
    EXPECT_EQ(Prefs::GetInt(keys::level), 5);
    EXPECT_EQ(Prefs::GetInt(keys::Addlevel), 5);
    EXPECT_EQ(Prefs::GetInt(keys::TotalCash), 100);
}

// The cases sit on both sides of the 100 penalty: exactly 100 falls, 101 survives. Each name
// becomes part of the test's name, so it must be unique and hold nothing but letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TimeOut,
                         ::testing::Values(TimeOutCase{"ExactlyHundredFalls", 100, false, 0, false},
                                           TimeOutCase{"LessFalls", 40, false, 0, false},
                                           TimeOutCase{"OneMoreSurvives", 101, false, 1, true},
                                           TimeOutCase{"FullHealthSurvives", 170, false, 70, true},
                                           TimeOutCase{"InTheHitWindowIgnored", 170, true, 160, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- defeat ----

using Defeat = LevelFixture;

// The defeat timeline in frames after the fall: cover and sound at 180, sound off at 300, failed
// screen in place of the cover at 420.
TEST_F(Defeat, CoverThreeSecondsAfterTheFallThenTheScreen) {
    Open();
    Step(10);
    player->HealthDeduct(1000);
    EXPECT_FALSE(hud->activeSelf());  // at once
    EXPECT_FALSE(touch->activeSelf());
    EXPECT_TRUE(gm->isLevelEnd);
    Step(179);
    EXPECT_FALSE(loading->activeSelf());
    Step();
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(failedSound->isPlaying());
    Step(120);
    EXPECT_FALSE(failedSound->isPlaying());
    EXPECT_FALSE(failedScreen->activeSelf());
    Step(120);
    EXPECT_TRUE(failedScreen->activeSelf());
    EXPECT_FALSE(loading->activeSelf());
}

TEST_F(Defeat, TheLevelEndLineGoesToStandardOutputOnce) {
    Open({.levelNo = 9, .enemies = 2});
    Step(60);
    // Nothing may fail while standard output is captured, or the failure's text would vanish with it.
    ::testing::internal::CaptureStdout();
    // One of two enemies falls in the same frame as the player. That gives a kill count different
    // from the enemy count, and with an enemy still standing there is no victory to compete with
    // the defeat.
    enemies[0]->HealthDeduct(1000);
    player->HealthDeduct(1000);
    Step(600);
    const std::string out = ::testing::internal::GetCapturedStdout();
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    // Other code may print too, so lines without the event's name are skipped before parsing;
    // handing plain text to the JSON parser would throw.
    for (std::string line; std::getline(in, line);)
        if (line.find("level_end") != std::string::npos) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 1u) << out;
    EXPECT_EQ(lines[0]["event"], "level_end");
    EXPECT_EQ(lines[0]["level"], 9);
    EXPECT_EQ(lines[0]["outcome"], "defeat");
    EXPECT_EQ(lines[0]["kills"], 1);
    EXPECT_EQ(lines[0]["enemies"], 2);
    // The blows fall in frame 60 and the level began in frame 1, so 59 frames have passed, about
    // 0.983 s.
    EXPECT_NEAR(lines[0]["seconds"].get<double>(), 59.0 / 60.0, 0.01);  // from the start in frame 1
}

// ---- the health bar and the heartbeat ----

using HealthBar = LevelFixture;

// Damage of 150 brings health into the range where the heart beats; no damage leaves it silent.
// Resuming must restore whichever state the pause found.
TEST_F(HealthBar, HeartbeatRestsThroughAPauseAndComesBackIfHealthIsStillLow) {
    const struct {
        float damage;
        bool beatsAfterResume;
    } cases[] = {{150, true}, {0, false}};
    for (const auto& c : cases) {
        Open();
        // A looping sound does not run out by itself, so when isPlaying turns false something has
        // stopped it.
        heartSound->loop = true;  // as the scene's
        Step(10);
        if (c.damage > 0) player->HealthDeduct(c.damage);
        ASSERT_EQ(heartSound->isPlaying(), c.beatsAfterResume);
        // A baseline, so that stops made before the pause do not count. The pause must stop a
        // beating heart once and leave a silent one alone.
        const int stops = Stops("Sounds/HeartBeat");
        gm->Paused();
        EXPECT_FALSE(heartSound->isPlaying()) << c.damage;
        EXPECT_EQ(Stops("Sounds/HeartBeat") - stops, c.damage > 0 ? 1 : 0);
        Step(30);
        gm->OnResumePressed();
        EXPECT_EQ(heartSound->isPlaying(), c.beatsAfterResume) << c.damage;
    }
}

// Won with the monster nearly down: the heartbeat stops with the victory and later blows do not start it.
TEST_F(HealthBar, HeartbeatStopsWithTheVictoryAndStaysStopped) {
    Open({.enemies = 1});
    heartSound->loop = true;
    Step(10);
    player->HealthDeduct(150);
    ASSERT_TRUE(heartSound->isPlaying());
    enemies[0]->HealthDeduct(1000);
    // One frame beyond the 3 s, so the dance has begun whichever side of the boundary rounding
    // puts it.
    StepSeconds(3 + TestWorld::kFrame);  // the fallen enemy's gap, then the dance
    ASSERT_TRUE(gm->isLevelEnd);
    EXPECT_FALSE(heartSound->isPlaying());
    EXPECT_EQ(Stops("Sounds/HeartBeat"), 1);
    // The window shut by the first blow must be open again, or the next blow would be ignored and
    // the silence after it would prove nothing.
    ASSERT_TRUE(player->isHit);
    // A single point keeps health in the range that normally beats, so the silence comes from the
    // ended level and not from the health value.
    player->HealthDeduct(1);
    EXPECT_FALSE(heartSound->isPlaying());
}

// Both limits are excluded: 0.1 and 29.9 beat, while 0 and 30 are silent.
TEST_F(HealthBar, HeartbeatOnlyStrictlyBetweenZeroAndThirty) {
    const struct {
        float health;
        bool beats;
    } cases[] = {{0, false}, {0.1f, true}, {29.9f, true}, {30, false}, {100, false}};
    Open();
    Step();
    for (const auto& c : cases) {
        // Each case starts with the heart beating and the hit sound silent. A case outside the
        // range must then stop the one, and every case must start the other.
        heartSound->Play();
        hitSound->Stop();
        // Called directly with a health value, so the hit window and the player's own power play
        // no part. The bar's full length stands for 170.
        gm->UpdateHealthBar(c.health);
        EXPECT_EQ(heartSound->isPlaying(), c.beats) << c.health;
        EXPECT_TRUE(hitSound->isPlaying()) << c.health;
        EXPECT_FLOAT_EQ(healthBar->fillAmount(), c.health / 170.f) << c.health;
    }
}

// ---- victory and the progress it writes ----

struct VictoryCase {
    const char* name;
    // The first two are the saved progress before the win; levelNo is the level being played,
    // which may lie behind that progress.
    int level, addlevel, levelNo;
    int levelAfter, addlevelAfter;
};

class Victory : public LevelFixture, public ::testing::WithParamInterface<VictoryCase> {};

// The victory timeline in frames after the last enemy's fall: dance at 180, progress and coins
// written at 480 as the cover appears, music off by 600, result screen at 720.
TEST_P(Victory, DanceThenUnlockAndCoins) {
    const VictoryCase& c = GetParam();
    Open({.levelNo = c.levelNo, .enemies = 1});
    gm->levelReward = 500;
    Prefs::SetInt(keys::level, c.level);
    Prefs::SetInt(keys::Addlevel, c.addlevel);
    Prefs::SetInt(keys::TotalCash, 100);
    Step(10);
    enemies[0]->HealthDeduct(1000);
    Step(179);
    EXPECT_FALSE(winCanvas->activeSelf());
    Step();  // 3 s after the fall: the dance
    EXPECT_TRUE(winCanvas->activeSelf());
    EXPECT_TRUE(winCam->activeSelf());
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_FALSE(touch->activeSelf());
    EXPECT_TRUE(playerAnim->GetBool("Dance"));
    EXPECT_TRUE(completeSound->isPlaying());
    EXPECT_FALSE(music->isPlaying());
    // 25 for the one kill plus the level's 500, so 525. This figure is separate from the saved
    // cash, which grows by 2000, from 100 to 2100.
    EXPECT_EQ(gm->reward, 25 + 500);

    Step(299);
    // Nothing is paid during the dance; the coins are written in the frame that ends it.
    EXPECT_EQ(Prefs::GetInt(keys::TotalCash), 100);
    Step();  // 5 s of dancing: the level is complete
    EXPECT_EQ(Prefs::GetInt(keys::level), c.levelAfter);
    EXPECT_EQ(Prefs::GetInt(keys::Addlevel), c.addlevelAfter);
    EXPECT_EQ(Prefs::GetInt(keys::TotalCash), 2100);
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_FALSE(winCanvas->activeSelf());
    EXPECT_FALSE(winCam->activeSelf());
    Step(120);
    EXPECT_FALSE(completeSound->isPlaying());
    EXPECT_FALSE(completeScreen->activeSelf());
    Step(120);
    EXPECT_TRUE(completeScreen->activeSelf());
    EXPECT_FALSE(loading->activeSelf());
    // Checked again once the result screen is up: a second payment on the way there would have
    // made it 4100.
    EXPECT_EQ(Prefs::GetInt(keys::TotalCash), 2100);

    auto lines = LevelEndLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["outcome"], "victory");
    EXPECT_EQ(lines[0]["level"], c.levelNo);
    EXPECT_EQ(lines[0]["kills"], 1);
    EXPECT_EQ(lines[0]["enemies"], 1);
}

// Winning level 5 with 5 saved unlocks 6. Replaying level 3 with 6 saved changes nothing, and 20
// is the ceiling for both saved values.
INSTANTIATE_TEST_SUITE_P(Cases, Victory,
                         ::testing::Values(VictoryCase{"FrontierUnlocksTheNext", 5, 5, 5, 6, 6},
                                           VictoryCase{"EarlierLevelUnlocksNothing", 6, 6, 3, 6, 6},
                                           VictoryCase{"LastUnlockableStays", 20, 20, 20, 20, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- only the first ending counts ----

enum class Blow { Enemy0, Enemy1, Player };

struct SecondEndingCase {
    const char* name;
    // Must be in ascending frame order, because the test steps by the difference to the previous
    // entry. Equal frames are fine and step by zero.
    std::vector<std::pair<int, Blow>> falls;  // frame, who falls
    const char* outcome;
    bool danced, failedShown, timesUpShown;
    int cash;
};

class SecondEnding : public LevelFixture, public ::testing::WithParamInterface<SecondEndingCase> {};

// Plays a script of falls in which more than one ending could come due, then checks that the first
// alone left its screen, sound, coins and log line. With falls in frames 10 and 70, for example,
// the 3 s gaps end in frames 190 and 250, and the second must not start another victory.
TEST_P(SecondEnding, IsSuppressed) {
    const SecondEndingCase& c = GetParam();
    Open({.totalTime = 3, .enemies = 2});
    gm->levelReward = 500;
    Prefs::SetInt(keys::TotalCash, 100);
    int frame = 0;
    bool danced = false;
    for (const auto& [at, who] : c.falls) {
        // Falls at 10, 20 and 20 step by 10, 10 and 0, so the last two land in the same frame.
        Step(at - frame);
        frame = at;
        HealthController& h = who == Blow::Player ? *player : *enemies[who == Blow::Enemy0 ? 0 : 1];
        h.isHit = true;  // whatever hit it last, this blow lands
        h.HealthDeduct(1000);
    }
    // 15 s after the last fall, more than the 720 frames a victory needs from fall to result
    // screen, so a suppressed ending has had time to show itself.
    for (int i = 0; i < 900; ++i) {
        Step();
        // Sampled every frame because the win canvas goes dark again after 5 s of dancing; a look
        // at the end would miss it.
        danced = danced || winCanvas->activeSelf();
    }
    EXPECT_EQ(danced, c.danced);
    EXPECT_EQ(failedScreen->activeSelf(), c.failedShown);
    EXPECT_EQ(timesUpScreen->activeSelf(), c.timesUpShown);
    // A victory pays 2000 once, giving 2100. Counted twice it would be 4100, and the other endings
    // must leave 100.
    EXPECT_EQ(Prefs::GetInt(keys::TotalCash), c.cash);
    EXPECT_EQ(Plays("Sounds/Complete"), c.danced ? 1 : 0);
    EXPECT_EQ(Plays("Sounds/Failed"), c.failedShown ? 1 : 0);
    if (c.danced) {
        EXPECT_EQ(gm->reward, 2 * 25 + 500);
    }
    auto lines = LevelEndLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["outcome"], c.outcome);
}

// The countdown of 3 s ends in frame 241 and shows time's up in frame 361.
INSTANTIATE_TEST_SUITE_P(
    Cases, SecondEnding,
    ::testing::Values(SecondEndingCase{"TwoLastEnemiesFallingTogether",
                                       {{10, Blow::Enemy0}, {70, Blow::Enemy1}},
                                       "victory",
                                       true,
                                       false,
                                       false,
                                       2100},
                      SecondEndingCase{"VictoryAfterThePlayerFell",
                                       {{10, Blow::Player}, {20, Blow::Enemy0}, {20, Blow::Enemy1}},
                                       "defeat",
                                       false,
                                       true,
                                       false,
                                       100},
                      SecondEndingCase{"VictoryAfterTimesUp",
                                       {{370, Blow::Enemy0}, {370, Blow::Enemy1}},
                                       "timesup",
                                       false,
                                       false,
                                       true,
                                       100},
                      SecondEndingCase{
                          "DefeatAfterTimesUp", {{370, Blow::Player}}, "timesup", false, false, true, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- result-screen buttons ----

struct ButtonCase {
    const char* name;
    // A pointer to the button's handler, so one test body can press any of them.
    void (GameManager::*press)();
    int seconds;  // until the load
    const char* scene;
    int levelNo, levelNoAfter;
};

class ResultButtons : public LevelFixture, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ResultButtons, LoadBehindTheCoverAfterTheirWait) {
    const ButtonCase& c = GetParam();
    Open({.levelNo = c.levelNo});
    Step(10);
    (gm->*c.press)();
    EXPECT_TRUE(loading->activeSelf());
    // One frame short of the load, frame 299 of 300 for Restart and 479 of 480 for Next: the
    // test's own scene must still be there, behind the cover.
    Step(60 * c.seconds - 1);
    EXPECT_EQ(SceneName(), "Test");
    EXPECT_TRUE(loading->activeSelf());
    Step();
    EXPECT_EQ(SceneName(), c.scene);
    EXPECT_EQ(LevelSelControler::Level_No, c.levelNoAfter);
}

// Restart and Menu keep the level number and Next raises it by one; 39 to 40 is the highest step
// that still loads.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultButtons,
    ::testing::Values(ButtonCase{"Restart", &GameManager::OnRestartPressed, 5, "Gameplay", 7, 7},
                      ButtonCase{"Menu", &GameManager::OnMenuPressed, 5, "MenuScene", 7, 7},
                      ButtonCase{"Next", &GameManager::OnNextPressed, 8, "Gameplay", 7, 8},
                      ButtonCase{"NextToTheLast", &GameManager::OnNextPressed, 8, "Gameplay", 39, 40}),
    [](const auto& info) { return std::string(info.param.name); });

using NextLevel = LevelFixture;

TEST_F(NextLevel, OnlyTheLastLevelsVictoryScreenOffersNoNext) {
    for (int levelNo : {39, 40}) {
        Open({.levelNo = levelNo});
        Step(10);
        // Brings up the complete screen directly, without playing through a victory.
        gm->LoadingFalse();
        EXPECT_TRUE(completeScreen->activeSelf()) << levelNo;
        // activeInHierarchy also needs every parent to be active, so the button counts as offered
        // only because its screen is showing.
        EXPECT_EQ(nextBtn->activeInHierarchy(), levelNo != 40) << levelNo;
    }
}

TEST_F(NextLevel, ANextAfterTheLastLevelChangesNothingAndTheScreenStillAnswers) {
    Open({.levelNo = 40});
    Step(10);
    gm->LoadingFalse();
    gm->OnNextPressed();
    // 5 + 3 + 1 s, a second beyond the moment when an accepted Next would have loaded.
    StepSeconds(kLoadingCover + kNextExtra + 1);
    EXPECT_EQ(SceneName(), "Test");
    EXPECT_EQ(LevelSelControler::Level_No, 40);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_TRUE(completeScreen->activeSelf());
    // The refused Next must not use up the screen's single answer, or the player would be stuck
    // here.
    gm->OnRestartPressed();
    StepSeconds(kLoadingCover + TestWorld::kFrame);
    EXPECT_EQ(SceneName(), "Gameplay");
    EXPECT_EQ(LevelSelControler::Level_No, 40);
}

// A result screen answers its first press only: a second finger or a second scripted click, even a second
// later, neither loads again nor skips a level.
TEST_P(ResultButtons, ASecondPressChangesNothing) {
    const ButtonCase& c = GetParam();
    const struct {
        const char* name;
        void (GameManager::*second)();
    } seconds[] = {{"again", c.press},
                   {"restart", &GameManager::OnRestartPressed},
                   {"menu", &GameManager::OnMenuPressed},
                   {"next", &GameManager::OnNextPressed}};
    // A fresh level for each pair, since a press and its pending load would otherwise carry over
    // into the next one.
    for (const auto& second : seconds) {
        Open({.levelNo = c.levelNo});
        Step(10);
        (gm->*c.press)();
        StepSeconds(1);
        (gm->*second.second)();
        // The two waits add up to the first press's own delay, 1 + 7 = 8 s for Next. If the second
        // press restarted the wait, the scene would still be the old one here.
        StepSeconds(c.seconds - 1);
        EXPECT_EQ(SceneName(), c.scene) << second.name;
        // Next pressed twice from level 7 must give 8, not 9.
        EXPECT_EQ(LevelSelControler::Level_No, c.levelNoAfter) << second.name;
    }
}

TEST_F(NextLevel, PauseButtonsAnswerOncePerPause) {
    Open();
    Step(10);
    gm->Paused();
    gm->OnResumePressed();
    gm->OnPauseHome();  // in the same frame, from a second finger: too late
    Step();
    EXPECT_EQ(SceneName(), "Test");
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(pause->activeSelf());
    gm->Paused();  // a new pause screen answers again
    // Restart comes first and Home follows in the same frame. Loading Gameplay and not MenuScene
    // shows that the first press won.
    gm->OnPauseRestart();
    gm->OnPauseHome();
    // One frame is enough: the pause buttons load without the result screens' 5 s cover.
    Step();
    EXPECT_EQ(SceneName(), "Gameplay");
}

// The number changes in the call itself and the load follows 180 frames later, the extra wait that
// Next adds after the cover.
TEST_F(NextLevel, CountsUpAtOnceAndReloadsThreeSecondsLater) {
    Open({.levelNo = 39});
    Step(10);
    gm->NextCalling();
    EXPECT_EQ(LevelSelControler::Level_No, 40);
    Step(179);
    EXPECT_EQ(SceneName(), "Test");
    Step();
    EXPECT_EQ(SceneName(), "Gameplay");
}

// ---- the sky and the counter ----

using LevelLook = LevelFixture;

// Both ends of each group are tried, so a boundary off by one shows up. Levels 0 and 21 lie
// outside the four groups and keep the scene's own sky.
TEST_F(LevelLook, SkyByGroupsOfFiveLevels) {
    const struct {
        int levelNo;
        SkyMaterial sky;
    } cases[] = {{1, SkyMaterial::Day()},
                 {5, SkyMaterial::Day()},
                 {6, SkyMaterial::Dusk()},
                 {10, SkyMaterial::Dusk()},
                 {11, SkyMaterial::Night()},
                 {15, SkyMaterial::Night()},
                 {16, SkyMaterial::Overcast()},
                 {20, SkyMaterial::Overcast()},
                 {21, SceneSky()},
                 {0, SceneSky()}};
    for (const auto& c : cases) {
        Open({.levelNo = c.levelNo});
        // The level starts in frame 1, so the sky is read after one step.
        Step();
        EXPECT_EQ(scene().Service<RenderSettings>().skybox().name, c.sky.name) << "level " << c.levelNo;
    }
}

TEST_F(LevelLook, EnemyCounterShowsKilledSlashPlaced) {
    Open({.enemies = 3});
    Step();
    EXPECT_EQ(enemyCount->text(), "0/3");
    // The middle enemy falls first: the counter goes by the number of fallen, not by their place
    // in the list.
    enemies[1]->HealthDeduct(1000);
    Step();
    EXPECT_EQ(enemyCount->text(), "1/3");
}

}  // namespace
}  // namespace sq::test
