#include "gameplay/GameManager.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "combat/CarLift.h"
#include "combat/HealthController.h"
#include "gameplay/LevelSpawner.h"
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
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/Coins.h"
#include "progress/Constants.h"
#include "progress/Keys.h"
#include "progress/Progress.h"

namespace sq {

namespace {
constexpr float kCountdownDelay = 1.f;
constexpr float kTickWarningBelow = 10.f;
constexpr float kTimeOutDamage = 100.f;
constexpr float kTimesUpDelay = 2.f;
constexpr float kHeartbeatBelow = 30.f;
constexpr float kDanceSeconds = 5.f;
constexpr float kEndScreenCover = 2.f;  // and again as long before the result screen shows
constexpr float kLoadingCoverSeconds = 5.f;
constexpr float kNextLevelExtra = 3.f;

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

std::function<void(GameManager::Outcome)>& GameManager::OnLevelEnded() {
    static std::function<void(Outcome)> hook;
    return hook;
}

void GameManager::Start() {
    auto* spawner = scene().FindObjectOfType<LevelSpawner>();
    // A level whose record would not load never opens: the menu is on its way and nothing may be saved.
    if (spawner && !spawner->levelDef) return;
    // "Addlevel" is made here rather than on creation: nothing reads it before the level ends, and a level
    // whose record could not be read must leave the saved progress as it was, whatever order the scene woke
    // in.
    Progress::EnsureAddlevel();
    Time::SetTimeScale(1);
    if (spawner) Player = spawner->OurPlayer;
    anim = Player->GetComponentInChildren<Animator>();
    ChooseSky();
    rewardText->SetText(FormatInt(reward));
    carLift = scene().FindObjectOfType<CarLift>();
    isLevelEnd = false;
    levelStartTime_ = Time::timeAsDouble();
    StartRoutine(UpdateTimerBarHandler());
    if (Prefs::GetInt(keys::music) == 0) gameplaySound->Play();
    LoadingPanel->SetActive(false);
}

void GameManager::ChooseSky() {
    int level = LevelSelControler::Level_No;
    if (level < 1 || level > 20) return;  // beyond the four series the scene keeps its own sky
    size_t entry = static_cast<size_t>((level - 1) / 5);
    if (entry < SkySeries.size()) scene().Service<RenderSettings>().SetSky(SkySeries[entry]);
}

void GameManager::Update() {
    if (Input::GetButtonDown("Punch")) anim->SetTrigger("punch");
    No_of_enemies->SetText(FormatInt(Constants::enemiesKilled) + "/" + FormatInt(Constants::totalEnemies));
}

// ---- countdown ----

Routine GameManager::UpdateTimerBarHandler() {
    co_await Wait(kCountdownDelay);
    StartRoutine(Timer());
}

Routine GameManager::Timer() {
    remTime = totalTime;
    while (remTime > 0) {
        if (isPaused) {
            co_await NextFrame();
            continue;
        }
        co_await Wait(1.f);
        remTime -= 1;
        UpdateTimerBar();
        if (remTime < kTickWarningBelow && remTime > 0) {
            if (!isLevelEnd) clockTickingSound->Play();
        } else {
            clockTickingSound->Stop();
        }
    }
    if (remTime <= 0 && !isLevelEnd) {
        clockTickingSound->Stop();
        if (auto* health = Player->GetComponent<HealthController>()) health->HealthDeduct(kTimeOutDamage);
        co_await Wait(kTimesUpDelay);
        TimesUp();
    }
}

void GameManager::UpdateTimerBar() {
    timeBar->SetFillAmount(totalTime > 0 ? remTime / totalTime : 0.f);
}

void GameManager::TimesUp() {
    if (isLevelEnd) return;
    BeginEnding(Outcome::TimesUp);
    gameplaySound->Stop();
    clockTickingSound->Stop();
    heartBeatSound->Stop();
    DisplayGameplayUI(false);
    timesUpScreen->SetActive(true);
    isLevelEnd = true;
}

// ---- health ----

void GameManager::UpdateHealthBar(float currentHealth) {
    PlayerHealthBar->SetFillAmount(totalHealth_player > 0 ? currentHealth / totalHealth_player : 0.f);
    hitSound->Play();
    if (currentHealth < kHeartbeatBelow && currentHealth > 0)
        heartBeatSound->Play();
    else
        heartBeatSound->Stop();
}

void GameManager::DisplayGameplayUI(bool value) {
    touchControlsUI->SetActive(value);
    gameplayUI->SetActive(value);
}

// ---- endings ----

bool GameManager::BeginEnding(Outcome o) {
    if (outcome_ != Outcome::None) return false;
    outcome_ = o;
    double seconds = Time::timeAsDouble() - levelStartTime_;
    nlohmann::json line = {{"event", "level_end"},
                           {"level", LevelSelControler::Level_No},
                           {"outcome", Name(o)},
                           {"seconds", std::round(seconds * 100) / 100},
                           {"kills", Constants::enemiesKilled},
                           {"enemies", Constants::totalEnemies}};
    std::printf("%s\n", line.dump().c_str());
    std::fflush(stdout);
    Trace::Emit("level_end", line);
    Log::Info("level {} ended: {}", LevelSelControler::Level_No, Name(o));
    if (auto& hook = OnLevelEnded()) hook(o);
    return true;
}

void GameManager::waitForDance() {
    StartRoutine(Dance());
}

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
    completeSound->Play();
    co_await Wait(kDanceSeconds);
    LevelComplete();
}

void GameManager::LevelComplete() {
    DisplayGameplayUI(false);
    LoadingPanel->SetActive(true);
    WinCam->SetActive(false);
    WinCanvas->SetActive(false);
    Progress::UnlockAfterCompleting(LevelSelControler::Level_No);
    Prefs::SetInt(keys::TotalCash,
                  AddCoins(Prefs::GetInt(keys::TotalCash), Progress::kCoinsPerCompletedLevel));
    StartRoutine(StopAfterCover(completeSound));
    Invoke("LoadingFalse", 2 * kEndScreenCover);
}

// A result jingle ends as the cover's first wait does.
Routine GameManager::StopAfterCover(Ref<AudioSource> jingle) {
    co_await Wait(kEndScreenCover);
    jingle->Stop();
}

void GameManager::LoadingFalse() {
    levelCompleteScreen->SetActive(true);
    LoadingPanel->SetActive(false);
}

void GameManager::LevelFailed() {
    gameplaySound->Stop();
    failedSound->Play();
    DisplayGameplayUI(false);
    LoadingPanel->SetActive(true);
    StartRoutine(StopAfterCover(failedSound));
    Invoke("LoadingFalse2", 2 * kEndScreenCover);
}

void GameManager::LoadingFalse2() {
    levelFailedScreen->SetActive(true);
    LoadingPanel->SetActive(false);
}

// ---- pause ----

void GameManager::Paused() {
    gameplaySound->Stop();
    clockTickingSound->Stop();
    pauseScreen->SetActive(true);
    DisplayGameplayUI(false);
    Time::SetTimeScale(0);
    isPaused = true;
}

void GameManager::OnResumePressed() {
    if (Prefs::GetInt(keys::music) == 0) gameplaySound->Play();
    Time::SetTimeScale(1);
    pauseScreen->SetActive(false);
    DisplayGameplayUI(true);
    isPaused = false;
}

void GameManager::OnPauseHome() {
    Time::SetTimeScale(1);
    SceneManager::LoadScene("MenuScene");
}

void GameManager::OnPauseRestart() {
    Time::SetTimeScale(1);
    SceneManager::LoadScene("Gameplay");
}

// ---- result screens ----

void GameManager::OnRestartPressed() {
    LoadingPanel->SetActive(true);
    Invoke("onRestart", kLoadingCoverSeconds);
}

void GameManager::OnMenuPressed() {
    LoadingPanel->SetActive(true);
    Invoke("HomeCalling", kLoadingCoverSeconds);
    Time::SetTimeScale(1);
}

void GameManager::OnNextPressed() {
    LoadingPanel->SetActive(true);
    Invoke("NextCalling", kLoadingCoverSeconds);
}

void GameManager::onRestart() {
    SceneManager::LoadScene("Gameplay");
}
void GameManager::HomeCalling() {
    SceneManager::LoadScene("MenuScene");
}

void GameManager::NextCalling() {
    if (LevelSelControler::Level_No == kLastLevel) return;  // the last level: the cover stays, nothing loads
    ++LevelSelControler::Level_No;
    Invoke("onRestart", kNextLevelExtra);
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
    if (!GamesService::localUserAuthenticated()) return;
    GamesService::ReportScore(score, Settings::Get("LeaderboardId"), [](bool ok) {
        Log::Info("{}", ok ? "Score post Success" : "Score post Failed");
    });
}

void GameManager::UpdateScore() {
    rewardSound->Play();
    rewardText->SetText(FormatInt(reward));
}

}  // namespace sq
