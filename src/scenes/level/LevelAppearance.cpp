/*
 * Turns appearance.json into shared materials and colours, then hands them to the components that
 * pick a look for the level. Appearance parses the file, and LevelAppearanceReadable tells a
 * caller whether that worked. BuildMissionSky and DressLevel fill component slots from the same
 * loaded data, while RoadColoursOf gives plain colours to code that paints a road itself. Order in
 * the file carries meaning: road and sky entries are taken by position, so moving an entry changes
 * which slot receives it.
 */
#include "scenes/level/LevelAppearance.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/JsonReader.h"
#include "platform/services/Resources.h"
#include "scenes/content/StreetPictures.h"
#include "scenes/fighters/EnemyLooks.h"
#include "scenes/fighters/FighterParts.h"
#include "scenes/fighters/MonsterFigure.h"
#include "store/RuntimeMat.h"
#include "store/RuntimeMonster.h"
#include "store/RuntimeRoadMat.h"
#include "store/skyBoxRuntime.h"

namespace sq {

namespace {

constexpr int kStatueMonster = 2;  // the stone one: it looks the part in every material
constexpr float kStatueScale = 0.5f;

// What appearance.json may hold: colours 0 to 1, and at least as many looks as the levels pick from (the
// statue's six, the outfits' seventeen, the road surface's and the mission sky's four).
constexpr FieldRange kAppearanceRanges[] = {
    {"statueLooks", FieldRange::Count, 6, 64},
    {"statueLooks[].colour", FieldRange::Number, 0, 1},
    {"statueLooks[].glow", FieldRange::Number, 0, 1},
    {"enemyOutfits", FieldRange::Count, 17, 64},
    {"enemyOutfits[].colour", FieldRange::Number, 0, 1},
    {"enemyOutfits[].glow", FieldRange::Number, 0, 1},
    {"roads", FieldRange::Count, 4, 16},
    {"roads[].asphalt", FieldRange::Number, 0, 1},
    {"roads[].line", FieldRange::Number, 0, 1},
    {"missionSkies", FieldRange::Count, 4, 16},
    {"missionSkies[].top", FieldRange::Number, 0, 1},
    {"missionSkies[].horizon", FieldRange::Number, 0, 1},
    {"missionSkies[].ground", FieldRange::Number, 0, 1},
};

// Holds the parsed looks as lists in file order. The materials are shared pointers, so handing a
// list to a component copies the pointers and leaves the materials themselves shared.
struct Appearance {
    std::vector<std::shared_ptr<Material>> statueLooks, enemyOutfits, roads;
    // Runs parallel to roads: entry i here holds the two colours that the texture of roads[i] was
    // painted with.
    std::vector<RoadColours> roadColours;
    std::vector<SkyMaterial> missionSkies;

    // The name and colour are required, while a missing glow counts as 0.
    static std::shared_ptr<Material> Paint(const JsonReader& r) {
        return FighterParts::Paint(r.String("name"), r.Vector3("colour"), r.Float("glow", 0.f));
    }

    static Appearance FromJson(const JsonReader& r) {
        r.UseRanges(kAppearanceRanges);
        Appearance a;
        r.Each("statueLooks", [&](const JsonReader& e) { a.statueLooks.push_back(Paint(e)); });
        r.Each("enemyOutfits", [&](const JsonReader& e) { a.enemyOutfits.push_back(Paint(e)); });
        r.Each("roads", [&](const JsonReader& e) {
            const Vec3 asphalt = e.Vector3("asphalt"), line = e.Vector3("line");
            // Both lists grow in the same step, which keeps their indices matched. RoadColoursOf
            // relies on this to return the colours of the surface at the same position.
            a.roadColours.push_back({asphalt, line});
            a.roads.push_back(Material::Textured(
                e.String("name"), StreetPictures::RoadMarkings(Vec4(asphalt, 1), Vec4(line, 1))));
        });
        r.Each("missionSkies", [&](const JsonReader& e) {
            SkyMaterial sky;
            sky.name = e.String("name");
            sky.topColor = e.Vector3("top");
            sky.horizonColor = e.Vector3("horizon");
            sky.groundColor = e.Vector3("ground");
            a.missionSkies.push_back(sky);
        });
        return a;
    }

    // The file read once per assets folder: the materials are shared by every level after it.
    static const Appearance* Load() { return Resources::Shared<Appearance>("appearance"); }
    // A level opens only when the file could be read; until then every look stays as the scene made it.
    static const Appearance& Get() {
        // Static because a reference to it is returned and must outlive the call. Its lists are
        // empty, so users of Get have to check sizes before they index.
        static const Appearance none;
        const Appearance* loaded = Load();
        return loaded ? *loaded : none;
    }
};

// The material an enemy template's outfit is drawn with, which the level's outfit replaces.
std::shared_ptr<Material> OutfitOf(const GameObject& enemy, const std::string& name) {
    // Matches by material name and stops at the first hit. The result is null when no renderer
    // under the enemy uses that name.
    for (MeshRenderer* r : enemy.GetComponentsInChildren<MeshRenderer>(true))
        if (r->material() && r->material()->name == name) return r->material();
    return nullptr;
}

// Walks the whole tree below `o`, itself included. An object is picked by the exact name "Road"
// and must also carry a renderer, so a renamed road piece or an empty group called "Road" gets no
// surface component.
void RoadsUnder(GameObject& o, const std::vector<std::shared_ptr<Material>>& roads) {
    if (o.name == "Road" && o.GetComponent<MeshRenderer>()) {
        RuntimeRoadMat& surface = o.AddComponent<RuntimeRoadMat>();
        // The four slots are filled together or not at all, so with no looks loaded the component
        // keeps its own defaults. Entries past the fourth are not used here.
        if (roads.size() >= 4) {
            surface.Road1 = roads[0];
            surface.Road2 = roads[1];
            surface.Road3 = roads[2];
            surface.Road4 = roads[3];
        }
    }
    for (Transform* child : o.transform().children()) RoadsUnder(child->gameObject(), roads);
}

}  // namespace

bool LevelAppearanceReadable() {
    return Appearance::Load() != nullptr;
}

GameObject& BuildMissionSky(Scene& s) {
    GameObject& o = s.CreateGameObject("MissionSky");
    skyBoxRuntime& sky = o.AddComponent<skyBoxRuntime>();
    const std::vector<SkyMaterial>& skies = Appearance::Get().missionSkies;
    SkyMaterial* slots[] = {&sky.SkyBox1, &sky.SkyBox2, &sky.SkyBox3, &sky.SkyBox4};
    // The loop stops at the shorter of slots and skies: with six skies in the file the last two
    // are ignored, and with none loaded the slots stay as the component made them.
    for (size_t i = 0; i < 4 && i < skies.size(); ++i) *slots[i] = skies[i];
    return o;
}

void DressLevel(Scene& s, const std::vector<Ref<GameObject>>& enemyTemplates, GameObject& city,
                Vec3 fountainTop) {
    const Appearance& looks = Appearance::Get();
    for (size_t k = 0; k < enemyTemplates.size(); ++k) {
        GameObject& enemy = *enemyTemplates[k];
        RuntimeMonster& outfit = enemy.AddComponent<RuntimeMonster>();
        outfit.Enemies = looks.enemyOutfits;
        // The order of the templates matters: template 0 belongs to look 1, template 1 to look 2
        // and so on. The material sought is that look's name followed by "Outfit", so the names
        // given when the enemy was built must keep this pattern.
        outfit.replaces =
            OutfitOf(enemy, std::string(EnemyLooks::Get(static_cast<int>(k) + 1).name) + "Outfit");
    }
    RoadsUnder(city, looks.roads);

    GameObject& statue = BuildMonsterFigure(s, kStatueMonster, city.transform());
    statue.name = "FountainStatue";
    // Sets the position rather than the local position, so `fountainTop` is not read as an offset
    // from the city.
    statue.transform().SetPosition(fountainTop);
    statue.transform().SetLocalScale(Vec3(kStatueScale));
    statue.AddComponent<RuntimeMat>().NewMaterial = looks.statueLooks;
}

RoadColours RoadColoursOf(int level) {
    // The same bands as the road surfaces: ten levels each.
    const std::vector<RoadColours>& colours = Appearance::Get().roadColours;
    // Integer division makes the bands: level 10 gives 9 / 10 = 0, level 11 gives 1 and level 40
    // gives 3. The range test comes first, so a level of 0 or below never reaches the cast to an
    // unsigned type.
    const size_t band = level >= 1 && level <= 40 ? static_cast<size_t>((level - 1) / 10) : 0;
    return band < colours.size() ? colours[band] : RoadColours{};
}

}  // namespace sq
