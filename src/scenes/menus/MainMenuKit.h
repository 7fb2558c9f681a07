#pragma once
// What the alternative menu's two scenes ("MainMenu" and "LoadingScene") share: their designer data, their
// look (the level HUD's dark cards, bold outlined labels and round buttons), and the plaza behind the menu.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "scenes/content/Palette.h"
#include "platform/ui/Widgets.h"
#include "scenes/menus/MenuKit.h"

namespace sq {

class AudioSource;
class Button;
class JsonReader;

struct MissionLook {
    std::string name;
    std::string line;
    Vec4 colour{1, 1, 1, 1};
};

// assets/mainmenu.json. A file that cannot be read (this one or the store's) logs its file and field, and the
// alternative menu does not open: as with the other menus' data, the game ends with code 1.
struct MainMenuData {
    static constexpr int kMissions = 4;

    float loadingCoverSeconds = 0;
    float loadingFillPerSecond = 0;
    float loadingSceneSeconds = 0;
    float titlePulseScale = 0;
    float titlePulseSeconds = 0;
    int levelCount = 0;
    int environmentMonster = 0;
    std::string title, tagline;
    std::string play, rateUs, moreApps, privacy, exit, back, next, yes, no;
    std::string playerTitle, missionTitle, levelTitle, exitTitle, exitLine;
    std::string loadingLine, loadingTip, walletCaption;
    std::vector<MissionLook> missions;

    static MainMenuData FromJson(const JsonReader& r);
    // Read once per assets folder; null when it cannot be read.
    static const MainMenuData* Load();
    // The data, or, when it or the store's cannot be read, the run ends with code 1 and the scene stays
    // empty.
    static const MainMenuData* LoadOrQuit();
};

namespace menu_kit {

// The HUD's colours.
using namespace palette;
inline constexpr Vec4 kPale = kSoftText;

// A list entry's button on `entry`: locked until its list opens it, then calling `operation` with `arg`.
Button& ListEntry(GameObject& entry, Behaviour& target, const std::string& operation, MessageArg arg,
                  AudioSource* click);
// The menu scene's padlock and button click.
using menu::Padlock;
using menu::WithClick;
// A star, for the current-level mark.
std::shared_ptr<Sprite> Star();
// What a loading screen shows: the title, its line and the bar, a dark rounded track with the fill (returned)
// and the percentage label over it.
Image& LoadingContent(Scene& s, Transform& parent, const MainMenuData& data, Text*& percentage);

// A plaza of the city with one monster standing in it, inactive: the template an EvrLoader copies.
GameObject& PlazaTemplate(Scene& s, int monster);
// The camera on the plaza and its sun.
void PlazaView(Scene& s);

}  // namespace menu_kit
}  // namespace sq
