// A level's look: the statue's and the enemies' materials by level, the road by band of ten, the sky by
// mission, and in the real gameplay scene the order of the mission sky and the play controller's sky, and
// the monster bought and chosen in the store being the one the level places.
#include <memory>
#include <string>

#include "menus/LevelSelControler.h"
#include "platform/core/Primitives.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Prefs.h"
#include "progress/Constants.h"
#include "progress/Keys.h"
#include "scenes/level/GameplayScene.h"
#include "store/RuntimeMat.h"
#include "store/RuntimeMonster.h"
#include "store/RuntimeRoadMat.h"
#include "store/skyBoxRuntime.h"
#include "support/Paths.h"
#include "unit/store/StoreWorld.h"

namespace sq::test {
namespace {

std::vector<std::shared_ptr<Material>> Named(const std::string& prefix, int count) {
    std::vector<std::shared_ptr<Material>> out;
    for (int i = 0; i < count; ++i) out.push_back(Material::Make(prefix + std::to_string(i), {1, 1, 1, 1}));
    return out;
}

// Two rigs of a skin part and an outfit part, a road piece and the mission sky, opened at a level and a
// mission.
struct LookWorld {
    std::shared_ptr<Material> skin = Material::Make("Skin", {1, 1, 1, 1});
    std::shared_ptr<Material> outfit = Material::Make("Outfit", {1, 1, 1, 1});
    std::shared_ptr<Material> road = Material::Make("SceneRoad", {1, 1, 1, 1});
    Ref<GameObject> statue, enemy, roadPiece;
    std::unique_ptr<TestWorld> world;

    LookWorld(int level, int mission, int outfits = 17) {
        LevelSelControler::Level_No = level;
        Constants::selectedMission = mission;
        world = std::make_unique<TestWorld>([&, outfits](Scene& s) {
            auto mesh = Mesh::Make(Primitives::Box({1, 1, 1}), "Part");
            auto rig = [&](const char* name) -> GameObject& {
                GameObject& root = s.CreateGameObject(name);
                s.CreateGameObject("Skin", &root.transform()).AddComponent<MeshRenderer>(mesh, skin);
                s.CreateGameObject("Outfit", &root.transform()).AddComponent<MeshRenderer>(mesh, outfit);
                return root;
            };
            GameObject& st = rig("Statue");
            st.AddComponent<RuntimeMat>().NewMaterial = Named("Look", 6);
            statue = st;
            GameObject& en = rig("Enemy");
            RuntimeMonster& clothes = en.AddComponent<RuntimeMonster>();
            clothes.Enemies = Named("Outfit", outfits);
            clothes.replaces = outfit;
            enemy = en;
            GameObject& r = s.CreateGameObject("Road");
            r.AddComponent<MeshRenderer>(mesh, road);
            RuntimeRoadMat& surface = r.AddComponent<RuntimeRoadMat>();
            auto bands = Named("Road", 5);
            surface.Road1 = bands[1], surface.Road2 = bands[2], surface.Road3 = bands[3],
            surface.Road4 = bands[4];
            roadPiece = r;
            skyBoxRuntime& sky = s.CreateGameObject("MissionSky").AddComponent<skyBoxRuntime>();
            SkyMaterial* slots[] = {&sky.SkyBox1, &sky.SkyBox2, &sky.SkyBox3, &sky.SkyBox4};
            for (int m = 0; m < 4; ++m) slots[m]->name = "Mission" + std::to_string(m + 1);
        });
        world->Step();
    }
    ~LookWorld() { Constants::ResetForRun(); }

    static std::string Part(const Ref<GameObject>& rig, int child) {
        return rig->transform().GetChild(child)->gameObject().GetComponent<MeshRenderer>()->material()->name;
    }
    std::string Sky() const { return world->scene().Service<RenderSettings>().skybox().name; }
};

TEST(LevelLook, MaterialsFollowTheLevel) {
    struct Case {
        int level;
        const char* statue;  // every part of the statue
        const char* outfit;  // the enemy's outfit part; its skin stays
        const char* road;
    };
    const Case cases[] = {
        {1, "Look0", "Outfit0", "Road1"},   {11, "Look3", "Outfit6", "Road2"},
        {20, "Look3", "Outfit10", "Road2"}, {33, "Look3", "Outfit1", "Road4"},
        {0, "Skin", "Outfit", "SceneRoad"}, {41, "Skin", "Outfit", "SceneRoad"},
    };
    for (const Case& c : cases) {
        LookWorld w(c.level, 1);
        EXPECT_EQ(LookWorld::Part(w.statue, 0), c.statue) << "level " << c.level;
        EXPECT_EQ(LookWorld::Part(w.enemy, 0), "Skin") << "level " << c.level;
        EXPECT_EQ(LookWorld::Part(w.enemy, 1), c.outfit) << "level " << c.level;
        EXPECT_EQ(w.roadPiece->GetComponent<MeshRenderer>()->material()->name, c.road) << "level " << c.level;
    }
}

TEST(LevelLook, TheSkyFollowsTheMission) {
    const std::string before = LookWorld(1, 0).Sky();
    struct Case {
        int mission;
        std::string sky;
    };
    for (const Case& c : {Case{1, "Mission1"}, Case{4, "Mission4"}, Case{0, before}, Case{5, before}})
        EXPECT_EQ(LookWorld(1, c.mission).Sky(), c.sky) << "mission " << c.mission;
}

TEST(LevelLook, AnOutfitListTooShortForTheLevelIsSkippedWithAnError) {
    LookWorld w(11, 1, 3);
    EXPECT_EQ(LookWorld::Part(w.enemy, 1), "Outfit");
    EXPECT_TRUE(Log::Contains("Enemies has 3 entries, so entry 6 is skipped"));
}

// The real gameplay scene after the real store: a monster bought and chosen is the one placed, and the
// mission sky gives way to the level's own where the level has one.
class BoughtAndPlayed : public StoreWorld {
protected:
    void TearDown() override { Constants::ResetForRun(); }
    std::string Sky() { return world->scene().Service<RenderSettings>().skybox().name; }
    GameObject* Placed() {
        for (Transform* t : world->scene().Find("Player")->transform().children())
            if (t->gameObject().activeSelf()) return &t->gameObject();
        return nullptr;
    }
    void Play(int level, int mission) {
        LevelSelControler::Level_No = level;
        Constants::selectedMission = mission;
        SceneManager::LoadScene(1);
        world->Step(2);
        ASSERT_EQ(world->scene().name(), "Other");
    }
};

TEST_F(BoughtAndPlayed, TheChosenMonsterPlacedAndTheSkyInForce) {
    Resources::SetRoot(sq::test::AssetsDir());
    data = StoreData::Load();
    world = std::make_unique<TestWorld>(
        [this](Scene& s) {
            Prefs::SetInt(keys::TotalCash, Price(3));
            BuildMenuScene(s);
        },
        [](Scene& s) { BuildGameplay(s); });
    world->Step();
    cars = world->scene().FindObjectOfType<CarSelectionControler>();
    Click("MenuCanvas/MenuPanel/PlayBtn");
    Direct(3);
    BuyPress();
    SelectPress();
    EXPECT_EQ(Prefs::GetInt(keys::TotalCash), 0);

    Play(5, 3);
    ASSERT_TRUE(Placed());
    EXPECT_EQ(Placed()->name, data.monsters[3].name);
    EXPECT_EQ(Sky(), "Day");  // the level's own sky, set after the mission's

    Play(25, 3);
    EXPECT_EQ(Placed()->name, data.monsters[3].name);
    EXPECT_EQ(Sky(), "MissionStorm");
}

}  // namespace
}  // namespace sq::test
