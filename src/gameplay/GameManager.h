#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/SkyMaterial.h"

namespace sq {

class Animator;
class AudioSource;
class CarLift;
class Image;
class ParticleSystem;
class Text;

// Runs one level: the countdown and its bar, the enemy counter, the warnings, pause and resume, the three
// endings (victory, defeat, time's up) with their screens and the progress they write, and the buttons that
// restart, go home or go on behind the loading cover. The player's action buttons live here too.
class GameManager : public Behaviour {
public:
    enum class Outcome { None, Victory, Defeat, TimesUp };

    Ref<CarLift> carLift;
    Ref<GameObject> pauseScreen;
    Ref<GameObject> levelFailedScreen;
    Ref<GameObject> levelCompleteScreen;
    Ref<GameObject> LoadingPanel;
    Ref<GameObject> timesUpScreen;
    Ref<AudioSource> completeSound;
    Ref<AudioSource> failedSound;
    Ref<AudioSource> rewardSound;
    Ref<AudioSource> hitSound;
    Ref<AudioSource> clockTickingSound;
    Ref<AudioSource> heartBeatSound;
    Ref<AudioSource> gameplaySound;
    Ref<GameObject> gameplayUI;
    Ref<GameObject> touchControlsUI;
    Ref<Animator> anim;
    Ref<GameObject> Player;
    Ref<Image> PlayerHealthBar;
    Ref<Image> timeBar;
    // The whole seconds left, on the time bar; optional.
    Ref<Text> timeLeftText;
    float totalTime = 100;
    float remTime = 0;
    float totalHealth_player = 170;
    Ref<Text> No_of_enemies;
    int reward = 0;
    int levelReward = 0;
    Ref<GameObject> Cracks;
    Ref<GameObject> AttackAnim;
    Ref<GameObject> CarFire;
    bool Attack = false;
    Ref<ParticleSystem> Fountain, Fountain2, Fountain3;
    Ref<GameObject> WinCanvas;
    Ref<GameObject> WinCam;
    std::vector<SkyMaterial> SkySeries;
    bool specialAttackPressed = false;
    Ref<GameObject> LiftBtn, ThrowBtn, kickBtn, punchBtn;
    Ref<GameObject> NextBtn;  // on the victory screen; hidden after the last level
    bool carIsLifted = false;
    bool isPaused = false;
    bool isLevelEnd = false;
    Ref<Text> rewardText;

    GameManager();
    void Start() override;
    void Update() override;

    // Buttons.
    void Paused();
    void OnResumePressed();
    void OnPauseHome();
    void OnPauseRestart();
    void OnRestartPressed();
    void OnMenuPressed();
    void OnNextPressed();
    void OnClickVexlo();
    void OnClickPlimmer();
    void OnClickGorvane();
    void OnPunchPress();
    void OnKickPressed();
    void OnSpecialAttackPressed();
    void OnLiftingPressed();
    void OnThrowPressed();

    // Called by the fighters.
    void UpdateHealthBar(float currentHealth);
    void waitForDance();
    void LevelFailed();
    void DisplayGameplayUI(bool value);
    void TimesUp();
    void LevelComplete();

    // Called by name after a delay.
    void onRestart();
    void HomeCalling();
    void NextCalling();
    void LoadingFalse();
    void LoadingFalse2();

    // Callable by name (delayed calls, messages); no screen of the level calls them.
    void postScore(int score);
    void UpdateScore();
    // The result screens' timed covers, kept as designed; the screens close their covers through
    // LoadingFalse and LoadingFalse2, so nothing starts these.
    Routine CompleteLoading();
    Routine FailedLoading();
    Routine OnNextLoading();
    Routine OnHomeLoading();

    // The first ending of the level is the result; true for it, false for any later one. It writes the
    // level_end line and tells the game (a headless run ends a little after its result screen).
    bool BeginEnding(Outcome outcome);
    Outcome outcome() const { return outcome_; }
    static std::function<void(Outcome)>& OnLevelEnded();
    // The game prints the level_end line on standard output; a program with a report of its own there (the
    // benchmarks) turns it off.
    static inline bool printLevelEnd = true;

    static constexpr int kLastLevel = 40;

private:
    float PlayerHealth() const;  // what the health bar shows, for the level_end line
    Routine UpdateTimerBarHandler();
    Routine Timer();
    Routine Dance();
    Routine StopAfterCover(Ref<AudioSource> jingle);
    Routine StartCarck();
    Routine LiftingWait(Ref<GameObject> car);
    Routine carThrowWait(Ref<GameObject> car);
    void UpdateTimerBar();
    void ShowTimeLeft(float seconds);
    void ChooseSky();
    bool PunchOffered() const;
    static bool HealthIsLow(float health);
    // The first press on a result or pause screen is its answer: true for it, false for any later one.
    static bool Answer(bool& answered);

    Ref<GameObject> carriedCar_;  // taken from the reach volume at the lift press
    Outcome outcome_ = Outcome::None;
    bool pauseAnswered_ = false, resultAnswered_ = false;
    double levelStartTime_ = 0;
};

}  // namespace sq
