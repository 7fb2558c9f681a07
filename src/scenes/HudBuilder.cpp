/*
 * Lays out the in-level interface in code and returns references to the parts that other code
 * changes during play. Four canvases are stacked by their order number: touch overlay 5, HUD 10,
 * panels 20 and loading cover 30. Small helpers make the repeated shapes. Buttons reach the
 * GameManager through operation names given as strings, so a renamed operation has to be renamed
 * here too. Parts that must not show at the start are switched off as they are built.
 */
#include "scenes/HudBuilder.h"

#include "combat/PlayerControls.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlayTuning.h"
#include "gameplay/SpecialAttackLoading.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/FitToScreen.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyButton.h"
#include "platform/ui/Palette.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiKit.h"

namespace sq {

namespace {

using namespace ui;
using namespace palette;

// Returns the fill rather than the backing, because the fill is the part whose amount changes. A
// stretched element's size is added to its parent's, so -8 makes the fill of a 360 by 40 bar 352
// by 32, leaving a dark rim.
Image& Bar(Scene& s, Transform& parent, const char* name, Vec2 pos, Vec2 size, Vec4 colour,
           const std::string& caption) {
    Image& back = Panel(s, parent, name, kTopLeft, pos, size, kBarBack, RoundRect());
    Image& fill = Panel(s, back.transform(), "Fill", kStretch, {0, 0}, {-8, -8}, colour, RoundRect());
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = FillOrigin::Left;
    Label(s, back.transform(), "Caption", caption, kStretch, {0, 0}, {-16, 0}, 18, TextAnchor::MiddleLeft);
    return fill;
}

// Gives one operation two ways in: a click through the listener and a key through KeyButton. The
// larger label needs a size strictly above 130, so the 140 punch button gets 26 and the 130 kick
// button gets 20.
GameObject& ActionButton(Scene& s, Transform& parent, const char* name, const std::string& label, Vec2 pos,
                         float size, Vec4 colour, GameManager& gm, const char* operation, KeyCode key) {
    Image& img = Panel(s, parent, name, kBottomRight, pos, {size, size}, colour, Disc());
    Button& b = img.gameObject().AddComponent<Button>();
    b.AddListener(gm, operation);
    img.gameObject().AddComponent<KeyButton>().key = key;
    Label(s, img.transform(), "Label", label, kStretch, {0, 0}, {0, 0}, size > 130 ? 26 : 20);
    return img.gameObject();
}

// A centred card with a title, a line of text and a row of buttons.
GameObject& ResultPanel(Scene& s, Transform& root, const char* name, const PlayTuning::ResultTexts& texts,
                        Vec4 titleColour, const std::string& line) {
    // The dimmer covers the screen and owns the card, so switching this one object shows or hides
    // the title, the line and any buttons added later.
    Image& dim = Panel(s, root, name, kStretch, {0, 0}, {0, 0}, kDim);
    Image& card = Panel(s, dim.transform(), "Card", kCentre, {0, 20}, {620, 420}, {0.1f, 0.12f, 0.2f, 0.95f},
                        RoundRect());
    Label(s, card.transform(), "Title", texts.title, kTop, {0, -30}, {580, 90}, 60, TextAnchor::MiddleCenter,
          titleColour);
    Label(s, card.transform(), "Line", line, kTop, {0, -125}, {560, 60}, 24, TextAnchor::MiddleCenter,
          {0.9f, 0.92f, 1, 1});
    dim.gameObject().SetActive(false);
    return dim.gameObject();
}

// The name must stay the one ResultPanel gives its card, since the result is dereferenced
// directly.
Transform& CardOf(GameObject& panel) {
    return *panel.transform().Find("Card");
}

// Captions and operations are paired by index, so both arrays must keep the same order. The
// centres fall at x -190, 0 and 190, which leaves 20 between buttons 170 wide. At y -175 the row
// spans -197 to -153, inside the card's lower edge at -210 and below the home and restart buttons.
void PromoRow(Scene& s, Transform& card, GameManager& gm, const PlayTuning::HudTexts& texts) {
    const std::string* names[] = {&texts.promoVexlo, &texts.promoPlimmer, &texts.promoGorvane};
    const char* ops[] = {"OnClickVexlo", "OnClickPlimmer", "OnClickGorvane"};
    for (int i = 0; i < 3; ++i)
        TextButton(s, card, std::string("Promo") + std::to_string(i), *names[i], kCentre,
                   {-190.f + 190 * i, -175}, {170, 44}, {0.3f, 0.32f, 0.45f, 1}, gm, ops[i], 18);
}

}  // namespace

HudParts BuildHud(Scene& s, GameManager& gm) {
    // Each field is assigned below. The gameplay scene dereferences some of them straight away,
    // such as touchPanel, so a part left out would be a null reference there.
    HudParts p;
    const PlayTuning& tuning = PlayTuning::Get();
    const PlayTuning::HudTexts& t = tuning.hud;

    // The touch overlay lives on a canvas of plain pixels: the stick's arithmetic is in screen pixels.
    GameObject& touch = Canvas(s, "TouchControls", 5, true);
    p.touchControls = touch;
    // The stick positions below are offsets from the centre of this 1280 by 720 area: the left
    // base, 180 wide at x -460, spans -550 to -370.
    GameObject& panel = Element(s, touch.transform(), "TouchPanel", kCentre, {0, 0}, {1280, 720});
    Image& catcher = panel.AddComponent<Image>();
    catcher.color = {0, 0, 0, 0};  // invisible, but it takes the presses that no button takes
    panel.AddComponent<FitToScreen>();
    for (const char* side : {"AnalogLeft", "LookDirection"}) {
        // Only "AnalogLeft" begins with 'A', so the first letter is enough to pick the side;
        // renaming either element can break this.
        bool left = side[0] == 'A';
        Image& base = Panel(s, panel.transform(), side, kCentre, {left ? -460.f : 200.f, -220}, {180, 180},
                            {1, 1, 1, 0.22f}, Ring());
        Panel(s, base.transform(), "Knob", kCentre, {0, 0}, {80, 80}, {1, 1, 1, 0.45f}, Disc());
        // Neither the base nor the knob takes presses, so a touch on them falls through to the
        // invisible catcher on the panel that carries PlayerControls. The flag belongs to each
        // image, hence the second line for the knob, which is child 0.
        base.raycastTarget = false;
        base.transform().GetChild(0)->gameObject().GetComponent<Image>()->raycastTarget = false;
    }
    PlayerControls& control = panel.AddComponent<PlayerControls>();
    // Kept as a MobileControl, but the gameplay scene casts it back to PlayerControls with
    // static_cast, so the component added here must remain of that type.
    p.touchPanel = control;
    touch.SetActive(false);

    // The HUD.
    GameObject& hud = Canvas(s, "HUD", 10);
    p.hud = hud;
    Transform& h = hud.transform();
    p.healthBar = Bar(s, h, "HealthBar", {24, -20}, {360, 40}, kGreen, t.health);
    p.timeBar = Bar(s, h, "TimeBar", {24, -68}, {360, 30}, kBlue, t.time);
    // The right edge at -110 clears the pause button, which spans -92 to -20 from the corner. The
    // counter ends 76 below the top, so the reward box at -84 leaves a gap of 8.
    Image& counter = Panel(s, h, "EnemyCounter", kTopRight, {-110, -20}, {190, 56}, kBarBack, RoundRect());
    Label(s, counter.transform(), "Icon", t.foes, kStretch, {0, 0}, {-20, 0}, 16, TextAnchor::MiddleLeft,
          kRed);
    p.enemies = Label(s, counter.transform(), "No_of_enemies", "0/0", kStretch, {0, 0}, {-20, 0}, 30,
                      TextAnchor::MiddleRight);
    Image& coins = Panel(s, h, "Reward", kTopRight, {-110, -84}, {190, 48}, kBarBack, RoundRect());
    Label(s, coins.transform(), "Icon", t.coins, kStretch, {0, 0}, {-24, 0}, 26, TextAnchor::MiddleLeft,
          kGold);
    p.reward = Label(s, coins.transform(), "rewardText", "0", kStretch, {0, 0}, {-20, 0}, 26,
                     TextAnchor::MiddleRight, kGold);
    Image& pause =
        Panel(s, h, "PauseBtn", kTopRight, {-20, -20}, {72, 72}, {0.2f, 0.22f, 0.3f, 0.9f}, Disc());
    pause.gameObject().AddComponent<Button>().AddListener(gm, "Paused");
    pause.gameObject().AddComponent<KeyButton>().key = KeyCode::Escape;
    Label(s, pause.transform(), "Label", "II", kStretch, {0, 0}, {0, 0}, 30);
    p.pauseBtn = pause.gameObject();

    // J is the engine's own "Punch" binding, which the play controller reads itself.
    p.punchBtn =
        ActionButton(s, h, "PunchBtn", t.punch, {-200, 40}, 140, kRed, gm, "OnPunchPress", KeyCode::None);
    p.kickBtn =
        ActionButton(s, h, "KickBtn", t.kick, {-40, 150}, 130, kOrange, gm, "OnKickPressed", KeyCode::K);
    p.specialBtn = ActionButton(s, h, "SpecialBtn", t.special, {-40, 20}, 130, kPurple, gm,
                                "OnSpecialAttackPressed", KeyCode::L);
    // A dark disc over the special button that can be wiped away clockwise or back by its fill,
    // starting at the top. It takes no presses, so the button beneath still receives them.
    // SpecialAttackLoading gets it here, and the bot is given the same object by the gameplay
    // scene.
    Image& cover = Panel(s, p.specialBtn->transform(), "LoadingCover", kStretch, {0, 0}, {0, 0},
                         {0, 0, 0, 0.62f}, Disc());
    cover.fillMethod = FillMethod::Radial360;
    cover.fillOrigin = FillOrigin::Top;
    cover.raycastTarget = false;
    cover.gameObject().SetActive(false);
    p.specialCover = cover;
    p.specialBtn->AddComponent<SpecialAttackLoading>().loadingCover = cover;
    // Lift and throw share one spot and the E key, so they are meant to be shown one at a time.
    // Both start inactive, and the play controller receives references to them.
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

    p.pauseScreen = ResultPanel(s, root, "PauseScreen", t.pause, {1, 1, 1, 1}, t.pause.line);
    // Shares Escape with the HUD's pause button, so one key both pauses and resumes; this button
    // sits on a panel that starts inactive.
    TextButton(s, CardOf(*p.pauseScreen), "ResumeBtn", t.resume, kCentre, {0, -20}, {300, 70}, kGreen, gm,
               "OnResumePressed")
        .gameObject()
        .AddComponent<KeyButton>()
        .key = KeyCode::Escape;
    // The pause panel has restart and home operations of its own, while the result panels use
    // OnRestartPressed and OnMenuPressed.
    TextButton(s, CardOf(*p.pauseScreen), "RestartBtn", t.restart, kCentre, {-160, -110}, {280, 60}, kBlue,
               gm, "OnPauseRestart");
    TextButton(s, CardOf(*p.pauseScreen), "HomeBtn", t.home, kCentre, {160, -110}, {280, 60},
               {0.4f, 0.42f, 0.5f, 1}, gm, "OnPauseHome");

    // The line comes from a method of the tuning, unlike the other three panels, which show the
    // fixed line stored with their texts.
    p.levelCompleteScreen =
        ResultPanel(s, root, "LevelCompleteScreen", t.levelComplete, kGold, tuning.LevelCompleteLine());
    // The one panel button that is handed out, so the play controller can reach it separately from
    // its panel.
    p.nextBtn = TextButton(s, CardOf(*p.levelCompleteScreen), "NextBtn", t.nextLevel, kCentre, {0, -20},
                           {320, 70}, kGreen, gm, "OnNextPressed")
                    .gameObject();
    TextButton(s, CardOf(*p.levelCompleteScreen), "RestartBtn", t.replay, kCentre, {-160, -105}, {280, 56},
               kBlue, gm, "OnRestartPressed");
    TextButton(s, CardOf(*p.levelCompleteScreen), "HomeBtn", t.home, kCentre, {160, -105}, {280, 56},
               {0.4f, 0.42f, 0.5f, 1}, gm, "OnMenuPressed");
    PromoRow(s, CardOf(*p.levelCompleteScreen), gm, t);

    p.levelFailedScreen = ResultPanel(s, root, "LevelFailedScreen", t.levelFailed, kRed, t.levelFailed.line);
    TextButton(s, CardOf(*p.levelFailedScreen), "RestartBtn", t.tryAgain, kCentre, {0, -20}, {320, 70},
               kGreen, gm, "OnRestartPressed");
    TextButton(s, CardOf(*p.levelFailedScreen), "HomeBtn", t.home, kCentre, {0, -105}, {280, 56},
               {0.4f, 0.42f, 0.5f, 1}, gm, "OnMenuPressed");
    PromoRow(s, CardOf(*p.levelFailedScreen), gm, t);

    p.timesUpScreen = ResultPanel(s, root, "TimesUpScreen", t.timesUp, kOrange, t.timesUp.line);
    TextButton(s, CardOf(*p.timesUpScreen), "RestartBtn", t.tryAgain, kCentre, {0, -20}, {320, 70}, kGreen,
               gm, "OnRestartPressed");
    TextButton(s, CardOf(*p.timesUpScreen), "HomeBtn", t.home, kCentre, {0, -105}, {280, 56},
               {0.4f, 0.42f, 0.5f, 1}, gm, "OnMenuPressed");
    PromoRow(s, CardOf(*p.timesUpScreen), gm, t);

    // In spite of its name this is an element of the Panels canvas, so it shares that canvas's
    // place in the stack.
    GameObject& win = Element(s, root, "WinCanvas", kStretch, {0, 0}, {0, 0});
    Label(s, win.transform(), "Banner", t.victory, kTop, {0, -70}, {900, 140}, 96, TextAnchor::MiddleCenter,
          kGold);
    win.SetActive(false);
    p.winCanvas = win;

    // The tutorial box: its area is hidden for good when the lines are over; the box shows while one plays.
    GameObject& area = Element(s, root, "InstructionArea", kStretch, {0, 0}, {0, 0});
    Image& box = Panel(s, area.transform(), "Instructions", kTop, {0, -140}, {980, 130},
                       {0.06f, 0.08f, 0.15f, 0.85f}, RoundRect());
    // The box must not swallow presses meant for the controls beneath it.
    box.raycastTarget = false;
    box.gameObject().SetActive(false);
    p.instructionArea = area;
    p.instructionBox = box.gameObject();
    // A sibling of the box, not its child, so hiding the box does not hide the text. It starts
    // empty and therefore draws nothing until a line is written.
    p.instructionText = Label(s, area.transform(), "InstructionText", "", kTop, {0, -150}, {920, 110}, 30,
                              TextAnchor::MiddleCenter);

    // The loading cover, over everything; shown when the scene opens.
    GameObject& coverRoot = Canvas(s, "Loading", 30);
    Image& loading =
        Panel(s, coverRoot.transform(), "LoadingPanel", kStretch, {0, 0}, {0, 0}, {0.05f, 0.06f, 0.1f, 1});
    Label(s, loading.transform(), "Title", t.loadingTitle, kCentre, {0, 60}, {900, 120}, 84,
          TextAnchor::MiddleCenter, kOrange);
    Label(s, loading.transform(), "Line", t.loadingLine, kCentre, {0, -40}, {600, 60}, 30);
    // The panel is handed out rather than its canvas, so hiding it leaves the empty Loading canvas
    // in place.
    p.loadingPanel = loading.gameObject();
    return p;
}

}  // namespace sq
