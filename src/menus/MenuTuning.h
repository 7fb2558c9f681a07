#pragma once
// The front end's designer values, from ASSETS/menus.json: the waits of the boot and menu screens, the
// one-time rewards and the texts the screens show.
#include <optional>
#include <string>
#include <vector>

namespace sq {

class JsonReader;

struct MenuTuning {
    float consentDelay = 0;    // boot: the consent panel shows this long after start
    float acceptWait = 0;      // boot: the menu loads this long after Accept
    float quitCoverDelay = 0;  // back key on the main panel: the quit panel shows after this
    float quitWait = 0;        // the quit panel's Yes: the game ends after this
    float levelLoadDelay = 0;  // a level button: "Gameplay" loads after this
    float nextLoadDelay = 0;   // the level selection's Next: the background load starts after this
    int facebookReward = 0, twitterReward = 0, shareReward = 0;

    struct Texts {
        std::string title, tagline, consentTitle, consentText, privacyTitle, privacyText, freeCoinsTitle,
            freeCoinsText, quitTitle, quitText, settingsTitle, levelsTitle, loading;
        // The level selection's buttons and tile marks, saying where each leads.
        std::string levelsBackLabel, levelsNextLabel, modesBackLabel, levelWon, levelNext;
        std::vector<std::string> modeNames;       // the four modes
        std::vector<std::string> promotedTitles;  // Vexlo, Plimmer and Gorvane, as their buttons read
    } texts;

    static MenuTuning FromJson(const JsonReader& r);
    // Read once per assets folder; absent (with one error naming the file and the field) when the file is
    // missing or wrong.
    static const MenuTuning* Get();
    // The values, or, when the file could not be read, zero waits and no rewards: a screen built without its
    // data stays usable while the run ends (see the scene builders).
    static const MenuTuning& Values();
};

}  // namespace sq
