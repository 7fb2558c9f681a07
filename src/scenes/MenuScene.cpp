/*
 * Builds the menu's whole object tree in one pass and wires it to controllers that run it
 * afterwards. BuildMenuScene first makes the controllers on one object, packs references to them
 * in a Wiring, then calls one builder per panel. Each builder lays out its widgets, stores the
 * ones the controllers need in their public fields, and ties buttons to operations by method name.
 * The controllers must therefore exist before the first panel is built, and an operation's string
 * must follow when its method is renamed. When building ends the main panel alone is showing.
 */
#include "scenes/MenuScene.h"

#include <array>

#include "menus/InnAppUser.h"
#include "menus/LevelSelControler.h"
#include "menus/MenuControler.h"
#include "menus/MenuTuning.h"
#include "menus/ShareAppLink.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/core/Scene.h"
#include "platform/services/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/BootScene.h"
#include "scenes/LockBadge.h"
#include "scenes/MenuKit.h"
#include "scenes/StorePanel.h"
#include "scenes/content/GameSounds.h"

namespace sq {

namespace {

using namespace ui;
using namespace menu;

constexpr int kModes = LevelSelControler::kModes;
constexpr int kLevelsPerMode = LevelSelControler::kLevelsPerMode;
constexpr Vec4 kScreen{0.04f, 0.05f, 0.09f, 0.94f};
constexpr Vec4 kModeCard{0.1f, 0.12f, 0.2f, 1};  // covers the mode buttons it opens over
// Indexed by mode number minus one. A mode's colour is shared by its button, the heading over its
// levels and its level buttons, so one entry recolours all three.
const std::array<Vec4, kModes> kModeColours = {kGreen, kBlue, kPurple, kRed};

// What the panel builders share, passed by reference down the whole build. It lives on
// BuildMenuScene's stack and holds references, so nothing that outlives the build may keep it;
// widgets keep the controllers or the click Ref instead.
struct Wiring {
    Scene& s;
    MenuControler& mc;
    LevelSelControler& ls;
    Ref<AudioSource> click;
    const MenuTuning& tuning;
};

// A padlock over `button` that shows while it cannot be pressed.
void AddLock(Scene& s, Button& button, Vec2 at, Vec2 size) {
    Image& lock = Panel(s, button.transform(), "Lock", kCentre, at, size, {1, 1, 1, 0.95f}, Padlock());
    lock.raycastTarget = false;
    // The badge sits on the button and not on the padlock, so hiding the padlock's object leaves
    // the badge's own object active and able to show it again.
    LockBadge& badge = button.gameObject().AddComponent<LockBadge>();
    badge.button = button;
    badge.padlock = lock.gameObject();
}

void MainPanel(Wiring& w, Transform& root) {
    Scene& s = w.s;
    MenuControler& mc = w.mc;
    const MenuTuning::Texts& text = w.tuning.texts;
    // This panel is never hidden here, unlike the others, which makes it the one the menu opens
    // on.
    GameObject& panel = Element(s, root, "MenuPanel", kStretch, {0, 0}, {0, 0});
    Transform& p = panel.transform();
    mc.MenuPanel = panel;
    Label(s, p, "Title", text.title, kTopLeft, {50, -30}, {760, 120}, 92, TextAnchor::MiddleLeft, kOrange);
    Label(s, p, "Tagline", text.tagline, kTopLeft, {56, -140}, {760, 44}, 28, TextAnchor::MiddleLeft, kInk);
    mc.CoinsText = CoinPlate(s, p, "CoinsText", kTopRight, {-30, -30});

    MenuButton(s, p, "PlayBtn", "PLAY", kCentre, {-340, 30}, {400, 120}, kGreen, mc, "OnclickPlay", w.click,
               48);
    // One grid button. `operation` names a method of the MenuControler, since the loop below
    // registers every entry on it.
    struct Item {
        const char *name, *label, *operation;
        Vec4 colour;
    };
    const Item grid[] = {{"SettingsBtn", "SETTINGS", "OnClickSetting", kBlue},
                         {"FreeCoinsBtn", "FREE COINS", "OnClickGetFreeCoins", kOrange},
                         {"RateUsBtn", "RATE US", "OnClickRateUs", kPurple},
                         {"MoreGamesBtn", "MORE GAMES", "OnClickMoreGames", kSlate}};
    for (int i = 0; i < 4; ++i) {
        // Two columns and two rows: i = 0 lands at (-440, -95), i = 1 at (-240, -95), i = 2 at
        // (-440, -175) and i = 3 at (-240, -175). The 190-wide buttons leave gaps of 10, and the
        // pair is centred on x = -340, under PLAY. A fifth entry also needs the loop's count
        // raised.
        Vec2 at{-440.f + 200 * (i % 2), -95.f - 80 * (i / 2)};
        MenuButton(s, p, grid[i].name, grid[i].label, kCentre, at, {190, 66}, grid[i].colour, mc,
                   grid[i].operation, w.click, 22);
    }
    MenuButton(s, p, "PrivacyBtn", "PRIVACY", kBottomLeft, {30, 30}, {170, 50}, kGrey, mc, "OnClickPrivacy",
               w.click, 20);

    Label(s, p, "MoreFromUs", "MORE FROM US", kBottomRight, {-30, 90}, {570, 36}, 20, TextAnchor::MiddleRight,
          kInk);
    // These two arrays and the tuning's promotedTitles run in parallel, so the same index must
    // mean the same title in all three.
    const char* promoted[] = {"OnClickVexlo", "OnClickPlimmer", "OnClickGorvane"};
    const char* names[] = {"VexloBtn", "PlimmerBtn", "GorvaneBtn"};
    // Laid out from the right edge inwards: x is -420, -225 and -30 for i = 0, 1 and 2. Three
    // widths of 180 and two gaps of 15 make 570, the width of the heading above them.
    for (int i = 0; i < 3; ++i)
        MenuButton(s, p, names[i], text.promotedTitles[static_cast<size_t>(i)], kBottomRight,
                   {-30.f - 195 * (2 - i), 30}, {180, 52}, kSlate, mc, promoted[i], w.click, 20);
}

void SettingsPanel(Wiring& w, Transform& root) {
    Scene& s = w.s;
    MenuControler& mc = w.mc;
    GameObject& panel = CardPanel(s, root, "SettingPanel", w.tuning.texts.settingsTitle, {620, 440});
    Transform& card = CardOf(panel);
    mc.SettingPanel = panel;
    mc.CoinsTextInSettings = CoinPlate(s, card, "CoinsTextInSettings", kTop, {0, -110});
    // Assembled by hand because the button's face is a disc with a picture instead of a label. The
    // click is added after OnClicMusic to keep the order the other buttons have.
    Image& disc = Panel(s, card, "MusicBtn", kCentre, {0, -20}, {130, 130}, kBlue, Disc());
    Button& music = disc.gameObject().AddComponent<Button>();
    music.AddListener(mc, "OnClicMusic");
    WithClick(music, w.click);
    Image& icon = Panel(s, disc.transform(), "Icon", kCentre, {0, 0}, {92, 92}, {1, 1, 1, 1}, SpeakerOn());
    // The icon lies over the disc, so it must not catch the presses meant for the button beneath.
    icon.raycastTarget = false;
    // The field takes the icon and not the button, so a sprite swapped through it changes the
    // speaker and leaves the disc alone. The sprite pair below is ordered on, then off.
    mc.Musicdbtn = icon;
    mc.MusicOnOff = {SpeakerOn(), SpeakerOff()};
    Label(s, card, "MusicLabel", "MUSIC", kCentre, {0, -105}, {300, 36}, 22, TextAnchor::MiddleCenter, kInk);
    MenuButton(s, card, "CloseBtn", "CLOSE", kCentre, {0, -170}, {240, 60}, kGrey, mc, "OnClickSettingCross",
               w.click);
}

void QuitPanel(Wiring& w, Transform& root) {
    Scene& s = w.s;
    MenuControler& mc = w.mc;
    GameObject& panel = CardPanel(s, root, "QuitPanel", w.tuning.texts.quitTitle, {680, 420}, kRed);
    Transform& card = CardOf(panel);
    mc.QuitPanel = panel;
    CardText(s, card, w.tuning.texts.quitText, -105, 600);
    mc.CoinsTextInExit = CoinPlate(s, card, "CoinsTextInExit", kCentre, {0, -10});
    MenuButton(s, card, "YesBtn", "YES, QUIT", kCentre, {-150, -130}, {260, 70}, kRed, mc, "OnClickYES",
               w.click);
    MenuButton(s, card, "NoBtn", "KEEP PLAYING", kCentre, {150, -130}, {260, 70}, kGreen, mc, "OnClickNO",
               w.click, 22);
}

void PrivacyPanel(Wiring& w, Transform& root) {
    Scene& s = w.s;
    MenuControler& mc = w.mc;
    GameObject& panel = CardPanel(s, root, "PrivecyPanel", w.tuning.texts.privacyTitle, {760, 420});
    Transform& card = CardOf(panel);
    mc.PrivecyPanel = panel;
    CardText(s, card, w.tuning.texts.privacyText, -115, 660);
    MenuButton(s, card, "PolicyBtn", "READ THE POLICY", kCentre, {-150, -120}, {270, 70}, kSlate, mc,
               "OnPrivacyClick", w.click, 22);
    MenuButton(s, card, "AcceptBtn", "OK", kCentre, {150, -120}, {270, 70}, kGreen, mc, "OnprivacyAccept",
               w.click);
    // A second way out of the notice beside OK, with an operation of its own, so closing it and
    // accepting it stay distinct for the controller.
    MenuButton(s, card, "CloseBtn", "X", kTopRight, {-14, -14}, {56, 56}, kGrey, mc, "cross", w.click, 24);
}

void FreeCoinsPanel(Wiring& w, Transform& root, InnAppUser& rewards, ShareAppLink& share) {
    Scene& s = w.s;
    MenuControler& mc = w.mc;
    GameObject& panel = CardPanel(s, root, "freeCoinsPanel", w.tuning.texts.freeCoinsTitle, {820, 460});
    Transform& card = CardOf(panel);
    mc.freeCoinsPanel = panel;
    CardText(s, card, w.tuning.texts.freeCoinsText, -100, 720);
    // Puts the reward from the tuning into the label, so the two cannot drift apart:
    // caption("SHARE", 50) gives "SHARE  +50".
    auto caption = [](const char* what, int coins) { return std::string(what) + "  +" + FormatInt(coins); };
    MenuButton(s, card, "FacebookBtn", caption("FOLLOW US", w.tuning.facebookReward), kCentre, {-255, -10},
               {240, 80}, kBlue, rewards, "OnClickFaceBook", w.click, 22);
    MenuButton(s, card, "TwitterBtn", caption("OUR FEED", w.tuning.twitterReward), kCentre, {0, -10},
               {240, 80}, kPurple, rewards, "OnClickTwitter", w.click, 22);
    // This button has two operations on two targets: the share itself, then the reward. MenuButton
    // would add the click straight after the first, so the plain button is used and the click is
    // added last by hand.
    Button& shareBtn = TextButton(s, card, "ShareBtn", caption("SHARE", w.tuning.shareReward), kCentre,
                                  {255, -10}, {240, 80}, kOrange, share, "shareText", 22);
    shareBtn.AddListener(rewards, "OnClickShareApp");
    WithClick(shareBtn, w.click);
    MenuButton(s, card, "BackBtn", "BACK", kCentre, {0, -160}, {240, 60}, kGrey, mc, "GetfreeCoinsback",
               w.click);
}

// Mode m's container: child 0 is its heading and child k the button of level k, for k up to 5·m, so that the
// level rule can address levels by number in any container. Only the mode's own five levels show.
GameObject& LevelContainer(Wiring& w, Transform& modePanel, int m) {
    Scene& s = w.s;
    GameObject& container =
        Element(s, modePanel, "LevelsButton" + std::to_string(m), kStretch, {0, 0}, {0, 0});
    Transform& c = container.transform();
    // The heading has to be created before the level buttons: it takes child index 0, which makes
    // level k land on index k. Another child added before or between them would shift the levels'
    // numbers.
    Label(s, c, "Header", w.tuning.texts.modeNames[static_cast<size_t>(m - 1)], kTop, {0, -30}, {800, 70}, 44,
          TextAnchor::MiddleCenter, kModeColours[static_cast<size_t>(m - 1)]);
    // Mode 2 builds levels 1 to 10 and hides 1 to 5. Level 7 falls in column (7 - 1) % 5 = 1, at x
    // = -440 + 220 = -220. Hidden levels share positions with visible ones, which is harmless
    // because they are inactive.
    for (int level = 1; level <= kLevelsPerMode * m; ++level) {
        int column = (level - 1) % kLevelsPerMode;
        Vec4 colour = kModeColours[static_cast<size_t>(m - 1)];
        Image& face = Panel(s, c, "Level" + std::to_string(level), kCentre, {-440.f + 220 * column, -30},
                            {190, 190}, colour, Rounded({190, 190}));
        Label(s, face.transform(), "Label", FormatInt(level), kStretch, {0, 22}, {0, 0}, 64);
        Button& b = face.gameObject().AddComponent<Button>();
        b.AddListener(w.ls, "onClickLevel", level);
        WithClick(b, w.click);
        // Levels start locked, the first one included; nothing in this builder opens them, so that
        // is left to the level controller.
        b.interactable = false;
        AddLock(s, b, {0, -52}, {50, 50});
        if (level <= kLevelsPerMode * (m - 1)) b.gameObject().SetActive(false);
    }
    return container;
}

// A full-screen panel with its title and a back button; the caller hides it when it is laid out.
Image& Screen(Wiring& w, Transform& root, const std::string& name, const std::string& title, Behaviour& back,
              const std::string& backOperation) {
    Image& screen = Panel(w.s, root, name, kStretch, {0, 0}, {0, 0}, kScreen);
    Transform& p = screen.transform();
    Label(w.s, p, "Title", title, kTop, {0, -28}, {900, 80}, 52, TextAnchor::MiddleCenter, kGold);
    MenuButton(w.s, p, "BackBtn", "BACK", kBottomLeft, {30, 30}, {210, 64}, kGrey, back, backOperation,
               w.click);
    return screen;
}

void LevelSelectionPanel(Wiring& w, Transform& root) {
    Scene& s = w.s;
    MenuControler& mc = w.mc;
    LevelSelControler& ls = w.ls;
    // Its back button reports to the LevelSelControler, while the panel itself is handed to the
    // MenuControler below. Both controllers thus have a hand in this screen.
    Image& screen = Screen(w, root, "LevelSelectionPanel", w.tuning.texts.levelsTitle, ls, "onClickBack");
    Transform& p = screen.transform();
    mc.LevelSelectionPanel = screen.gameObject();
    ls.CoinstextInModeselection = CoinPlate(s, p, "CoinstextInModeselection", kTopRight, {-30, -30});
    MenuButton(s, p, "NextBtn", "NEXT", kBottomRight, {-30, 30}, {210, 64}, kGreen, ls, "OnClickNext",
               w.click);

    GameObject& modes = Element(s, p, "Modespanle", kCentre, {0, -10}, {1220, 440});
    ls.Modespanle = modes;
    // Tables of pointers to the controller's separately named fields, so that one loop can fill
    // them. Mode 1 has no button field, hence the null, which the loop must test before writing.
    const std::array<Ref<Button>*, kModes> modeFields = {nullptr, &ls.Mode2B, &ls.Mode3B, &ls.Mode4B};
    const std::array<Ref<GameObject>*, kModes> panels = {&ls.Mode1, &ls.Mode2, &ls.Mode3, &ls.Mode4};
    const std::array<Ref<GameObject>*, kModes> containers = {&ls.LevelsButton1, &ls.LevelsButton2,
                                                             &ls.LevelsButton3, &ls.LevelsButton4};
    for (int m = 1; m <= kModes; ++m) {
        size_t i = static_cast<size_t>(m - 1);
        // Mode 2 reads "LEVELS 6-10": 5 · 1 + 1 to 5 · 2.
        std::string label = w.tuning.texts.modeNames[i] + "\n\nLEVELS " +
                            FormatInt(kLevelsPerMode * (m - 1) + 1) + "-" + FormatInt(kLevelsPerMode * m);
        Button& b = MenuButton(s, modes.transform(), "Mode" + std::to_string(m) + "Btn", label, kCentre,
                               {-456.f + 304 * (m - 1), 0}, {284, 360}, kModeColours[i], ls,
                               "OnClickMode" + std::to_string(m), w.click, 28);
        // Modes with a field start locked under a padlock. Mode 1 skips this and can be pressed
        // from the start.
        if (modeFields[i]) {
            *modeFields[i] = b;
            b.interactable = false;
            AddLock(s, b, {0, -120}, {90, 90});
        }

        // Same centre and size as the Modespanle element, and created after it as its sibling, so
        // the open mode lies exactly over the mode buttons.
        Image& mode = Panel(s, p, "Mode" + std::to_string(m), kCentre, {0, -10}, {1220, 440}, kModeCard,
                            Rounded({1220, 440}));
        *panels[i] = mode.gameObject();
        *containers[i] = LevelContainer(w, mode.transform(), m);
        MenuButton(s, mode.transform(), "LevelsBackBtn", "MODES", kTopLeft, {20, -20}, {170, 56}, kGrey, ls,
                   "OnClickLevelsBack", w.click, 22);
        mode.gameObject().SetActive(false);
    }
    // With the mode cards already hidden one by one, showing this screen by itself reveals the
    // mode buttons and no levels.
    screen.gameObject().SetActive(false);
}

void StorePanel(Wiring& w, Transform& root) {
    // The store draws its own bar, columns and back button around the turntable; the panel stays clear so the
    // stage shows through.
    GameObject& screen = Element(w.s, root, "StorePanel", kStretch, {0, 0}, {0, 0});
    w.mc.StorePanel = screen;
    BuildStorePanel(w.s, screen, w.mc.gameObject());
    // Runs after BuildStorePanel, since the click has to follow the operations the store has given
    // its buttons. Buttons added to the store later get no click from here.
    for (Button* b : screen.GetComponentsInChildren<Button>(true)) WithClick(*b, w.click);
    screen.SetActive(false);
}

}  // namespace

void BuildMenuScene(Scene& s) {
    // Without the front-end data the scene is left empty; the check comes before the tuning is
    // read.
    if (!FrontEndDataReady()) return;
    const MenuTuning& tuning = MenuTuning::Values();
    Backdrop(s, {2.3f, 0, 1}, 205);

    GameObject& controller = s.CreateGameObject("MenuControler");
    // The controllers share one object, which is also what StorePanel passes on to the store's
    // builder.
    MenuControler& mc = controller.AddComponent<MenuControler>();
    LevelSelControler& ls = controller.AddComponent<LevelSelControler>();
    InnAppUser& rewards = controller.AddComponent<InnAppUser>();
    ShareAppLink& share = controller.AddComponent<ShareAppLink>();
    share.subject = Settings::Get("ShareSubject");
    share.body = Settings::Get("ShareText");
    mc.menuMusic = SoundObject(s, &controller.transform(), "MenuMusic", "MenuMusic", true);
    Wiring w{s, mc, ls, SoundObject(s, &controller.transform(), "ButtonClick", "ButtonClick", false), tuning};

    GameObject& canvas = Canvas(s, "MenuCanvas", 10);
    Transform& root = canvas.transform();
    // The screens are added before the pop-up cards, making the cards later siblings under the
    // canvas than what they open over.
    MainPanel(w, root);
    LevelSelectionPanel(w, root);
    StorePanel(w, root);
    SettingsPanel(w, root);
    QuitPanel(w, root);
    PrivacyPanel(w, root);
    FreeCoinsPanel(w, root, rewards, share);
    // Built from the scene and not from `root`, so it is no child of the menu canvas and can cover
    // all of it.
    mc.LoadingPanel = LoadingCover(s, tuning.texts.title, tuning.texts.loading);
}

}  // namespace sq
