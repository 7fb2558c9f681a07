/*
 * Loads the texts and numbers of the alternative menu and supplies the parts its screens are built
 * from. MainMenuData reads mainmenu.json, and LoadOrQuit is the gate for scenes that cannot go on
 * without it. The menu_kit functions then make list buttons, the star picture, the loading bar and
 * the plaza with its monster. Sprites and animator controllers are kept in static storage and
 * reused, while scene objects are made anew on each call.
 */
#include "scenes/menus/MainMenuKit.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <tuple>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/JsonReader.h"
#include "platform/services/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "scenes/city/CityKit.h"
#include "scenes/fighters/MonsterLooks.h"
#include "store/StoreData.h"

namespace sq {

namespace {

constexpr int kMostLevels = 40;  // what GameData keeps as a current level

// What mainmenu.json may hold.
constexpr FieldRange kMainMenuRanges[] = {
    {"loadingCoverSeconds", FieldRange::Number, 0, 3600, "seconds"},
    {"loadingSceneSeconds", FieldRange::Number, 0, 3600, "seconds"},
    {"loadingFillPerSecond", FieldRange::Number, 0.001, 100},
    {"titlePulse.scale", FieldRange::Number, 0.01, 10},
    {"titlePulse.seconds", FieldRange::Number, 0.01, 60, "seconds"},
    {"levelCount", FieldRange::Whole, 1, kMostLevels},
    {"environmentMonster", FieldRange::Whole, 0, MonsterLooks::kCount - 1},
    {"missions", FieldRange::Count, MainMenuData::kMissions, MainMenuData::kMissions},
    {"missions[].colour", FieldRange::Number, 0, 1},
};

// Each mission needs all three fields. Its colour is stored with full opacity, as the file gives
// only red, green and blue.
MissionLook MissionFromJson(const JsonReader& r) {
    return {r.String("name"), r.String("line"), Vec4(r.Vector3("colour"), 1)};
}

}  // namespace

// Copies each field of the file into its member. No read here supplies a default, unlike the
// optional glow of the level looks, so a new text needs an entry in mainmenu.json as well as a
// member.
MainMenuData MainMenuData::FromJson(const JsonReader& r) {
    r.UseRanges(kMainMenuRanges);
    MainMenuData d;
    d.title = r.String("title");
    d.tagline = r.String("tagline");
    d.loadingCoverSeconds = r.Float("loadingCoverSeconds");
    d.loadingFillPerSecond = r.Float("loadingFillPerSecond");
    d.loadingSceneSeconds = r.Float("loadingSceneSeconds");
    JsonReader pulse = r.Object("titlePulse");
    d.titlePulseScale = pulse.Float("scale");
    d.titlePulseSeconds = pulse.Float("seconds");
    d.levelCount = r.Int("levelCount");
    d.environmentMonster = r.Int("environmentMonster");
    using Texts = std::initializer_list<std::pair<const char*, std::string MainMenuData::*>>;
    const JsonReader buttons = r.Object("buttons");
    // Pairs each JSON field with the string member it fills, so a new button text is one more row
    // here. The screen texts below work the same way.
    for (auto [field, text] : Texts{{"play", &MainMenuData::play},
                                    {"rateUs", &MainMenuData::rateUs},
                                    {"moreApps", &MainMenuData::moreApps},
                                    {"privacy", &MainMenuData::privacy},
                                    {"exit", &MainMenuData::exit},
                                    {"back", &MainMenuData::back},
                                    {"next", &MainMenuData::next},
                                    {"yes", &MainMenuData::yes},
                                    {"no", &MainMenuData::no}})
        d.*text = buttons.String(field);
    const JsonReader screens = r.Object("screens");
    for (auto [field, text] : Texts{{"playerTitle", &MainMenuData::playerTitle},
                                    {"missionTitle", &MainMenuData::missionTitle},
                                    {"levelTitle", &MainMenuData::levelTitle},
                                    {"exitTitle", &MainMenuData::exitTitle},
                                    {"exitLine", &MainMenuData::exitLine},
                                    {"loadingLine", &MainMenuData::loadingLine},
                                    {"loadingTip", &MainMenuData::loadingTip},
                                    {"walletCaption", &MainMenuData::walletCaption}})
        d.*text = screens.String(field);
    // Starts from an empty list, so the result holds just the file's missions even if a fresh
    // MainMenuData comes with some.
    d.missions.clear();
    r.Each("missions", [&d](const JsonReader& m) { d.missions.push_back(MissionFromJson(m)); });

    return d;
}

const MainMenuData* MainMenuData::Load() {
    return Resources::Shared<MainMenuData>("mainmenu");
}

// Returns null after asking the game to end, so a caller must check the result before using it and
// build nothing on null.
const MainMenuData* MainMenuData::LoadOrQuit() {
    const MainMenuData* data = Load();
    // The character carousel is the alternative menu's way on, so it needs the store's data too.
    if (!data || !StoreData::Read()) {
        Log::Error("the alternative menu cannot open without its data; the game ends");
        Application::Quit(1);
        return nullptr;
    }
    return data;
}

namespace menu_kit {

using namespace ui;

// Makes an existing object clickable: the click calls `operation` on `target` with `arg`, which
// lets many entries share one handler and differ only in the argument.
Button& ListEntry(GameObject& entry, Behaviour& target, const std::string& operation, MessageArg arg,
                  AudioSource* click) {
    Button& b = entry.AddComponent<Button>();
    // Entries start locked. Whatever fills the list has to enable those the player may choose.
    b.interactable = false;
    b.AddListener(target, operation, std::move(arg));
    WithClick(b, click);
    return b;
}

// Painted on the first call and shared by later ones. It is plain white, which leaves the colour
// to whoever draws it.
std::shared_ptr<Sprite> Star() {
    static auto sprite = Sprite::Paint("Star", 64, 64, [](Vec2 p) {
        Vec2 d = p - Vec2(0.5f, 0.47f);
        float angle = std::atan2(d.y, d.x) + 3.14159265f / 2.f;  // a point straight up
        // The cosine of five times the angle peaks five times in a turn, one peak for each point
        // of the star.
        float k = std::cos(5.f * angle);
        // The outline lies 0.41 from the centre at a tip (k = 1) and 0.21 in a notch (k = -1).
        // Squaring narrows the points: halfway, at k = 0, the radius is 0.26 and not 0.31.
        float radius = 0.21f + 0.2f * std::pow(0.5f + 0.5f * k, 2.f);
        // The factor 64 matches the sprite's width in pixels, so the edge fades over about one
        // pixel instead of showing steps.
        return Vec4(1, 1, 1, std::clamp((radius - glm::length(d)) * 64.f + 0.5f, 0.f, 1.f));
    });
    return sprite;
}

// Gives back two things the caller has to drive: the fill image as the result and the percentage
// label through the pointer passed by reference. Neither moves by itself; both start at zero.
Image& LoadingContent(Scene& s, Transform& parent, const MainMenuData& data, Text*& percentage) {
    Label(s, parent, "Title", data.title, kCentre, {0, 90}, {1000, 130}, 96, TextAnchor::MiddleCenter,
          kOrange);
    Label(s, parent, "Line", data.loadingLine, kCentre, {0, -10}, {800, 50}, 30);
    const Vec2 size{640, 44};
    // A copy, so the new background colour does not reach other users of kPlateStyle.
    Style trackStyle = kPlateStyle;
    trackStyle.colour = kBarBack;
    Image& track = Box(s, parent, "LoadingBar", kCentre, {0, -90}, size, trackStyle);
    Image& fill = Box(s, track.transform(), "Fill", kStretch, {0, 0}, {-10, -10}, Style{kOrange, 999});
    // The bar grows by its fill amount, from the left, and keeps its size. SetFillAmount is
    // therefore what shows progress.
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = FillOrigin::Left;
    fill.SetFillAmount(0);
    percentage = &Label(s, track.transform(), "Percentage", "0%", kStretch, {0, 0}, {0, 0}, 24);
    return fill;
}

// ---- the plaza ----

namespace {

// Makes one drawn object below `parent`. The position and the yaw in degrees are local, so a piece
// attached to another moves along with it.
GameObject& Piece(Scene& s, Transform& parent, const char* name, Vec3 at, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> material, float yaw = 0) {
    GameObject& o = s.CreateGameObject(name, &parent);
    o.transform().SetLocalPosition(at);
    if (yaw != 0) o.transform().SetLocalEulerAngles({0, yaw, 0});
    o.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

// Builds a monster's controller on first use and keeps it for later scenes. `monster` indexes the
// array directly and must lie from 0 to MonsterLooks::kCount - 1. The reference returned points
// into static storage and stays valid.
const std::shared_ptr<AnimatorController>& StandingController(int monster) {
    static std::array<std::shared_ptr<AnimatorController>, MonsterLooks::kCount> made;
    auto& c = made[static_cast<size_t>(monster)];
    const MonsterLook& look = MonsterLooks::Get(monster);
    if (!c) c = FighterRig::MonsterController(std::string(look.name) + "MenuMonster", look.plan, 1.f);
    return c;
}

}  // namespace

// Builds the backdrop and its monster as one tree under "Environment" and returns it switched off,
// as a template. Whoever shows it has to activate it or a copy of it.
GameObject& PlazaTemplate(Scene& s, int monster) {
    CityKit& kit = CityKit::Get();
    GameObject& env = s.CreateGameObject("Environment");
    // Switched off before anything is added, so the pieces are never active in the scene while the
    // template is being put together.
    env.SetActive(false);
    Transform& t = env.transform();
    Piece(s, t, "Ground", {0, 0, 10}, CityKit::TiledPlane({90, 70}, {6, 6}), kit.plaza);
    // A street front behind the monster and two corners at the sides: enough city for a backdrop.
    const struct {
        // The centre of the block, not its foot. The height here is half the block's height, so a
        // block 18 high sits at 9 and stands on the ground; change both numbers together.
        Vec3 at;
        Vec3 size;
        // An index into kit.facades, which must therefore hold at least four entries.
        int style;
    } blocks[] = {
        {{-16, 9, 26}, {14, 18, 8}, 0}, {{-2, 12, 28}, {12, 24, 8}, 1}, {{11, 7, 25}, {12, 14, 8}, 2},
        {{24, 10, 27}, {12, 20, 8}, 3}, {{-26, 8, 10}, {8, 16, 20}, 2}, {{27, 6, 8}, {8, 12, 16}, 0},
    };
    for (const auto& b : blocks) {
        GameObject& o = Piece(s, t, "Building", b.at, CityKit::TiledBox(b.size, {6, 6}),
                              kit.facades[static_cast<size_t>(b.style)]);
        // A child of the building, so half the height up from its centre is the top face.
        Piece(s, o.transform(), "Roof", {0, b.size.y / 2, 0}, CityKit::Roof({b.size.x, b.size.z}), kit.roof);
    }
    for (float x : {-9.f, 9.f}) {
        // The pole is 5 high and centred at 2.5, so it too stands on the ground. Its head sits 2.6
        // above that centre, at 5.1, and overlaps the pole's tip slightly.
        GameObject& lamp =
            Piece(s, t, "Lamp", {x, 2.5f, 14}, CityKit::TiledBox({0.2f, 5, 0.2f}, {1, 1}), kit.lampPole);
        Piece(s, lamp.transform(), "Head", {0, 2.6f, 0}, CityKit::TiledBox({0.6f, 0.3f, 0.6f}, {1, 1}),
              kit.lampHead);
    }

    // The monster, turned a little towards the camera and standing at ease.
    const MonsterLook& look = MonsterLooks::Get(monster);
    GameObject& body = s.CreateGameObject(look.name, &t);
    body.transform().SetLocalPosition({2.6f, 0, 4});
    body.transform().SetLocalEulerAngles({0, 200, 0});
    // The frame comes first because the dressing step hangs the look's parts on it. Frame and
    // controller both take the monster's body plan from the same look, so the animation fits the
    // figure.
    FighterFrame f = FighterRig::Frame(body, look.plan);
    look.dress(f, FighterParts::Paint(std::string(look.name) + "MenuSkin", look.colour));
    body.AddComponent<Animator>(StandingController(monster));
    return env;
}

// Sets the light and the view for the plaza: sky, fog, ambient colours, one camera and one sun. It
// does not create the plaza, so it is used together with an activated PlazaTemplate, whose monster
// and street lie ahead of this camera.
void PlazaView(Scene& s) {
    RenderSettings& rs = s.Service<RenderSettings>();
    rs.SetSky(SkyMaterial::Dusk());
    rs.fog = true;
    rs.fogMode = FogMode::Linear;
    // Linear fog starts at 30 and is complete at 120, so something 75 away is half hidden. The
    // monster, less than 10 from the camera, stays clear.
    rs.fogStartDistance = 30;
    rs.fogEndDistance = 120;
    rs.ambientSkyColor = {0.5f, 0.42f, 0.48f};
    rs.ambientGroundColor = {0.27f, 0.21f, 0.2f};

    GameObject& cam = s.CreateGameObject("MenuCamera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 2.4f, -4.5f});
    cam.transform().SetEulerAngles({6, 0, 0});
    cam.AddComponent<Camera>().fieldOfView = 50;

    GameObject& sun = s.CreateGameObject("Sun");
    sun.transform().SetEulerAngles({30, 235, 0});
    Light& light = sun.AddComponent<Light>();
    light.color = {1.f, 0.78f, 0.58f};
    light.intensity = 0.95f;
    light.shadows = true;
}

}  // namespace menu_kit
}  // namespace sq
