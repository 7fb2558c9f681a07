#pragma once
// The designer's numbers and texts of a level (assets/play.json): the countdown and its warnings, the
// endings' waits, the victory's coins, the tutorial's pace, the action timings, the enemies' numbers and
// the HUD's words. Read
// once; the rules that use them stay in the components.
#include <string>
#include <vector>

namespace sq {

class JsonReader;

struct PlayTuning {
    struct Countdown {
        float startDelay;        // after the level opens
        float tickWarningBelow;  // seconds left under which the clock ticks
        float timeOutDamage;     // dealt to the player when it runs out
        float timesUpDelay;      // from that damage to the time's-up screen
    };
    struct Endings {
        float heartbeatBelow;      // player health under which the heart beats
        float hitWindowSeconds;    // a fighter ignores hits this long after one lands
        float fallenSeconds;       // from a fall to the enemy's removal, or to the defeat
        float danceSeconds;        // the victory dance before the level completes
        float resultCoverSeconds;  // the jingle stops after this, the result shows after twice this
        float loadingCoverSeconds;
        float nextLevelExtraSeconds;
        int coinsPerCompletedLevel;
    };
    struct Tutorial {
        float firstWait;
        float lineSeconds;
        float letterSeconds;
    };
    struct Actions {
        float cracksDelay;  // from the special-attack press to the slam
        float specialDrainPerFrame;
        float liftSeconds;        // from the lift press to the car in the hands
        float releaseAt;          // from the throw press
        float holdColliderOffAt;  // from the throw press
        float killerOffAt;        // from the throw press
    };
    // How long the level's effects last and the music's loudness (each monster's special reaches as far as
    // its strength in store.json says).
    struct Effects {
        float shockWaveSeconds;  // the hurting zone goes before a struck enemy's hit window reopens
        float cracksSeconds;
        float carFireSeconds;
        float bloodStainSeconds;
        float musicVolume;  // 0 to 1
    };
    // One enemy kind's fighting numbers; the spawn point's health replaces `health` in a level.
    struct Enemy {
        float speed;            // m/s on the navmesh
        float damage;           // per blow
        float followThreshold;  // m: notices the player closer than this
        float attackThreshold;  // m, measured flat
        float health;
        int reward;  // coins when it falls
    };
    static constexpr int kEnemyKinds = 5;  // the level records' Enemy1 .. Enemy5

    struct ResultTexts {
        std::string title, line;
    };
    struct HudTexts {
        std::string health, time, foes, coins;
        std::string punch, kick, special, lift, throwCar;
        ResultTexts pause, levelComplete, levelFailed, timesUp;
        std::string resume, restart, home, nextLevel, replay, tryAgain;
        std::string promoVexlo, promoPlimmer, promoGorvane;
        std::string victory, loadingTitle, loadingLine;
    };

    Countdown countdown;
    Endings endings;
    Tutorial tutorial;
    Actions actions;
    Effects effects;
    std::vector<Enemy> enemies;  // kind 1 first; each entry names its kind for the reader
    HudTexts hud;

    // Kind 1 .. kEnemyKinds; anything else gives kind 1.
    const Enemy& enemy(int kind) const;

    // The level-complete line with "{coins}" written as the coins the level pays.
    std::string LevelCompleteLine() const;

    static PlayTuning FromJson(const JsonReader& r);
    // nullptr (after one error naming the file and field) when assets/play.json is missing or malformed.
    static const PlayTuning* Load();
    // For the components of a level, which open only when the data did: a missing file ends the operation
    // that needed it, as a missing designer reference does.
    static const PlayTuning& Get();
};

}  // namespace sq
