/*
 * Builds the alternative menu's scene in one pass and leaves its running to `Menu`. BuildMainMenu
 * first loads the data, then makes the plaza, the `Menu` component and the sounds, and hands these
 * to one builder per screen through Parts. Each builder creates its widgets, binds the buttons to
 * operations by name, and stores the objects `Menu` has to reach in its fields. Those operation
 * names, and the child names and positions used for lookups, are plain strings and indices, so a
 * rename or a new order must be made on both sides.
 */
#include "scenes/menus/MainMenuScene.h"

#include <algorithm>

#include "menus/EvrLoader.h"
#include "menus/LevelIndex.h"
#include "menus/Menu.h"
#include "menus/MissionSelection.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/content/GameSounds.h"
#include "scenes/menus/MainMenuKit.h"
#include "scenes/store/CharacterCarousel.h"
#include "store/PlayerSelection.h"

namespace sq {

namespace {

using namespace ui;
using namespace menu_kit;

// Hung from the left edge (or the top left corner) by their own middles: the column's buttons line up on
// their centres, and the title pulses about its centre.
constexpr Anchor kColumn{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}};
constexpr Anchor kLeftTop{{0, 1}, {0, 1}, {0.5f, 0.5f}};
constexpr float kColumnX = 330;  // the main screen's column, from the left edge

// What each screen builder needs, passed as plain pointers. It lives only on BuildMainMenu's
// stack, so nothing may keep a pointer to it; WithClick takes its own reference to the sound.
struct Parts {
    Menu* menu = nullptr;
    AudioSource* click = nullptr;
    const MainMenuData* data = nullptr;
};

// A screen of its own over the plaza: a title across the top; hidden until a button opens it.
GameObject& Screen(Scene& s, Transform& root, const char* name, const std::string& title) {
    // The screen is returned already inactive, and callers go on adding children to it, so a later
    // search through it has to ask for inactive objects too.
    GameObject& screen = Element(s, root, name, kStretch, {0, 0}, {0, 0});
    Panel(s, screen.transform(), "Shade", kStretch, {0, 0}, {0, 0}, {0.02f, 0.03f, 0.06f, 0.45f})
        .raycastTarget = false;
    Box(s, screen.transform(), "TitleBar", kTop, {0, -24}, {760, 84}, kCardStyle);
    Label(s, screen.transform(), "Title", title, kTop, {0, -24}, {740, 84}, 46, TextAnchor::MiddleCenter,
          kOrange);
    screen.SetActive(false);
    return screen;
}

// One operation serves every back button, and `panel` tells it which screen was left. The callers
// pass the same name they gave to Screen, so the two strings must change together.
void BackButton(Scene& s, Transform& screen, const Parts& p, const char* panel) {
    TextButton(s, screen, "BackBtn", p.data->back, kBottomLeft, {30, 24}, {220, 80}, kSecondary, *p.menu,
               "OnBackBtnPressed", kButtonText, std::string(panel));
}

void MainScreen(Scene& s, Transform& root, Parts& p) {
    Menu& m = *p.menu;
    const MainMenuData& d = *p.data;
    // Painted once and kept for later builds. The alpha falls from 0.82 at the left edge to
    // nothing at about 59% of the width: at q.x = 0.3 it is 0.82 * 0.49, about 0.4. The column
    // stays readable and the plaza stays clear on the right.
    static auto shade = Sprite::Paint("MenuShade", 64, 8, [](Vec2 q) {
        return Vec4(0.02f, 0.03f, 0.06f, 0.82f * std::clamp(1.f - q.x * 1.7f, 0.f, 1.f));
    });
    Image& bg = Panel(s, root, "MenuBG", kStretch, {0, 0}, {0, 0}, {1, 1, 1, 1}, shade);
    bg.raycastTarget = false;
    // The title and tagline hang under this background, but the buttons hang under `root`. Hiding
    // the background alone would leave the buttons up, hence the separate `menuBtns` list below.
    m.menuBG = bg.gameObject();

    // Narrow enough that the pulse never takes it past the screen's edge.
    Text& title = Label(s, bg.transform(), "Title", d.title, kLeftTop, {kColumnX, -95}, {520, 110}, 68,
                        TextAnchor::MiddleCenter, kOrange);
    title.shadow = true;
    // The label is 520 wide and centred 330 from the edge, so 70 units are free on its left and a
    // scale of up to about 1.26 still fits.
    m.title = title.gameObject();
    Label(s, bg.transform(), "Tagline", d.tagline, kLeftTop, {kColumnX, -165}, {600, 40}, 26,
          TextAnchor::MiddleCenter, kPale);

    struct Entry {
        const char* name;
        const std::string& label;
        const char* operation;
        Vec4 colour;
        bool clicks;  // the operation plays the click itself
    };
    const Entry entries[] = {
        {"PlayBtn", d.play, "OnPlayBtnPressed", kGreen, true},
        {"RateUsBtn", d.rateUs, "OnRateUs", kBlue, false},
        {"MoreAppsBtn", d.moreApps, "MoreApps", kBlue, false},
        {"PrivacyBtn", d.privacy, "OnPrivacyClick", kGrey, false},
        {"ExitBtn", d.exit, "OnExitPressed", kRed, true},
    };
    // The column runs from under the tagline to the bottom edge: PLAY first, then four rows of two.
    float y = 52;
    // PLAY stands alone at y 52, then y drops by 112 to -60. Odd entries go left (x = 174) and
    // even ones right (x = 486), and y drops by 94 only after an even one, so each pair shares a
    // row: entries 1 and 2 at -60, entries 3 and 4 at -154.
    for (size_t i = 0; i < std::size(entries); ++i) {
        const Entry& e = entries[i];
        const bool big = i == 0;
        const float x = big ? kColumnX : kColumnX + (i % 2 == 1 ? -156.f : 156.f);
        Button& b =
            TextButton(s, root, e.name, e.label, kColumn, {x, y}, {big ? 400.f : 300.f, big ? 100.f : 80.f},
                       Accent(e.colour), m, e.operation, big ? 40 : 26);
        // PLAY and EXIT are left out, or their click would sound twice.
        if (!e.clicks) WithClick(b, p.click);
        m.menuBtns.emplace_back(b.gameObject());
        if (big || i % 2 == 0) y -= big ? 112 : 94;
    }
}

// Over the screens, so the player selection shows the balance its characters are bought with.
GameObject& WalletPanel(Scene& s, Transform& root, Parts& p) {
    Image& wallet = Box(s, root, "WalletPanel", kTopRight, {-24, -24}, {250, 62}, kPlateStyle);
    Label(s, wallet.transform(), "Icon", p.data->walletCaption, kStretch, {0, 0}, {-28, 0}, kMinText,
          TextAnchor::MiddleLeft, kGold);
    // On a stretched anchor the size is added to the parent's, so -24 makes the label 226 wide
    // inside the 250 plate. The caption and the amount share the plate, aligned to opposite sides.
    p.menu->Wallet = Label(s, wallet.transform(), "Wallet", "$ ", kStretch, {0, 0}, {-24, 0}, 28,
                           TextAnchor::MiddleRight, kGold);
    return wallet.gameObject();
}

// The carousel is returned because its wallet does not exist yet: BuildMainMenu attaches it once
// WalletPanel has run.
PlayerSelection& PlayerScreen(Scene& s, Transform& root, Parts& p) {
    GameObject& screen = Screen(s, root, "PlayerSelection", p.data->playerTitle);
    p.menu->PlayerSelectionScreen = screen;
    // The characters stand on a lit stage of their own behind the screen: no shade over them.
    screen.transform().Find("Shade")->gameObject().SetActive(false);
    BackButton(s, screen.transform(), p, "PlayerSelection");
    // This makes the carousel's own buttons, so the loop that gives them the click has to follow
    // it. The `true` includes inactive objects, as the screen is hidden by now; the back button is
    // skipped by name, since BackButton adds no click on any screen.
    PlayerSelection& carousel = BuildPlayerSelection(s, screen, *p.menu);
    for (Button* b : screen.GetComponentsInChildren<Button>(true))
        if (b->gameObject().name != "BackBtn") WithClick(*b, p.click);
    return carousel;
}

// A padlock on a dark disc. The padlock is 0.4 of `size` smaller than the disc, so a badge of 60
// holds a padlock of 36. Neither image takes presses, so these reach the entry underneath.
GameObject& LockBadge(Scene& s, Transform& parent, Anchor anchor, Vec2 at, float size) {
    Image& disc = Panel(s, parent, "Lock", anchor, at, {size, size}, {0.05f, 0.05f, 0.08f, 0.85f}, Disc());
    disc.raycastTarget = false;
    Panel(s, disc.transform(), "Padlock", kStretch, {0, 0}, {-size * 0.4f, -size * 0.4f}, kGold, Padlock())
        .raycastTarget = false;
    return disc.gameObject();
}

GameObject& MissionScreen(Scene& s, Transform& root, Parts& p) {
    GameObject& screen = Screen(s, root, "MissionSelection", p.data->missionTitle);
    p.menu->MissionSelectionScreen = screen;
    GameObject& row = Element(s, screen.transform(), "Missions", kCentre, {0, -10}, {1180, 360});
    MissionSelection& list = screen.AddComponent<MissionSelection>();
    for (int i = 0; i < MainMenuData::kMissions; ++i) {
        // Not range-checked here: the loaded data must hold at least kMissions entries.
        const MissionLook& look = p.data->missions[static_cast<size_t>(i)];
        const std::string number = FormatInt(i + 1);
        Style style = kTileStyle;
        style.colour = look.colour;
        style.radius = 26;
        // Cards of 260 at a step of 290 leave gaps of 30, with centres at -435, -145, 145 and 435.
        Image& card =
            Box(s, row.transform(), "Mission" + number, kCentre, {-435.f + 290 * i, 0}, {260, 330}, style);
        // The press goes to `Menu` with the mission's number counted from 1, while `levelsContent`
        // below holds the same card at index i.
        ListEntry(card.gameObject(), *p.menu, "OnMissionPressed", i + 1, p.click);
        LockBadge(s, card.transform(), kTopRight, {-12, -12}, 60);  // child 0: the lock
        Transform& c = card.transform();
        Label(s, c, "Number", number, kTop, {0, -40}, {200, 110}, 96);
        Label(s, c, "Name", look.name, kCentre, {0, -40}, {240, 50}, 32);
        Label(s, c, "Line", look.line, kCentre, {0, -104}, {236, 80}, kMinText, TextAnchor::MiddleCenter,
              kPale);
        list.levelsContent.emplace_back(card.gameObject());
    }
    BackButton(s, screen.transform(), p, "MissionSelection");
    return screen;
}

void LevelScreen(Scene& s, Transform& root, Parts& p) {
    GameObject& screen = Screen(s, root, "LevelSelection", p.data->levelTitle);
    p.menu->LevelSelectionScreen = screen;
    Transform& t = screen.transform();
    // Pointers to the four fields, so that the loop can fill them by index. The banners share one
    // place under the title and all start hidden.
    Ref<GameObject>* content[] = {&p.menu->Mission1, &p.menu->Mission2, &p.menu->Mission3, &p.menu->Mission4};
    for (int i = 0; i < MainMenuData::kMissions; ++i) {
        const MissionLook& look = p.data->missions[static_cast<size_t>(i)];
        Style style = kTileStyle;
        style.colour = look.colour;
        Image& banner = Box(s, t, "Mission" + FormatInt(i + 1), kTop, {0, -118}, {760, 50}, style);
        Label(s, banner.transform(), "Name", look.name + "  -  " + look.line, kStretch, {0, 0}, {-20, 0}, 24);
        banner.gameObject().SetActive(false);
        *content[i] = banner.gameObject();
    }

    constexpr int kColumns = 5;
    // At least one level, so that `rows` is never zero when the cell height is divided by it.
    const int count = std::max(1, p.data->levelCount);
    // Rounded up: 12 levels give (12 + 4) / 5 = 3 rows. Up to three rows keep the full cell height
    // of 110; beyond that the cells shrink so the grid stays within 420, for example 84 each for
    // five rows.
    const int rows = (count + kColumns - 1) / kColumns;
    const Vec2 cell{150, std::min(110.f, 420.f / static_cast<float>(rows))};
    GameObject& grid = Element(s, t, "Levels", kCentre, {0, -40}, {cell.x * kColumns, cell.y * rows});
    LevelIndex& list = screen.AddComponent<LevelIndex>();
    for (int i = 0; i < count; ++i) {
        const int col = i % kColumns, row = i / kColumns;
        // Centres the grid on its parent, with row 0 on top. Of 12 levels, level 1 lands at (-300,
        // 110) and level 7, in column 1 of row 1, at (-150, 0).
        const Vec2 at{(col - (kColumns - 1) * 0.5f) * cell.x, ((rows - 1) * 0.5f - row) * cell.y};
        const std::string number = FormatInt(i + 1);
        Image& entry =
            Box(s, grid.transform(), "Level" + number, kCentre, at, cell - Vec2(22, 18), Accent(kBlue));
        ListEntry(entry.gameObject(), list, "LevelSelect", i + 1, p.click);
        // The entry's own height, from which its lock and number are sized: a cell of 110 gives
        // 92, a lock of 34 and a font of 36, while a cell of 84 gives 66, a lock of 26.4 and a
        // font of 26.
        const float h = cell.y - 18;
        Image& mark = Panel(s, entry.transform(), "Current", kTopRight, {-6, -6}, {30, 30}, kGold, Star());
        mark.raycastTarget = false;
        mark.gameObject().SetActive(false);                                          // child 0: the mark
        LockBadge(s, entry.transform(), kBottom, {0, 6}, std::min(34.f, h * 0.4f));  // child 1: the lock
        Label(s, entry.transform(), "Label", number, kTop, {0, -6}, {110, h * 0.55f},
              static_cast<int>(h * 0.4f));
        // Index i holds level i + 1. Unlike the mission cards, these entries call the list
        // component itself.
        list.levels.emplace_back(entry.gameObject());
    }
    BackButton(s, t, p, "LevelSelection");
}

void ExitScreen(Scene& s, Transform& root, Parts& p) {
    // The dimming panel is the dialogue's root, so switching this one object shows or hides
    // everything. Unlike the screens' shades, it is not taken out of raycasts.
    Image& dim = Panel(s, root, "ExitScreen", kStretch, {0, 0}, {0, 0}, kDim);
    Image& card = Box(s, dim.transform(), "Card", kCentre, {0, 0}, {620, 360}, kDialogueStyle);
    Transform& c = card.transform();
    Label(s, c, "Title", p.data->exitTitle, kTop, {0, -30}, {560, 80}, 50, TextAnchor::MiddleCenter, kOrange);
    Label(s, c, "Line", p.data->exitLine, kTop, {0, -115}, {540, 50}, 24, TextAnchor::MiddleCenter, kPale);
    WithClick(TextButton(s, c, "YesBtn", p.data->yes, kBottom, {-140, 28}, {250, 84}, kDanger, *p.menu,
                         "OnExitYes"),
              p.click);
    WithClick(
        TextButton(s, c, "NoBtn", p.data->no, kBottom, {140, 28}, {250, 84}, kPrimary, *p.menu, "OnExitNo"),
        p.click);
    dim.gameObject().SetActive(false);
    p.menu->exitScreen = dim.gameObject();
}

// Has a canvas of its own, at 30 against the menu's 10, so that it lies over every screen.
void LoadingCover(Scene& s, Parts& p) {
    GameObject& root = Canvas(s, "Loading", 30);
    Image& panel = Panel(s, root.transform(), "LoadingPanel", kStretch, {0, 0}, {0, 0}, kScreen);
    Transform& t = panel.transform();
    Text* percentage = nullptr;
    // Must run before the next line: it sets `percentage`, which is null until then.
    p.menu->loadingBar = LoadingContent(s, t, *p.data, percentage);
    p.menu->loadingText = *percentage;
    p.menu->loadingPanel = panel.gameObject();
}

}  // namespace

void BuildMainMenu(Scene& s) {
    const MainMenuData* loaded = MainMenuData::LoadOrQuit();
    // Nothing has been created at this point, so a failed load leaves the scene empty.
    if (!loaded) return;
    const MainMenuData& data = *loaded;
    menu_kit::PlazaView(s);
    EvrLoader& loader = s.CreateGameObject("EnvironmentLoader").AddComponent<EvrLoader>();
    loader.Environment = PlazaTemplate(s, data.environmentMonster);

    GameObject& root = Canvas(s, "Menu", 10);
    Menu& menu = root.AddComponent<Menu>();
    menu.loadingCoverSeconds = data.loadingCoverSeconds;
    menu.fillPerSecond = data.loadingFillPerSecond;
    menu.titleScale = data.titlePulseScale;
    menu.titlePulseSeconds = data.titlePulseSeconds;
    AudioSource& click = SoundObject(s, nullptr, "ButtonClickSound", "ButtonClick", false);
    menu.ButtonClickSound = click;
    menu.menuMusic = SoundObject(s, nullptr, "MenuMusic", "MenuMusic", true);

    // Needs the menu and the click to exist, and must come before the builders.
    Parts p{&menu, &click, &data};
    Transform& t = root.transform();
    MainScreen(s, t, p);
    MissionScreen(s, t, p);
    PlayerSelection& carousel = PlayerScreen(s, t, p);
    LevelScreen(s, t, p);
    // Made after the screens so it is drawn over them, and before the exit dialogue so that the
    // dialogue covers it.
    carousel.MenuWallet = WalletPanel(s, t, p);
    ExitScreen(s, t, p);
    LoadingCover(s, p);
}

}  // namespace sq
