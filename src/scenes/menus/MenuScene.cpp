/*
 * Builds the main menu scene: the backdrop, one controller object with its behaviours and sounds,
 * and a canvas with a panel for each part of the menu. BuildMenuScene gathers the controllers, the
 * click sound and the tuning in a Wiring, and passes it to each panel builder. A builder creates
 * its widgets, connects buttons to controller operations by name, and stores in the controllers'
 * fields the panels, labels and buttons they work with. The operation names are strings, spelled
 * here exactly as they are looked up, so renaming a method means changing its string as well.
 */
#include "scenes/menus/MenuScene.h"

#include <array>

#include "menus/InnAppUser.h"
#include "menus/LevelMark.h"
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
#include "platform/ui/LockBadge.h"
#include "platform/ui/ShownWhileNone.h"
#include "scenes/content/GameSounds.h"
#include "scenes/menus/BootScene.h"
#include "scenes/menus/DistrictPicture.h"
#include "scenes/menus/MenuKit.h"
#include "scenes/store/StorePanel.h"

namespace sq {

namespace {

using namespace ui;
using namespace menu;

constexpr int kModes = LevelSelControler::kModes;
constexpr int kLevelsPerMode = LevelSelControler::kLevelsPerMode;
// Entry m - 1 belongs to mode m. This table and the ones in LevelSelectionPanel list four modes;
// std::array fills missing entries with zero or null without complaint, so a larger kModes needs
// all of them extended.
const std::array<Vec4, kModes> kModeColours = {kGreen, kBlue, kPurple, kRed};

// Passed to the builders by reference and gone when BuildMenuScene returns. Listeners must
// therefore copy what they need, as WithClick does with `click`.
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
    // Lets a press pass through the picture to whatever lies under it.
    lock.raycastTarget = false;
    // The component sits on the button and not on the padlock, because on the padlock it would go
    // inactive together with the object it hides.
    LockBadge& badge = button.gameObject().AddComponent<LockBadge>();
    badge.button = button;
    badge.padlock = lock.gameObject();
}

void MainPanel(Wiring& w, Transform& root) {
    Scene& s = w.s;
    MenuControler& mc = w.mc;
    const MenuTuning::Texts& text = w.tuning.texts;
    GameObject& panel = Element(s, root, "MenuPanel", kStretch, {0, 0}, {0, 0});
    Transform& p = panel.transform();
    mc.MenuPanel = panel;
    Label(s, p, "Title", text.title, kTopLeft, {50, -30}, {760, 120}, 92, TextAnchor::MiddleLeft, kOrange);
    Label(s, p, "Tagline", text.tagline, kTopLeft, {56, -146}, {760, 44}, 30, TextAnchor::MiddleLeft, kInk);
    // CoinPlate's label reads "0" until something writes the balance. The settings, quit and level
    // panels each have a plate of their own, stored in a separate field, so a change of balance
    // has to reach all of them.
    mc.CoinsText = CoinPlate(s, p, "CoinsText", kTopRight, {-30, -30});

    WithClick(
        TextButton(s, p, "PlayBtn", "PLAY", kCentre, {-340, 40}, {400, 120}, kPrimary, mc, "OnclickPlay", 52),
        w.click);
    struct Item {
        const char *name, *label, *operation;
        Vec4 colour;
    };
    const Item grid[] = {{"SettingsBtn", "SETTINGS", "OnClickSetting", kBlue},
                         {"FreeCoinsBtn", "FREE COINS", "OnClickGetFreeCoins", kOrange},
                         {"RateUsBtn", "RATE US", "OnClickRateUs", kPurple},
                         {"MoreGamesBtn", "MORE GAMES", "OnClickMoreGames", kSlate}};
    for (int i = 0; i < 4; ++i) {
        // Two columns and two rows: i = 0 lands at (-442, -82) and i = 3 at (-238, -176). With
        // buttons 196 wide the block spans -540 to -140, exactly the width of PLAY above it.
        Vec2 at{-442.f + 204 * (i % 2), -82.f - 94 * (i / 2)};
        WithClick(TextButton(s, p, grid[i].name, grid[i].label, kCentre, at, {196, 82},
                             Accent(grid[i].colour), mc, grid[i].operation, 24),
                  w.click);
    }
    WithClick(TextButton(s, p, "PrivacyBtn", "PRIVACY", kBottomLeft, {30, 24}, {180, 76}, kSecondary, mc,
                         "OnClickPrivacy", 24),
              w.click);

    Label(s, p, "MoreFromUs", "MORE FROM US", kBottomRight, {-30, 106}, {570, 36}, kMinText,
          TextAnchor::MiddleRight, kInk);
    // This list, `names` and the tuning's `promotedTitles` run in parallel: entry i of each
    // describes the same button.
    const char* promoted[] = {"OnClickVexlo", "OnClickPlimmer", "OnClickGorvane"};
    const char* names[] = {"VexloBtn", "PlimmerBtn", "GorvaneBtn"};
    // Offsets count back from the right edge, so the order on screen matches the lists: -430,
    // -230, then -30, with gaps of 12 between the buttons.
    for (int i = 0; i < 3; ++i)
        WithClick(TextButton(s, p, names[i], text.promotedTitles[static_cast<size_t>(i)], kBottomRight,
                             {-30.f - 200 * (2 - i), 24}, {188, 76}, kSecondary, mc, promoted[i], 24),
                  w.click);
}

void SettingsPanel(Wiring& w, Transform& root) {
    Scene& s = w.s;
    MenuControler& mc = w.mc;
    GameObject& panel = Dialogue(s, root, "SettingPanel", w.tuning.texts.settingsTitle, {620, 500});
    Transform& card = DialogueCard(panel);
    mc.SettingPanel = panel;
    mc.CoinsTextInSettings = CoinPlate(s, card, "CoinsTextInSettings", kTop, {0, -106});
    Image& disc = Panel(s, card, "MusicBtn", kCentre, {0, -6}, {130, 130}, kBlue, Disc());
    // Built by hand from a disc because it carries a picture in place of a text. The icon above it
    // gives up its raycasts so that the disc gets the press.
    Button& music = disc.gameObject().AddComponent<Button>();
    music.AddListener(mc, "OnClicMusic");
    WithClick(music, w.click);
    Image& icon = Panel(s, disc.transform(), "Icon", kCentre, {0, 0}, {92, 92}, {1, 1, 1, 1}, SpeakerOn());
    icon.raycastTarget = false;
    mc.Musicdbtn = icon;
    // The picture for music on comes first and the one for music off second. The controller holds
    // both along with the icon's image, so it can swap them without building anything.
    mc.MusicOnOff = {SpeakerOn(), SpeakerOff()};
    Label(s, card, "MusicLabel", "MUSIC", kCentre, {0, -94}, {300, 36}, 24, TextAnchor::MiddleCenter, kInk);
    WithClick(TextButton(s, card, "CloseBtn", "CLOSE", kBottom, {0, 28}, {260, 80}, kSecondary, mc,
                         "OnClickSettingCross"),
              w.click);
}

void QuitPanel(Wiring& w, Transform& root) {
    Scene& s = w.s;
    MenuControler& mc = w.mc;
    GameObject& panel = Dialogue(s, root, "QuitPanel", w.tuning.texts.quitTitle, {700, 460}, kRed);
    Transform& card = DialogueCard(panel);
    mc.QuitPanel = panel;
    CardText(s, card, w.tuning.texts.quitText, -100, 620, 90);
    mc.CoinsTextInExit = CoinPlate(s, card, "CoinsTextInExit", kCentre, {0, -6});
    WithClick(
        TextButton(s, card, "YesBtn", "YES, QUIT", kBottom, {-160, 28}, {290, 84}, kDanger, mc, "OnClickYES"),
        w.click);
    WithClick(TextButton(s, card, "NoBtn", "KEEP PLAYING", kBottom, {160, 28}, {290, 84}, kPrimary, mc,
                         "OnClickNO", 26),
              w.click);
}

void PrivacyPanel(Wiring& w, Transform& root) {
    Scene& s = w.s;
    MenuControler& mc = w.mc;
    GameObject& panel = Dialogue(s, root, "PrivecyPanel", w.tuning.texts.privacyTitle, {820, 480});
    Transform& card = DialogueCard(panel);
    mc.PrivecyPanel = panel;
    CardText(s, card, w.tuning.texts.privacyText, -108, 720, 200);
    // The three buttons here call three different operations, and none of them is the
    // "OnClickPrivacy" of the main panel's button. The spellings are close, so check them against
    // the controller when changing one.
    WithClick(TextButton(s, card, "PolicyBtn", "READ THE POLICY", kBottom, {-170, 28}, {310, 84}, kSecondary,
                         mc, "OnPrivacyClick", 26),
              w.click);
    WithClick(TextButton(s, card, "AcceptBtn", "OK", kBottom, {170, 28}, {310, 84}, kPrimary, mc,
                         "OnprivacyAccept"),
              w.click);
    WithClick(TextButton(s, card, "CloseBtn", "X", kTopRight, {-12, -12}, {76, 76}, kSecondary, mc, "cross"),
              w.click);
}

void FreeCoinsPanel(Wiring& w, Transform& root, InnAppUser& rewards, ShareAppLink& share) {
    Scene& s = w.s;
    MenuControler& mc = w.mc;
    GameObject& panel = Dialogue(s, root, "freeCoinsPanel", w.tuning.texts.freeCoinsTitle, {880, 520});
    Transform& card = DialogueCard(panel);
    mc.freeCoinsPanel = panel;
    CardText(s, card, w.tuning.texts.freeCoinsText, -100, 780, 90);
    // Puts the reward under the action, so a reward of 50 reads "SHARE" with "+50" on the next
    // line. It is only text: the amount comes from the tuning, and the press itself passes no
    // number.
    auto caption = [](const char* what, int coins) { return std::string(what) + "\n+" + FormatInt(coins); };
    WithClick(TextButton(s, card, "FacebookBtn", caption("FOLLOW US", w.tuning.facebookReward), kCentre,
                         {-270, -20}, {250, 110}, Accent(kBlue), rewards, "OnClickFaceBook", 26),
              w.click);
    WithClick(TextButton(s, card, "TwitterBtn", caption("OUR FEED", w.tuning.twitterReward), kCentre,
                         {0, -20}, {250, 110}, Accent(kPurple), rewards, "OnClickTwitter", 26),
              w.click);
    Button& shareBtn = TextButton(s, card, "ShareBtn", caption("SHARE", w.tuning.shareReward), kCentre,
                                  {270, -20}, {250, 110}, Accent(kOrange), share, "shareText", 26);
    // A second operation on the same button: the press calls `share` to share the text and also
    // `rewards`. The other two buttons call `rewards` alone.
    shareBtn.AddListener(rewards, "OnClickShareApp");
    WithClick(shareBtn, w.click);
    WithClick(TextButton(s, card, "BackBtn", "BACK", kBottom, {0, 28}, {260, 80}, kSecondary, mc,
                         "GetfreeCoinsback"),
              w.click);
}

// Mode m's container: child 0 is its heading and child k the button of level k, for k up to 5·m, so that the
// level rule can address levels by number in any container. Only the mode's own five levels show.
GameObject& LevelContainer(Wiring& w, Transform& modePanel, int m) {
    Scene& s = w.s;
    GameObject& container =
        Element(s, modePanel, "LevelsButton" + std::to_string(m), kCentre, {0, -4}, {1220, 440});
    Transform& c = container.transform();
    const Vec4 colour = kModeColours[static_cast<size_t>(m - 1)];
    // The heading has to be created before the buttons, as it takes child 0 and makes level k
    // child k.
    Label(s, c, "Header", w.tuning.texts.modeNames[static_cast<size_t>(m - 1)], kTop, {0, -34}, {700, 70}, 44,
          TextAnchor::MiddleCenter, colour);
    // Mode 3 creates levels 1 to 15. Only the position within a row of five counts for the place,
    // so levels 1, 6 and 11 all stand at x = -440 and level 15 at 440.
    for (int level = 1; level <= kLevelsPerMode * m; ++level) {
        int column = (level - 1) % kLevelsPerMode;
        Button& b = PlainButton(s, c, "Level" + std::to_string(level), kCentre, {-440.f + 220 * column, -30},
                                {190, 190}, Accent(colour));
        // The label is 52 shorter than the button and moved up by 26, so it keeps to the top edge
        // and leaves the bottom strip to the lock or a badge.
        Label(s, b.transform(), "Label", FormatInt(level), kStretch, {0, 26}, {-16, -52}, 64);
        // The argument is the level's number across all modes, not its place within this one.
        b.AddListener(w.ls, "onClickLevel", level);
        WithClick(b, w.click);
        // Every level starts locked, and the padlock added next follows this flag.
        b.interactable = false;
        AddLock(s, b, {0, -52}, {50, 50});
        // Won and next, in the two places a lock would take.
        LevelMark& mark = b.gameObject().AddComponent<LevelMark>();
        mark.level = level;
        Image& won =
            Badge(s, b.transform(), "Won", w.tuning.texts.levelWon, kBottom, {0, 16}, {150, 40}, kGold);
        Image& next =
            Badge(s, b.transform(), "Next", w.tuning.texts.levelNext, kBottom, {0, 16}, {150, 40}, kSoftText);
        // Both marks share one place, so they start hidden and wait for LevelMark, which gets the
        // level's number and both objects.
        won.gameObject().SetActive(false);
        next.gameObject().SetActive(false);
        mark.wonMark = won.gameObject();
        mark.nextMark = next.gameObject();
        // Hides the levels of earlier modes, 1 to 10 for mode 3. They must not be dropped: they
        // hold the child positions that the numbering relies on, and they lie in the same places
        // as the visible five.
        if (level <= kLevelsPerMode * (m - 1)) b.gameObject().SetActive(false);
    }
    return container;
}

// A full-screen panel with its title and a back button; the caller hides it when it is laid out.
Image& Screen(Wiring& w, Transform& root, const std::string& name, const std::string& title, Behaviour& back,
              const std::string& backOperation, const std::string& backLabel) {
    // `back` is whichever behaviour owns `backOperation`, so the screen is not tied to one
    // controller.
    Image& screen = Panel(w.s, root, name, kStretch, {0, 0}, {0, 0}, kScreen);
    Transform& p = screen.transform();
    Label(w.s, p, "Title", title, kTop, {0, -28}, {700, 80}, kTitleText, TextAnchor::MiddleCenter, kGold);
    WithClick(TextButton(w.s, p, "BackBtn", backLabel, kBottomLeft, {30, 24}, {250, 80}, kSecondary, back,
                         backOperation),
              w.click);
    return screen;
}

void LevelSelectionPanel(Wiring& w, Transform& root) {
    Scene& s = w.s;
    MenuControler& mc = w.mc;
    LevelSelControler& ls = w.ls;
    const MenuTuning::Texts& text = w.tuning.texts;
    Image& screen =
        Screen(w, root, "LevelSelectionPanel", text.levelsTitle, ls, "onClickBack", text.levelsBackLabel);
    Transform& p = screen.transform();
    // The menu controller gets the panel as a whole, while the fields for what is inside it belong
    // to the level controller.
    mc.LevelSelectionPanel = screen.gameObject();
    ls.CoinstextInModeselection = CoinPlate(s, p, "CoinstextInModeselection", kTopRight, {-30, -30});
    WithClick(TextButton(s, p, "NextBtn", text.levelsNextLabel, kBottomRight, {-30, 24}, {250, 80}, kPrimary,
                         ls, "OnClickNext"),
              w.click);

    GameObject& modes = Element(s, p, "Modespanle", kCentre, {0, -4}, {1220, 440});
    ls.Modespanle = modes;
    // Mode 1 has no button field and so is never locked below; the null entry marks that. The
    // tables hold the addresses of the controller's fields, so one loop can fill them all.
    const std::array<Ref<Button>*, kModes> modeFields = {nullptr, &ls.Mode2B, &ls.Mode3B, &ls.Mode4B};
    const std::array<Ref<GameObject>*, kModes> panels = {&ls.Mode1, &ls.Mode2, &ls.Mode3, &ls.Mode4};
    const std::array<Ref<GameObject>*, kModes> containers = {&ls.LevelsButton1, &ls.LevelsButton2,
                                                             &ls.LevelsButton3, &ls.LevelsButton4};
    // Keeps the screen's back button visible only while none of the mode panels in `covers` is
    // open. Each panel has its own back button in the very same corner, and the two would
    // otherwise overlap.
    ShownWhileNone& oneBack = screen.gameObject().AddComponent<ShownWhileNone>();
    // Found by the name that Screen gives it, and used without a null check, so that name has to
    // stay.
    oneBack.target = p.Find("BackBtn")->gameObject();
    for (int m = 1; m <= kModes; ++m) {
        size_t i = static_cast<size_t>(m - 1);
        // The card: its district as the game draws it, the mode's name and its levels.
        Button& b = WithClick(PlainButton(s, modes.transform(), "Mode" + std::to_string(m) + "Btn", kCentre,
                                          {-456.f + 304 * (m - 1), 0}, {284, 360}, Accent(kModeColours[i])),
                              w.click);
        // Gives "OnClickMode1" to "OnClickMode4", so each mode needs an operation of that exact
        // name.
        b.AddListener(ls, "OnClickMode" + std::to_string(m));
        Image& picture =
            Panel(s, b.transform(), "District", kTop, {0, -12}, {260, 178}, {1, 1, 1, 1}, DistrictPicture(m));
        picture.raycastTarget = false;
        Label(s, b.transform(), "Label", text.modeNames[i], kBottom, {0, 84}, {264, 50}, 30);
        // Mode 2 reads "LEVELS 6-10", the same numbers its container leaves visible.
        Label(s, b.transform(), "Levels",
              "LEVELS " + FormatInt(kLevelsPerMode * (m - 1) + 1) + "-" + FormatInt(kLevelsPerMode * m),
              kBottom, {0, 34}, {264, 44}, 24, TextAnchor::MiddleCenter, {1, 1, 1, 0.9f});
        if (modeFields[i]) {
            *modeFields[i] = b;
            // Modes with a field start locked, and the stored reference is what lets the
            // controller open them later.
            b.interactable = false;
            AddLock(s, b, {0, 78}, {90, 90});
        }

        // The mode's levels open over the mode choice; its own back button takes the screen's place.
        GameObject& mode = Element(s, p, "Mode" + std::to_string(m), kStretch, {0, 0}, {0, 0});
        Box(s, mode.transform(), "Card", kCentre, {0, -4}, {1220, 440}, kCardStyle);
        *panels[i] = mode;
        *containers[i] = LevelContainer(w, mode.transform(), m);
        WithClick(TextButton(s, mode.transform(), "LevelsBackBtn", text.modesBackLabel, kBottomLeft, {30, 24},
                             {250, 80}, kSecondary, ls, "OnClickLevelsBack"),
                  w.click);
        // Every mode panel has to be registered here, or the screen's back button would stay
        // visible under the panel's own.
        oneBack.covers.push_back(mode);
        mode.SetActive(false);
    }
    screen.gameObject().SetActive(false);
}

void StorePanel(Wiring& w, Transform& root) {
    // The store draws its own bar, columns and back button around the turntable; the panel stays clear so the
    // stage shows through.
    GameObject& screen = Element(w.s, root, "StorePanel", kStretch, {0, 0}, {0, 0});
    w.mc.StorePanel = screen;
    BuildStorePanel(w.s, screen, w.mc.gameObject());
    // Has to follow BuildStorePanel, as only buttons that exist by now get the click. The `true`
    // also takes in those on parts of the store that start hidden.
    for (Button* b : screen.GetComponentsInChildren<Button>(true)) WithClick(*b, w.click);
    screen.SetActive(false);
}

}  // namespace

void BuildMenuScene(Scene& s) {
    // Checked before anything is created, so the scene stays empty when the data is not ready, and
    // before the tuning values are read.
    if (!FrontEndDataReady()) return;
    const MenuTuning& tuning = MenuTuning::Values();
    // Puts the monster to the right of the camera's axis, which leaves the left half to the title
    // and buttons. A yaw of 180 would point straight back along the view; the extra 25 degrees
    // turn it towards that left side.
    Backdrop(s, {2.3f, 0, 1}, 205);

    // All four behaviours share this object, and the sounds are its children. StorePanel also
    // passes it on to the store.
    GameObject& controller = s.CreateGameObject("MenuControler");
    MenuControler& mc = controller.AddComponent<MenuControler>();
    LevelSelControler& ls = controller.AddComponent<LevelSelControler>();
    InnAppUser& rewards = controller.AddComponent<InnAppUser>();
    ShareAppLink& share = controller.AddComponent<ShareAppLink>();
    share.subject = Settings::Get("ShareSubject");
    share.body = Settings::Get("ShareText");
    mc.menuMusic = SoundObject(s, &controller.transform(), "MenuMusic", "MenuMusic", true);
    // The members are filled in declaration order, and the click sound is created right here.
    Wiring w{s, mc, ls, SoundObject(s, &controller.transform(), "ButtonClick", "ButtonClick", false), tuning};

    GameObject& canvas = Canvas(s, "MenuCanvas", 10);
    Transform& root = canvas.transform();
    // Later panels are drawn over earlier ones: the level and store screens over the main panel,
    // and the dialogues over all of these.
    MainPanel(w, root);
    LevelSelectionPanel(w, root);
    StorePanel(w, root);
    SettingsPanel(w, root);
    QuitPanel(w, root);
    PrivacyPanel(w, root);
    FreeCoinsPanel(w, root, rewards, share);
    // Lives on a canvas of its own at 30, above this one at 10, so its place in this sequence does
    // not matter.
    mc.LoadingPanel = LoadingCover(s, tuning.texts.title, tuning.texts.loading);
}

}  // namespace sq
