/*
 * Runs one level from its start to its result screen. Start prepares the fight and launches the
 * countdown, which leads to TimesUp. waitForDance goes through Dance, LevelComplete and
 * LoadingFalse to the win screen, and LevelFailed through LoadingFalse2 to the loss screen.
 * BeginEnding reports the first outcome it is given and turns later ones away. The timer and the
 * sounds both consult isLevelEnd and isPaused, so these flags must follow the real state of the
 * level.
 */
#include "gameplay/GameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "combat/CarLift.h"
#include "combat/HealthController.h"
#include "gameplay/LevelSpawner.h"
#include "gameplay/PlayTuning.h"
#include "menus/LevelSelControler.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/GamesService.h"
#include "platform/services/Links.h"
#include "platform/services/Prefs.h"
#include "platform/services/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/Coins.h"
#include "progress/Constants.h"
#include "progress/Keys.h"
#include "progress/Progress.h"

namespace sq {

namespace {
const PlayTuning::Countdown& Countdown() {
    return PlayTuning::Get().countdown;
}
const PlayTuning::Endings& Endings() {
    return PlayTuning::Get().endings;
}

const char* Name(GameManager::Outcome o) {
    switch (o) {
        case GameManager::Outcome::Victory:
            return "victory";
        case GameManager::Outcome::Defeat:
            return "defeat";
        case GameManager::Outcome::TimesUp:
            return "timesup";
        default:
            return "none";
    }
}
}  // namespace

// Invoke calls further down use these same strings, such as "LoadingFalse", so a renamed method
// needs its string changed in both places.
GameManager::GameManager() {
    Expose("Paused", &GameManager::Paused);
    Expose("OnResumePressed", &GameManager::OnResumePressed);
    Expose("OnPauseHome", &GameManager::OnPauseHome);
    Expose("OnPauseRestart", &GameManager::OnPauseRestart);
    Expose("OnRestartPressed", &GameManager::OnRestartPressed);
    Expose("OnMenuPressed", &GameManager::OnMenuPressed);
    Expose("OnNextPressed", &GameManager::OnNextPressed);
    Expose("OnClickVexlo", &GameManager::OnClickVexlo);
    Expose("OnClickPlimmer", &GameManager::OnClickPlimmer);
    Expose("OnClickGorvane", &GameManager::OnClickGorvane);
    Expose("OnPunchPress", &GameManager::OnPunchPress);
    Expose("OnKickPressed", &GameManager::OnKickPressed);
    Expose("OnSpecialAttackPressed", &GameManager::OnSpecialAttackPressed);
    Expose("OnLiftingPressed", &GameManager::OnLiftingPressed);
    Expose("OnThrowPressed", &GameManager::OnThrowPressed);
    Expose("onRestart", &GameManager::onRestart);
    Expose("HomeCalling", &GameManager::HomeCalling);
    Expose("NextCalling", &GameManager::NextCalling);
    Expose("LoadingFalse", &GameManager::LoadingFalse);
    Expose("LoadingFalse2", &GameManager::LoadingFalse2);
    Expose("UpdateScore", &GameManager::UpdateScore);
    Expose("postScore", &GameManager::postScore);
}

// One hook shared by every GameManager, kept in a static so that it outlives any of them. It
// starts empty, which is why BeginEnding tests it before the call.
std::function<void(GameManager::Outcome)>& GameManager::OnLevelEnded() {
    static std::function<void(Outcome)> hook;
    return hook;
}

void GameManager::Start() {
    // The fight's keys and controller buttons (the punch and kick buttons on screen are the other way).
    Input::BindButton("Punch", {KeyCode::J, KeyCode::JoystickButton2});
    Input::BindButton("Kick", {KeyCode::K, KeyCode::JoystickButton1});
    auto* spawner = scene().FindObjectOfType<LevelSpawner>();
    // A level whose record would not load never opens: the menu is on its way and nothing may be saved.
    if (spawner && !spawner->levelDef) return;
    // "Addlevel" is made here rather than on creation: nothing reads it before the level ends, and a level
    // whose record could not be read must leave the saved progress as it was, whatever order the scene woke
    // in.
    Progress::EnsureAddlevel();
    Time::SetTimeScale(1);
    // Without a spawner, the Player already set on this object is used. The animator is looked up
    // afterwards because it belongs to that body.
    if (spawner) Player = spawner->OurPlayer;
    anim = Player->GetComponentInChildren<Animator>();
    ChooseSky();
    rewardText->SetText(FormatInt(reward));
    carLift = scene().FindObjectOfType<CarLift>();
    isLevelEnd = false;
    // Taken before the countdown's opening delay, so the seconds reported at the end include that
    // delay.
    levelStartTime_ = Time::timeAsDouble();
    StartRoutine(UpdateTimerBarHandler());
    // A stored 0 means the music plays; any other value keeps it silent.
    if (Prefs::GetInt(keys::music) == 0) gameplaySound->Play();
    LoadingPanel->SetActive(false);
}

void GameManager::ChooseSky() {
    int level = LevelSelControler::Level_No;
    if (level < 1 || level > 20) return;  // beyond the four series the scene keeps its own sky
    // Five levels share a sky: levels 1 to 5 give entry 0, level 6 gives (6 - 1) / 5 = 1 and level
    // 20 gives 3. An entry missing from SkySeries leaves the scene's sky alone.
    size_t entry = static_cast<size_t>((level - 1) / 5);
    if (entry < SkySeries.size()) scene().Service<RenderSettings>().SetSky(SkySeries[entry]);
}

bool GameManager::PunchOffered() const {
    // A hidden parent counts too, so the key goes dead along with the panel that holds the button.
    if (!punchBtn || !punchBtn->activeInHierarchy()) return false;
    auto* button = punchBtn->GetComponent<Button>();
    // An object without a Button component has nothing to disable it and counts as offered.
    return !button || button->interactable;
}

void GameManager::Update() {
    // The punch binding is one more way to press the punch button, so it works exactly when that
    // does.
    if (Input::GetButtonDown("Punch") && PunchOffered()) anim->SetTrigger("punch");
    No_of_enemies->SetText(FormatInt(Constants::enemiesKilled) + "/" + FormatInt(Constants::totalEnemies));
}

// ---- countdown ----

Routine GameManager::UpdateTimerBarHandler() {
    // Shows the full time during the delay, before Timer has counted anything.
    ShowTimeLeft(totalTime);
    co_await Wait(Countdown().startDelay);
    StartRoutine(Timer());
}

// Counts whole seconds down to zero, even after the level has ended; isLevelEnd then holds back
// the ticking and the time-out.
Routine GameManager::Timer() {
    remTime = totalTime;
    while (remTime > 0) {
        if (isPaused) {
            // Yielding a frame lets the game go on while paused; without it this loop would spin
            // for good.
            co_await NextFrame();
            continue;
        }
        co_await Wait(1.f);
        remTime -= 1;
        UpdateTimerBar();
        // With a limit of 10 and a whole number of seconds, the clock ticks from 9 down to 1 and
        // is stopped at 0.
        if (remTime < Countdown().tickWarningBelow && remTime > 0) {
            if (!isLevelEnd) clockTickingSound->Play();
        } else {
            clockTickingSound->Stop();
        }
    }
    if (remTime <= 0 && !isLevelEnd) {
        clockTickingSound->Stop();
        // Running out of time hurts the player through the usual health path before the time-out
        // screen comes.
        if (auto* health = Player->GetComponent<HealthController>())
            health->HealthDeduct(Countdown().timeOutDamage);
        // The level may end in some other way during this wait, so TimesUp tests isLevelEnd once
        // more.
        co_await Wait(Countdown().timesUpDelay);
        TimesUp();
    }
}

void GameManager::UpdateTimerBar() {
    ShowTimeLeft(remTime);
    // 30 seconds left of 120 fill a quarter of the bar; a total of 0 shows it empty instead of
    // dividing by zero.
    timeBar->SetFillAmount(totalTime > 0 ? remTime / totalTime : 0.f);
}

void GameManager::ShowTimeLeft(float seconds) {
    // Rounded up, so 2.4 seconds read as 3 and the text reaches 0 only when no time is left.
    // Negative values show 0.
    if (timeLeftText) timeLeftText->SetText(FormatInt(static_cast<int>(std::ceil(std::max(seconds, 0.f)))));
}

void GameManager::TimesUp() {
    if (isLevelEnd) return;
    // The OnLevelEnded hook runs inside this call, while isLevelEnd is still false.
    BeginEnding(Outcome::TimesUp);
    gameplaySound->Stop();
    clockTickingSound->Stop();
    heartBeatSound->Stop();
    DisplayGameplayUI(false);
    timesUpScreen->SetActive(true);
    isLevelEnd = true;
}

// ---- health ----

bool GameManager::HealthIsLow(float health) {
    // Zero is not low: a dead player has no heartbeat.
    return health < Endings().heartbeatBelow && health > 0;
}

void GameManager::UpdateHealthBar(float currentHealth) {
    PlayerHealthBar->SetFillAmount(totalHealth_player > 0 ? currentHealth / totalHealth_player : 0.f);
    // Plays on every call, so calling this merely to redraw the bar would be heard as a hit.
    hitSound->Play();
    // An ended or paused level keeps quiet, whatever still hits the monster.
    if (HealthIsLow(currentHealth) && !isLevelEnd && !isPaused)
        heartBeatSound->Play();
    else
        heartBeatSound->Stop();
}

void GameManager::DisplayGameplayUI(bool value) {
    touchControlsUI->SetActive(value);
    gameplayUI->SetActive(value);
}

// ---- endings ----

float GameManager::PlayerHealth() const {
    // No player, or one without a HealthController, is reported as 0 health.
    if (!Player) return 0;
    const HealthController* h = Player->GetComponent<HealthController>();
    return h ? h->power : 0;
}

bool GameManager::BeginEnding(Outcome o) {
    // The first outcome wins: a later call reports nothing and returns false.
    if (outcome_ != Outcome::None) return false;
    // Set before the hook runs, so a hook that calls back into BeginEnding is turned away.
    outcome_ = o;
    double seconds = Time::timeAsDouble() - levelStartTime_;
    // Seconds are rounded to hundredths and health to tenths: 83.4567 becomes 83.46 and 42.37
    // becomes 42.4.
    nlohmann::json line = {{"event", "level_end"},
                           {"level", LevelSelControler::Level_No},
                           {"outcome", Name(o)},
                           {"seconds", std::round(seconds * 100) / 100},
                           {"kills", Constants::enemiesKilled},
                           {"enemies", Constants::totalEnemies},
                           {"health", std::round(PlayerHealth() * 10) / 10}};
    if (printLevelEnd) {
        std::printf("%s\n", line.dump().c_str());
        // Flushed at once, so a program reading the output through a pipe gets the line without
        // waiting for the buffer to fill.
        std::fflush(stdout);
    }
    Trace::Emit("level_end", line);
    Log::Info("level {} ended: {}", LevelSelControler::Level_No, Name(o));
    if (auto& hook = OnLevelEnded()) hook(o);
    return true;
}

void GameManager::waitForDance() {
    StartRoutine(Dance());
}

// Hides the controls and starts the show at once, then hands over to LevelComplete when the dance
// time is up. The completion jingle started here plays on under the loading cover.
Routine GameManager::Dance() {
    anim->SetBool("Dance", true);
    Fountain->Play();
    Fountain2->Play();
    Fountain3->Play();
    gameplayUI->SetActive(false);
    touchControlsUI->SetActive(false);
    WinCanvas->SetActive(true);
    WinCam->SetActive(true);
    gameplaySound->Stop();
    heartBeatSound->Stop();
    completeSound->Play();
    co_await Wait(Endings().danceSeconds);
    LevelComplete();
}

void GameManager::LevelComplete() {
    DisplayGameplayUI(false);
    LoadingPanel->SetActive(true);
    WinCam->SetActive(false);
    WinCanvas->SetActive(false);
    // Progress and coins are stored before the result screen appears, so they do not depend on
    // which button is pressed there. Each call pays the coins again, so this must run once per
    // win.
    Progress::UnlockAfterCompleting(LevelSelControler::Level_No);
    Prefs::SetInt(keys::TotalCash,
                  AddCoins(Prefs::GetInt(keys::TotalCash), Endings().coinsPerCompletedLevel));
    StartRoutine(StopAfterCover(completeSound));
    // With a cover time of 3 seconds, the jingle stops at 3 and the result screen appears at 6.
    Invoke("LoadingFalse", 2 * Endings().resultCoverSeconds);
}

// A result jingle ends as the cover's first wait does.
Routine GameManager::StopAfterCover(Ref<AudioSource> jingle) {
    co_await Wait(Endings().resultCoverSeconds);
    jingle->Stop();
}

void GameManager::LoadingFalse() {
    // After the last level there is nothing to go on to.
    if (NextBtn) NextBtn->SetActive(LevelSelControler::Level_No != kLastLevel);
    levelCompleteScreen->SetActive(true);
    LoadingPanel->SetActive(false);
}

// Follows the same cover timing as a win, but stores neither progress nor coins.
void GameManager::LevelFailed() {
    gameplaySound->Stop();
    heartBeatSound->Stop();
    failedSound->Play();
    DisplayGameplayUI(false);
    LoadingPanel->SetActive(true);
    StartRoutine(StopAfterCover(failedSound));
    Invoke("LoadingFalse2", 2 * Endings().resultCoverSeconds);
}

void GameManager::LoadingFalse2() {
    levelFailedScreen->SetActive(true);
    LoadingPanel->SetActive(false);
}

// ---- pause ----

void GameManager::Paused() {
    pauseAnswered_ = false;  // a pause screen anew
    gameplaySound->Stop();
    clockTickingSound->Stop();
    heartBeatSound->Stop();
    pauseScreen->SetActive(true);
    DisplayGameplayUI(false);
    Time::SetTimeScale(0);
    // Holds Timer between seconds and keeps UpdateHealthBar from starting the heartbeat.
    isPaused = true;
}

void GameManager::OnResumePressed() {
    // Only the first of resume, home and restart counts for each pause; Paused clears the flag for
    // the next one.
    if (!Answer(pauseAnswered_)) return;
    if (Prefs::GetInt(keys::music) == 0) gameplaySound->Play();
    // The heartbeat is restarted from the current health, as UpdateHealthBar would do so only at
    // its next call. The clock's ticking is left to Timer, which plays it again after its next
    // second if time is short.
    if (auto* health = Player ? Player->GetComponent<HealthController>() : nullptr;
        health && HealthIsLow(health->power) && !isLevelEnd)
        heartBeatSound->Play();
    Time::SetTimeScale(1);
    pauseScreen->SetActive(false);
    DisplayGameplayUI(true);
    isPaused = false;
}

void GameManager::OnPauseHome() {
    if (!Answer(pauseAnswered_)) return;
    // Paused left the scale at 0, and it is put back before the scene changes.
    Time::SetTimeScale(1);
    SceneManager::LoadScene("MenuScene");
}

void GameManager::OnPauseRestart() {
    if (!Answer(pauseAnswered_)) return;
    Time::SetTimeScale(1);
    // Level_No is untouched, so the same level is loaded again.
    SceneManager::LoadScene("Gameplay");
}

// ---- result screens ----

bool GameManager::Answer(bool& answered) {
    if (answered) return false;
    answered = true;
    return true;
}

void GameManager::OnRestartPressed() {
    if (!Answer(resultAnswered_)) return;
    LoadingPanel->SetActive(true);
    Invoke("onRestart", Endings().loadingCoverSeconds);
}

void GameManager::OnMenuPressed() {
    if (!Answer(resultAnswered_)) return;
    LoadingPanel->SetActive(true);
    Invoke("HomeCalling", Endings().loadingCoverSeconds);
    Time::SetTimeScale(1);
}

void GameManager::OnNextPressed() {
    // The last level has no next: a press that comes anyway leaves the screen as it was.
    if (LevelSelControler::Level_No == kLastLevel) return;
    // Comes after the last-level test, so a press that leads nowhere does not use up the answer,
    // and restart and menu still work.
    if (!Answer(resultAnswered_)) return;
    LoadingPanel->SetActive(true);
    Invoke("NextCalling", Endings().loadingCoverSeconds);
}

void GameManager::onRestart() {
    SceneManager::LoadScene("Gameplay");
}
void GameManager::HomeCalling() {
    SceneManager::LoadScene("MenuScene");
}

void GameManager::NextCalling() {
    if (LevelSelControler::Level_No == kLastLevel) return;  // the last level: the cover stays, nothing loads
    // Raised before the reload, because the Gameplay scene reads Level_No when it starts. From the
    // press on next, the load waits for the loading cover's time plus the extra seconds given
    // here.
    ++LevelSelControler::Level_No;
    Invoke("onRestart", Endings().nextLevelExtraSeconds);
}

Routine GameManager::CompleteLoading() {
    co_await Wait(4);
    co_await Wait(2);
    LoadingPanel->SetActive(false);
}

Routine GameManager::FailedLoading() {
    co_await Wait(4);
    levelFailedScreen->SetActive(true);
    co_await Wait(2);
    LoadingPanel->SetActive(false);
}

Routine GameManager::OnNextLoading() {
    co_await Wait(4);
    NextCalling();
    co_await Wait(2);
    LoadingPanel->SetActive(false);
}

Routine GameManager::OnHomeLoading() {
    co_await Wait(2);
    HomeCalling();
    LoadingPanel->SetActive(false);
}

// ---- links and score ----

void GameManager::OnClickVexlo() {
    Links::Open(Settings::Get("VexloStoreAddress"));
}
void GameManager::OnClickPlimmer() {
    Links::Open(Settings::Get("PlimmerStoreAddress"));
}
void GameManager::OnClickGorvane() {
    Links::Open(Settings::Get("GorvaneStoreAddress"));
}

void GameManager::postScore(int score) {
    // Without a signed-in user the score is dropped silently.
    if (!GamesService::localUserAuthenticated()) return;
    // The outcome arrives later in the callback and is only logged; a failed post is not tried
    // again.
    GamesService::ReportScore(score, Settings::Get("LeaderboardId"), [](bool ok) {
        Log::Info("{}", ok ? "Score post Success" : "Score post Failed");
    });
}

void GameManager::UpdateScore() {
    rewardSound->Play();
    rewardText->SetText(FormatInt(reward));
}

}  // namespace sq
