/*
 * Builds the level's overlay interface on four canvases, given the orders 5, 10, 20 and 30: the
 * touch sticks, the playing HUD, the result and tutorial panels, and the loading cover. Small
 * helpers make the bars, round buttons and dialogue cards, and the buttons are bound to the game
 * manager by the name of an operation. BuildHud gathers what must change during play into a
 * HudParts, which BuildGameplay hands on to the game manager, the tutorial and the bot. The touch
 * controls and the HUD start hidden, while the loading cover starts shown.
 */
#include "scenes/level/HudBuilder.h"

#include "combat/PlayerControls.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlayTuning.h"
#include "gameplay/SpecialAttackLoading.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/FitToScreen.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyButton.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "scenes/content/Palette.h"

namespace sq {

namespace {

using namespace ui;
using namespace palette;

// A rounded bar on a dark track, its caption on the left; the fill is returned.
Image& Bar(Scene& s, Transform& parent, const char* name, Vec2 pos, Vec2 size, Vec4 colour,
           const std::string& caption) {
    Style track = kPlateStyle;
    track.colour = kBarBack;
    Image& back = Box(s, parent, name, kTopLeft, pos, size, track);
    Style fillStyle{colour, 999};
    // Stretched to the track and 8 smaller each way, so a rim of 4 of the track shows all round.
    Image& fill = Box(s, back.transform(), "Fill", kStretch, {0, 0}, {-8, -8}, fillStyle);
    // Filled from the left, so a falling amount empties the bar from its right end.
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = FillOrigin::Left;
    Label(s, back.transform(), "Caption", caption, kStretch, {0, 0}, {-28, 0}, kMinText,
          TextAnchor::MiddleLeft);
    return fill;
}

// Makes a round button at the bottom right that calls the named operation on the game manager. The
// name is plain text, so the compiler does not catch a misspelt one.
GameObject& ActionButton(Scene& s, Transform& parent, const char* name, const std::string& label, Vec2 pos,
                         float size, Vec4 colour, GameManager& gm, const char* operation, KeyCode key) {
    Image& img = Panel(s, parent, name, kBottomRight, pos, {size, size}, colour, Disc());
    Button& b = img.gameObject().AddComponent<Button>();
    b.AddListener(gm, operation);
    // Added even when the key is None, because BuildHud later sets a named binding on the kick
    // button's KeyButton.
    img.gameObject().AddComponent<KeyButton>().key = key;
    // Only a button wider than 130 gets the larger text: punch at 140 uses 28, while kick and
    // special at exactly 130 use the minimum.
    Label(s, img.transform(), "Label", label, kStretch, {0, 0}, {-12, 0}, size > 130 ? 28 : kMinText);
    return img.gameObject();
}

// A dialogue over the level: a title, a line of text, and the buttons the caller adds from the top down.
GameObject& ResultPanel(Scene& s, Transform& root, const char* name, const PlayTuning::ResultTexts& texts,
                        Vec4 titleColour, const std::string& line, float height) {
    GameObject& panel = Dialogue(s, root, name, texts.title, {700, height}, titleColour, {0, 0});
    Transform& card = DialogueCard(panel);
    // The card must hold a child called Title with a Text on it; the result is used without a
    // check for null.
    Text& title = *card.Find("Title")->gameObject().GetComponent<Text>();
    title.fontSize = 60;
    BodyText(s, card, "Line", line, kTop, {0, -102}, {640, 60});
    return panel;
}

Transform& CardOf(GameObject& panel) {
    return DialogueCard(panel);
}

// The rows of a result card, from its top.
constexpr float kMainRow = -172, kSecondRow = -270, kPromoRow = -364;

// Adds three equal buttons in one row. The two arrays are paired by index, so they must keep the
// same order. The centres fall at -212, 0 and 212, and a width of 200 leaves gaps of 12 between
// the buttons.
void PromoRow(Scene& s, Transform& card, GameManager& gm, const PlayTuning::HudTexts& texts) {
    const std::string* names[] = {&texts.promoVexlo, &texts.promoPlimmer, &texts.promoGorvane};
    const char* ops[] = {"OnClickVexlo", "OnClickPlimmer", "OnClickGorvane"};
    for (int i = 0; i < 3; ++i)
        TextButton(s, card, std::string("Promo") + std::to_string(i), *names[i], kTop,
                   {-212.f + 212 * i, kPromoRow}, {200, 74}, kSecondary, gm, ops[i], kMinText);
}

}  // namespace

// The game manager must exist before this runs, since the buttons are bound to it as they are
// made.
HudParts BuildHud(Scene& s, GameManager& gm) {
    HudParts p;
    // BuildGameplay gets here only after the tuning has loaded, so the captions and lines can be
    // read from it directly.
    const PlayTuning& tuning = PlayTuning::Get();
    const PlayTuning::HudTexts& t = tuning.hud;

    // The touch overlay lives on a canvas of plain pixels: the stick's arithmetic is in screen pixels.
    GameObject& touch = Canvas(s, "TouchControls", 5, true);
    p.touchControls = touch;
    GameObject& panel = Element(s, touch.transform(), "TouchPanel", kCentre, {0, 0}, {1280, 720});
    Image& catcher = panel.AddComponent<Image>();
    catcher.color = {0, 0, 0, 0};  // invisible, but it takes the presses that no button takes
    panel.AddComponent<FitToScreen>();
    for (const char* side : {"AnalogLeft", "LookDirection"}) {
        // The first letter tells the two sticks apart: AnalogLeft goes to x -460, LookDirection to
        // x 200.
        bool left = side[0] == 'A';
        Image& base = Panel(s, panel.transform(), side, kCentre, {left ? -460.f : 200.f, -220}, {180, 180},
                            {1, 1, 1, 0.22f}, Ring());
        Panel(s, base.transform(), "Knob", kCentre, {0, 0}, {80, 80}, {1, 1, 1, 0.45f}, Disc());
        // Neither the ring nor its knob takes presses, so a touch on a stick reaches the catcher
        // behind it.
        base.raycastTarget = false;
        // Child 0 is the knob because it is the first thing put under the ring; another child made
        // before it would take its place here.
        base.transform().GetChild(0)->gameObject().GetComponent<Image>()->raycastTarget = false;
    }
    PlayerControls& control = panel.AddComponent<PlayerControls>();
    // BuildGameplay casts this part back to PlayerControls without a check, so it must stay that
    // component.
    p.touchPanel = control;
    touch.SetActive(false);

    // The HUD.
    GameObject& hud = Canvas(s, "HUD", 10);
    p.hud = hud;
    Transform& h = hud.transform();
    p.healthBar = Bar(s, h, "HealthBar", {24, -20}, {400, 46}, kGreen, t.health);
    // The health bar spans 20 to 66 from the top, so starting at 74 leaves a gap of 8.
    p.timeBar = Bar(s, h, "TimeBar", {24, -74}, {400, 40}, kBlue, t.time);
    // The seconds left, at the bar's right end.
    p.timeLeft = Label(s, p.timeBar->transform().parent()->gameObject().transform(), "SecondsLeft", "",
                       kStretch, {0, 0}, {-28, 0}, 26, TextAnchor::MiddleRight);
    Style plate = kPlateStyle;
    plate.colour = kBarBack;
    // The pause button takes 20 to 100 from the right edge, so an offset of 116 leaves 16 between
    // it and the counter.
    Image& counter = Box(s, h, "EnemyCounter", kTopRight, {-116, -20}, {210, 60}, plate);
    Label(s, counter.transform(), "Icon", t.foes, kStretch, {0, 0}, {-36, 0}, kMinText,
          TextAnchor::MiddleLeft, kRed);
    p.enemies = Label(s, counter.transform(), "No_of_enemies", "0/0", kStretch, {0, 0}, {-36, 0}, 30,
                      TextAnchor::MiddleRight);
    Image& coins = Box(s, h, "Reward", kTopRight, {-116, -88}, {210, 52}, plate);
    Label(s, coins.transform(), "Icon", t.coins, kStretch, {0, 0}, {-36, 0}, kMinText, TextAnchor::MiddleLeft,
          kGold);
    p.reward = Label(s, coins.transform(), "rewardText", "0", kStretch, {0, 0}, {-36, 0}, 28,
                     TextAnchor::MiddleRight, kGold);
    Image& pause = Panel(s, h, "PauseBtn", kTopRight, {-20, -20}, {80, 80}, {0.2f, 0.22f, 0.3f, 1}, Disc());
    pause.gameObject().AddComponent<Button>().AddListener(gm, "Paused");
    // The Resume button has the same key, so Escape both pauses and resumes.
    pause.gameObject().AddComponent<KeyButton>().key = KeyCode::Escape;
    Label(s, pause.transform(), "Label", "II", kStretch, {0, 0}, {0, 0}, 30);
    p.pauseBtn = pause.gameObject();

    // J is the play controller's "Punch" binding, which it reads itself.
    p.punchBtn =
        ActionButton(s, h, "PunchBtn", t.punch, {-200, 40}, 140, kRed, gm, "OnPunchPress", KeyCode::None);
    // K and a controller's B are the play controller's "Kick" binding, which presses the kick button.
    p.kickBtn =
        ActionButton(s, h, "KickBtn", t.kick, {-40, 150}, 130, kOrange, gm, "OnKickPressed", KeyCode::None);
    // The key is None here, so the keyboard and controller reach this button through the named
    // binding alone.
    p.kickBtn->GetComponent<KeyButton>()->button = "Kick";
    p.specialBtn = ActionButton(s, h, "SpecialBtn", t.special, {-40, 20}, 130, kPurple, gm,
                                "OnSpecialAttackPressed", KeyCode::L);
    Image& cover = Panel(s, p.specialBtn->transform(), "LoadingCover", kStretch, {0, 0}, {0, 0},
                         {0, 0, 0, 0.62f}, Disc());
    cover.fillMethod = FillMethod::Radial360;
    cover.fillOrigin = FillOrigin::Top;
    // The cover lies over the whole button, so it must not take presses meant for it.
    cover.raycastTarget = false;
    cover.gameObject().SetActive(false);
    // The bot is given this same cover, besides the loading component that drives it.
    p.specialCover = cover;
    p.specialBtn->AddComponent<SpecialAttackLoading>().loadingCover = cover;
    // Lift and throw share one place and one key, so code that shows one must hide the other. Both
    // start hidden.
    p.liftBtn =
        ActionButton(s, h, "LiftBtn", t.lift, {-360, 40}, 120, kGreen, gm, "OnLiftingPressed", KeyCode::E);
    p.throwBtn =
        ActionButton(s, h, "ThrowBtn", t.throwCar, {-360, 40}, 120, kGold, gm, "OnThrowPressed", KeyCode::E);
    p.liftBtn->SetActive(false);
    p.throwBtn->SetActive(false);
    hud.SetActive(false);

    // Panels over everything but the cover.
    GameObject& panels = Canvas(s, "Panels", 20);
    Transform& root = panels.transform();

    // Two rows of buttons end 346 below the card's top, so a height of 380 is enough; the cards
    // with a third row end at 438 and need 470.
    p.pauseScreen = ResultPanel(s, root, "PauseScreen", t.pause, {1, 1, 1, 1}, t.pause.line, 380);
    TextButton(s, CardOf(*p.pauseScreen), "ResumeBtn", t.resume, kTop, {0, kMainRow}, {340, 84}, kPrimary, gm,
               "OnResumePressed")
        .gameObject()
        .AddComponent<KeyButton>()
        .key = KeyCode::Escape;
    // Restart and home here call operations of their own, not the ones the result cards use. At
    // -160 and 160 with a width of 300, the pair leaves a gap of 20.
    TextButton(s, CardOf(*p.pauseScreen), "RestartBtn", t.restart, kTop, {-160, kSecondRow}, {300, 76},
               Accent(kBlue), gm, "OnPauseRestart");
    TextButton(s, CardOf(*p.pauseScreen), "HomeBtn", t.home, kTop, {160, kSecondRow}, {300, 76}, kSecondary,
               gm, "OnPauseHome");

    constexpr float kResultHeight = 470;
    p.levelCompleteScreen = ResultPanel(s, root, "LevelCompleteScreen", t.levelComplete, kGold,
                                        tuning.LevelCompleteLine(), kResultHeight);
    // Kept among the parts because the game manager holds a reference to this button.
    p.nextBtn = TextButton(s, CardOf(*p.levelCompleteScreen), "NextBtn", t.nextLevel, kTop, {0, kMainRow},
                           {340, 84}, kPrimary, gm, "OnNextPressed")
                    .gameObject();
    TextButton(s, CardOf(*p.levelCompleteScreen), "RestartBtn", t.replay, kTop, {-160, kSecondRow}, {300, 76},
               Accent(kBlue), gm, "OnRestartPressed");
    TextButton(s, CardOf(*p.levelCompleteScreen), "HomeBtn", t.home, kTop, {160, kSecondRow}, {300, 76},
               kSecondary, gm, "OnMenuPressed");
    PromoRow(s, CardOf(*p.levelCompleteScreen), gm, t);

    // Describes one of the two losing cards, which differ only in name, texts, colour and the part
    // they fill.
    struct Lost {
        const char* name;
        const PlayTuning::ResultTexts& texts;
        Vec4 colour;
        Ref<GameObject>& screen;
    };
    for (const Lost& l : {Lost{"LevelFailedScreen", t.levelFailed, kRed, p.levelFailedScreen},
                          Lost{"TimesUpScreen", t.timesUp, kOrange, p.timesUpScreen}}) {
        // The screen member refers to a field of the HudParts, so this assignment fills that field
        // even though the entry itself is const.
        l.screen = ResultPanel(s, root, l.name, l.texts, l.colour, l.texts.line, kResultHeight);
        Transform& card = CardOf(*l.screen);
        TextButton(s, card, "RestartBtn", t.tryAgain, kTop, {0, kMainRow}, {340, 84}, kPrimary, gm,
                   "OnRestartPressed");
        // With no next level to offer, try again takes the main row and home stands alone, centred
        // in the second.
        TextButton(s, card, "HomeBtn", t.home, kTop, {0, kSecondRow}, {300, 76}, kSecondary, gm,
                   "OnMenuPressed");
        PromoRow(s, card, gm, t);
    }

    // An element of the panels canvas rather than a canvas of its own, so it shares that canvas's
    // order.
    GameObject& win = Element(s, root, "WinCanvas", kStretch, {0, 0}, {0, 0});
    Label(s, win.transform(), "Banner", t.victory, kTop, {0, -70}, {900, 140}, 96, TextAnchor::MiddleCenter,
          kGold);
    win.SetActive(false);
    p.winCanvas = win;

    // The tutorial box: its area is hidden for good when the lines are over; the box shows while one plays.
    GameObject& area = Element(s, root, "InstructionArea", kStretch, {0, 0}, {0, 0});
    Image& box = Box(s, area.transform(), "Instructions", kTop, {0, -140}, {980, 130}, kCardStyle);
    // The box lies over the play area, so it lets presses through to what is beneath.
    box.raycastTarget = false;
    box.gameObject().SetActive(false);
    p.instructionArea = area;
    p.instructionBox = box.gameObject();
    // The text is a sibling of the box, not its child, so hiding the box does not hide the text;
    // it starts empty instead. It sits 30 inside the box at the sides and 10 at the top and
    // bottom.
    p.instructionText = Label(s, area.transform(), "InstructionText", "", kTop, {0, -150}, {920, 110}, 30,
                              TextAnchor::MiddleCenter);

    // The loading cover, over everything; shown when the scene opens.
    GameObject& coverRoot = Canvas(s, "Loading", 30);
    Image& loading = Panel(s, coverRoot.transform(), "LoadingPanel", kStretch, {0, 0}, {0, 0}, kScreen);
    Label(s, loading.transform(), "Title", t.loadingTitle, kCentre, {0, 60}, {900, 120}, 84,
          TextAnchor::MiddleCenter, kOrange);
    Label(s, loading.transform(), "Line", t.loadingLine, kCentre, {0, -40}, {600, 60}, 30);
    // The part handed out is the panel, not its canvas, so hiding it leaves the canvas itself
    // active.
    p.loadingPanel = loading.gameObject();
    return p;
}

}  // namespace sq
