// The interface's changes as the --trace stream shows them: one line per real change, none for what a scene
// is built with, and the click line naming what it calls.
#include <gtest/gtest.h>

#include <functional>

#include "UiWorld.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/ButtonListing.h"
#include "platform/ui/Text.h"
#include "support/TraceCapture.h"

namespace sq {
namespace {

using nlohmann::json;

// Something with operations to bind buttons to.
class Panel : public Behaviour {
public:
    Panel() {
        // Listeners are bound by these strings, and the same strings come after "Panel." in the
        // traced and listed calls.
        Expose("OnclickPlay", &Panel::OnclickPlay);
        Expose("onClickLevel", &Panel::onClickLevel);
        Expose("OnPicked", &Panel::OnPicked);
    }
    void OnclickPlay() { ++plays; }
    void onClickLevel(int level) { lastLevel = level; }
    void OnPicked(std::string what) { picked = std::move(what); }
    int plays = 0;
    int lastLevel = 0;
    std::string picked;
};

// The lines are const, so looking up a field does not add it when absent: each line passed in must
// have the field.
std::vector<json> FieldOf(const std::vector<json>& lines, const std::string& field) {
    std::vector<json> out;
    for (auto& l : lines) out.push_back(l[field]);
    return out;
}

// A scene that already holds one thing of each kind, all set while it was being built.
void BuildWorld(Scene& s) {
    // The values set in this function are the baseline for the tests below: text "built", a button
    // that is not interactable, a circle, "Brick" and the dusk sky. Changing one of them changes
    // which later sets count as repeats.
    s.CreateGameObject("HUD").AddComponent<Canvas>();
    Transform& hud = s.Find("HUD")->transform();
    s.CreateGameObject("Label", &hud).AddComponent<Text>().SetText("built");
    s.CreateGameObject("Btn", &hud).AddComponent<Button>().interactable = false;
    s.CreateGameObject("Pic", &hud).AddComponent<Image>().sprite = Sprite::Circle(8);
    s.CreateGameObject("Box").AddComponent<MeshRenderer>().SetMaterial(Material::Make("Brick", {1, 0, 0, 1}));
    s.Service<RenderSettings>().SetSky(SkyMaterial::Dusk());
}

TEST(TraceEvents, EachRealChangeIsOneLineAndBuildingTheSceneIsNone) {
    // Capturing has to start before the world is built, or the check that building traces nothing
    // would pass without proving anything.
    test::TraceCapture trace("ui-changes");
    test::TestWorld w(&BuildWorld);
    Scene& s = w.scene();
    for (const char* event : {"text", "interactable", "image", "material", "sky"})
        EXPECT_TRUE(trace.Events(event).empty()) << event << " traced while the scene was built";

    Text& label = *s.Find("HUD/Label")->GetComponent<Text>();
    Button& button = *s.Find("HUD/Btn")->GetComponent<Button>();
    Image& image = *s.Find("HUD/Pic")->GetComponent<Image>();
    MeshRenderer& box = *s.Find("Box")->GetComponent<MeshRenderer>();
    auto ring = Sprite::Ring(8, 2), padlock = Sprite::Circle(8, "padlock");
    // brick is the material the box already has, so setting it first is a repeat and setting it
    // after glass is a real change.
    auto brick = box.material(), glass = Material::Make("Glass", {0, 0, 1, 1});

    struct Case {
        const char* event;
        const char* field;
        std::function<void()> changes;  // with repeats and a return to the built value
        std::vector<json> traced;
    };
    const Case cases[] = {
        {"text",
         "text",
         [&] {
             // Five sets give three lines: "built" matches the current text, the second "2000" is
             // a repeat, and the empty text counts as a change.
             for (const char* t : {"built", "2000", "2000", "1E+07", ""}) label.SetText(t);
         },
         {"2000", "1E+07", ""}},
        {"interactable",
         "value",
         [&] {
             // The button was built with false, so only the second and fourth sets change
             // anything. Going back to the built value is traced, because a set is compared with
             // the current value and not the first one.
             for (bool on : {false, true, true, false}) button.interactable = on;
         },
         {true, false}},
        {"image",
         "name",
         [&] {
             for (auto* p : {&padlock, &padlock, &ring, &ring}) image.sprite = *p;
             // Removing the sprite is a change too, traced with a null name.
             image.sprite = nullptr;
         },
         {"padlock", "ring", nullptr}},
        {"material",
         "name",
         [&] {
             for (auto* m : {&brick, &glass, &glass, &brick}) box.SetMaterial(*m);
         },
         {"Glass", "Brick"}},
        {"sky",
         "name",
         [&] {
             // Dusk is what BuildWorld set and the second Night repeats the first, so three sets
             // leave one line.
             for (auto sky : {SkyMaterial::Dusk(), SkyMaterial::Night(), SkyMaterial::Night()})
                 RenderSettings::current().SetSky(sky);
         },
         {"Night"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // No frame runs between the changes and the check, so a line must be written by the set
        // itself.
        c.changes();
        EXPECT_EQ(FieldOf(trace.Events(c.event), c.field), c.traced);
    }
    EXPECT_EQ(trace.Events("text").at(0)["path"], "HUD/Label");
    EXPECT_EQ(trace.Events("material").at(0)["path"], "Box");
}

// Instantiate copies a button or an image; the copy's changes are the copy's.
TEST(TraceEvents, ACopyTracesUnderItsOwnPath) {
    test::TraceCapture trace("ui-copies");
    test::TestWorld w(&BuildWorld);
    // The copy must start with the original's false. If it started interactable, setting true
    // would change nothing and no line would come.
    GameObject& copy = w.scene().Instantiate(*w.scene().Find("HUD/Btn"));
    // Moved under HUD before the change, so the traced path must be the one the copy has now.
    copy.transform().SetParent(&w.scene().Find("HUD")->transform());
    copy.GetComponent<Button>()->interactable = true;
    GameObject& pic = w.scene().Instantiate(*w.scene().Find("HUD/Pic"));
    pic.GetComponent<Image>()->sprite = Sprite::Ring(8, 2);

    EXPECT_FALSE(w.scene().Find("HUD/Btn")->GetComponent<Button>()->interactable);
    auto flags = trace.Events("interactable");
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_EQ(flags[0]["path"], copy.path());
    auto images = trace.Events("image");
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0]["path"], pic.path());
}

TEST(ButtonCalls, ClickLineAndListingNameEveryOperationItsArgumentAndItsRectangle) {
    test::UiWorld w;
    Panel& panel = w.Create("Menu").AddComponent<Panel>();
    GameObject& hidden = w.Create("Hidden", &w.canvas().transform());
    // Back, created under this object, is itself active but not shown, because its parent is off.
    hidden.SetActive(false);
    RectTransform& hiddenRect = RectTransform::Of(hidden);
    // Stretched over the whole canvas without margins, so a child placed in it has the same screen
    // rectangle as one placed directly on the canvas, and rectOf fits every row.
    hiddenRect.SetAnchors({0, 0}, {1, 1});
    hiddenRect.SetSizeDelta({0, 0});
    int lambdaClicks = 0;
    struct Row {
        std::string path;
        std::function<void(Button&)> bind;
        json calls, argument;
        bool shown, interactable;
    };
    std::vector<Row> rows = {
        {"HUD/Play", [&](Button& b) { b.AddListener(panel, "OnclickPlay"); },
         json::array({"Panel.OnclickPlay"}), nullptr, true, true},
        {"HUD/Level3", [&](Button& b) { b.AddListener(panel, "onClickLevel", 3); },
         json::array({"Panel.onClickLevel"}), 3, true, true},
        {"HUD/Pick",
         [&](Button& b) {
             b.AddListener([&] { ++lambdaClicks; });  // a click sound comes first on many buttons
             b.AddListener(panel, "OnPicked", std::string("Gorilla"));
         },
         json::array({"Panel.OnPicked"}), "Gorilla", true, true},
        // Every operation a click calls, in the order it calls them.
        {"HUD/Share",
         [&](Button& b) {
             // The plain function between the two operations has no name to report, so calls lists
             // only the two, in order. The argument is the one given to OnPicked, as OnclickPlay
             // takes none.
             b.AddListener(panel, "OnPicked", std::string("Shared"));
             b.AddListener([&] { ++lambdaClicks; });
             b.AddListener(panel, "OnclickPlay");
         },
         json::array({"Panel.OnPicked", "Panel.OnclickPlay"}), "Shared", true, true},
        {"HUD/Locked",
         [&](Button& b) {
             // Still listed with its call and argument although it cannot be clicked. The 7 must
             // never reach lastLevel.
             b.AddListener(panel, "onClickLevel", 7);
             b.interactable = false;
         },
         json::array({"Panel.onClickLevel"}), 7, true, false},
        {"HUD/Plain", [&](Button& b) { b.AddListener([&] { ++lambdaClicks; }); }, json::array(), nullptr,
         true, true},
        {"HUD/Hidden/Back", [&](Button& b) { b.AddListener(panel, "OnclickPlay"); },
         json::array({"Panel.OnclickPlay"}), nullptr, false, true},
    };
    // Each button at its own place and size, so the listing's rectangle tells them apart.
    auto rectOf = [](size_t i) { return json::array({20 * i, 30 + i, 10 + i, 12}); };
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& r = rows[i];
        std::string name = r.path.substr(r.path.rfind('/') + 1);
        // A null parent puts the button directly on the canvas, which gives the path HUD/name.
        Transform* parent = r.path.starts_with("HUD/Hidden/") ? &hidden.transform() : nullptr;
        // Must stay the same formula as rectOf: row 2 sits at (40, 32) and measures 12 by 12.
        // Canvas units equal pixels here because the canvas scale is 1.
        const Vec2 at(20.f * i, 30.f + i), size(10.f + i, 12.f);
        r.bind(w.AddImage(name, at, size, parent).AddComponent<Button>());
    }

    // The listing is expected in the order the buttons were added, not in hierarchy order: Hidden
    // was created before Play, yet its Back comes last.
    std::vector<json> listed = ListButtons(w.scene());
    ASSERT_EQ(listed.size(), rows.size());
    test::TraceCapture trace("ui-calls");
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.path);
        // The whole object is compared, so a field added to the listing fails here until it is
        // expected too.
        EXPECT_EQ(listed[i], (json{{"event", "button"},
                                   {"path", r.path},
                                   {"calls", r.calls},
                                   {"argument", r.argument},
                                   {"rect", rectOf(i)},
                                   {"shown", r.shown},
                                   {"interactable", r.interactable}}));
        // Locked and Back are listed but not clicked, which the totals after the loop rely on.
        if (r.shown && r.interactable) {
            ASSERT_TRUE(EventSystem::ClickButtonAtPath(w.scene(), r.path));
            EXPECT_EQ(trace.Events("click").back()["calls"], r.calls);
        }
    }
    // Play and Share each call OnclickPlay once; a click on Back would make it 3. Share comes
    // after Pick, so "Shared" replaces "Gorilla", and the plain functions of Pick, Share and Plain
    // add up to 3.
    EXPECT_EQ(panel.plays, 2);
    EXPECT_EQ(panel.lastLevel, 3);
    EXPECT_EQ(panel.picked, "Shared");
    EXPECT_EQ(lambdaClicks, 3);

    // A button whose target is gone still says what it was made to call.
    w.scene().Destroy(panel.gameObject());
    w.Step();
    // Entry 0 is Play. Its target has been destroyed, so the name has to come from what was stored
    // when the listener was added.
    EXPECT_EQ(ListButtons(w.scene())[0]["calls"], json::array({"Panel.OnclickPlay"}));
}

}  // namespace
}  // namespace sq
