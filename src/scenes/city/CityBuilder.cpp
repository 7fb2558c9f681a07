/*
 * Builds the district in a scene and records in CityParts the objects that later code needs.
 * Layout and props say where things stand, the kit supplies meshes and materials, and each helper
 * adds the drawing, the collision and the navmesh source that its piece requires. The road surface
 * is y = 0, and whatever stands on a block starts at kerb height. The order in BuildCity matters:
 * ground, buildings and edge are merged into static batches before furniture and fountain join the
 * city, and the explosion's sound exists before the cars that refer to it.
 */
#include "scenes/city/CityBuilder.h"

#include <cmath>
#include <string>

#include "combat/FollowCamera.h"
#include "combat/HitFeel.h"
#include "gameplay/CityLighting.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/StaticBatching.h"
#include "scenes/city/CarBuilder.h"
#include "scenes/city/CityKit.h"
#include "scenes/city/CityLayout.h"
#include "scenes/city/CityProps.h"
#include "scenes/city/Solid.h"
#include "scenes/content/GameSounds.h"
#include "scenes/fighters/FighterParts.h"
#include "scenes/level/ParticlePresets.h"

namespace sq {

namespace {

using Shape = FighterParts::Shape;

// Read from the layout at each call, so pavements and the things standing on them keep the same
// level when the layout's kerb changes.
float Kerb() {
    return CityLayout::Get().kerbHeight();
}
constexpr float kSlabDepth = 0.5f;   // how far ground slabs reach below the road surface
constexpr float kShopHeight = 3.6f;  // the ground floor's shop band
constexpr float kWallHeight = 40.f;  // the invisible boundary
constexpr float kOutskirts = 400.f;  // the ground beyond the district, seen to the horizon
// Metres covered by one copy of the picture: a wall 8 bays wide shows it twice, whatever the
// building's size, so windows keep their scale.
constexpr Vec2 kFacadeRepeat{4 * CityKit::kBay, 4 * CityKit::kFloor};  // the picture's 4 x 4 windows

// The geometry as the navmesh and the mesh colliders read it, without a copy.
std::shared_ptr<const MeshData> DataOf(const std::shared_ptr<Mesh>& mesh) {
    // The returned pointer shares ownership of the mesh but points at the data inside it. A
    // navmesh source can therefore hold geometry whose mesh has no other owner, as the boundary
    // walls and obstacles do. The mesh must not be null.
    return {mesh, &mesh->data()};
}

// The position is in world space even under a parent. Parts meant to sit relative to a building
// are placed at zero first and then given a local position.
GameObject& Place(Scene& scene, Transform& parent, const std::string& name, Vec3 position, float yaw = 0) {
    GameObject& o = scene.CreateGameObject(name, &parent);
    o.transform().SetPosition(position);
    if (yaw != 0) o.transform().SetEulerAngles({0, yaw, 0});
    return o;
}

// Mesh and material are shared, not copied, so many objects can draw with one material and a
// change to it shows on each of them. Callers that use the mesh again afterwards keep their own
// pointer.
MeshRenderer& Draw(GameObject& o, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                   bool castShadows = true) {
    auto& r = o.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    r.castShadows = castShadows;
    return r;
}

// A volume the follow camera keeps out of (a tree's crown, a lamp's head), which nothing else meets.
void ViewBlocker(Scene& scene, GameObject& o, Vec3 size, Vec3 center) {
    // A child of its own, because a layer belongs to a whole object: the prop's solid collider
    // must stay on its normal layer.
    GameObject& block = scene.CreateGameObject("ViewBlocker", &o.transform());
    block.layer = FollowCamera::kViewBlockerLayer;
    BoxCollider& box = Solid(block, size, center);
    box.isTrigger = true;
}

// Small street furniture: its shadows cost a pass over the sun's map and are hardly seen.
void CastNoShadows(GameObject& o) {
    // Reaches just the renderers that exist at the time of the call, inactive ones included, so it
    // has to come after a prop's parts are added.
    for (MeshRenderer* r : o.GetComponentsInChildren<MeshRenderer>(true)) r->castShadows = false;
}

// Keeps agents out of a prop's footprint; tall enough that the navmesh never takes its top for ground.
void Obstacle(GameObject& o, Vec2 footprint) {
    // The box is centred on the prop's origin, so it rises 1 m above the pavement and reaches 1 m
    // into the slab. It is never drawn.
    o.AddComponent<NavMeshSource>(DataOf(CityKit::TiledBox({footprint.x, 2.f, footprint.y}, {1, 1})),
                                  NavArea::NotWalkable);
}

// Road pieces between the junctions, and the junctions themselves; the surface is at y = 0.
void Streets(Scene& scene, Transform& city) {
    const CityLayout& layout = CityLayout::Get();
    const CityKit& kit = CityKit::Get();
    const float roadWidth = 2 * layout.roadHalfWidth();
    GameObject& group = Place(scene, city, "Streets", {0, 0, 0});
    // Lays one flat piece: size.x runs across the road and size.y along it, before the yaw is
    // applied. Roads in the other direction are the same piece turned by 90 degrees, so their
    // picture turns with them.
    auto piece = [&](const char* name, Vec3 at, float yaw, Vec2 size,
                     const std::shared_ptr<Material>& material) {
        GameObject& o = Place(scene, group.transform(), name, at, yaw);
        // One copy of the picture is as long as the road is wide: on a 10 m road, a 40 m stretch
        // repeats it 4 times and a junction shows it once.
        auto mesh = CityKit::TiledPlane(size, {roadWidth, roadWidth});
        Draw(o, mesh, material, false);
        // A slab 1 m thick with its centre at -0.5, so its top is the road surface; the thickness
        // makes it harder for fast bodies to fall through than a thin sheet would.
        Solid(o, {size.x, 1, size.y}, {0, -0.5f, 0});
        o.AddComponent<NavMeshSource>(DataOf(mesh), NavArea::Road);
    };
    const std::vector<float>& streets = layout.streets();
    // The same coordinates serve for both directions, giving a square grid: 3 streets with 4 spans
    // make 24 road pieces and 9 junctions.
    for (float s : streets) {
        for (auto [a, b] : layout.spans()) {
            const float mid = (a + b) / 2, length = b - a;
            piece("Road", {s, 0, mid}, 0, {roadWidth, length}, kit.road);
            piece("Road", {mid, 0, s}, 90, {roadWidth, length}, kit.road);
        }
        for (float t : streets) {
            piece("Junction", {s, 0, t}, 0, {roadWidth, roadWidth}, kit.junction);
            // A crossing on each way into the junction, just short of it.
            const float reach = layout.roadHalfWidth() + 2.f;
            for (float side : {-1.f, 1.f}) {
                // Lifted 1 cm so the stripes do not flicker against the road in the same plane.
                // Crossings are drawn only; the road below carries collision and navmesh.
                Draw(Place(scene, group.transform(), "Crossing", {s, 0.01f, t + side * reach}), kit.zebra,
                     kit.markings, false);
                Draw(Place(scene, group.transform(), "Crossing", {s + side * reach, 0.01f, t}, 90), kit.zebra,
                     kit.markings, false);
            }
        }
    }
}

// Each block is one slab raised by the kerb: its rim is the pavement, its middle the buildings' lots.
void Blocks(Scene& scene, Transform& city) {
    const CityLayout& layout = CityLayout::Get();
    const CityKit& kit = CityKit::Get();
    GameObject& group = Place(scene, city, "Blocks", {0, 0, 0});
    // With a kerb of 0.15 m the slab is 0.65 m high and its centre lies at 0.15 - 0.325 = -0.175.
    // Its top is then at 0.15 and its bottom at -0.5, so no gap opens beside the road.
    const float height = Kerb() + kSlabDepth;
    for (const Rect& block : layout.blocks()) {
        // The plaza is recognised by its corner with an exact comparison, so the layout must give
        // both rectangles the very same numbers.
        const bool plaza = block.minX == layout.plaza().minX && block.minZ == layout.plaza().minZ;
        GameObject& o =
            Place(scene, group.transform(), plaza ? "Plaza" : "Block", block.center(Kerb() - height / 2));
        const Vec3 size{block.width(), height, block.depth()};
        auto mesh = CityKit::TiledBox(size, plaza ? Vec2(6, 6) : Vec2(8, 8));
        Draw(o, mesh, plaza ? kit.plaza : kit.pavement, false);
        Solid(o, size);
        // The whole top counts as walkable here; buildings and obstacles take their footprints out
        // of it with sources of their own.
        o.AddComponent<NavMeshSource>(DataOf(mesh), NavArea::Walk);
    }
}

// Something on a roof, so the skyline is not a row of bare boxes.
void RoofDetail(Scene& scene, GameObject& building, const Building& b, int index) {
    const CityKit& kit = CityKit::Get();
    // Local height from the building's centre: half the height is the roof plane, and 0.3 m more
    // sets the details above it.
    const float top = b.height / 2 + 0.3f;
    // Details near a corner stay 2.5 m in from both walls, which needs a footprint more than 5 m
    // wide and deep.
    const float dx = b.footprint.width() / 2 - 2.5f, dz = b.footprint.depth() / 2 - 2.5f;
    // The running number picks the detail, so consecutive buildings differ: 0 gets a tank, 1 a
    // stair house, 2 a pair of air units, 3 a tank again.
    switch (index % 3) {
        case 0: {
            GameObject& tank = Place(scene, building.transform(), "WaterTank", {0, 0, 0});
            tank.transform().SetLocalPosition({dx, top, -dz});
            Draw(tank, kit.tank, kit.waterTank);
            break;
        }
        case 1:
            FighterParts::Add(&building, "StairHouse", Shape::Box, kit.roof, {-dx + 1, top + 1.2f, dz - 1},
                              {3, 2.4f, 3});
            break;
        default:
            for (float x : {-1.5f, 1.5f})
                FighterParts::Add(&building, "AirUnit", Shape::Box, kit.lampPole, {x, top + 0.5f, 0},
                                  {1.6f, 1, 1.2f});
    }
}

// A building's origin is the middle of its box, so local -height / 2 is the pavement and +height /
// 2 the roof; the shop band and the roof are placed from these.
void Buildings(Scene& scene, Transform& city) {
    const CityKit& kit = CityKit::Get();
    GameObject& group = Place(scene, city, "Buildings", {0, 0, 0});
    int index = 0;
    for (const Building& b : CityLayout::Get().buildings()) {
        const Vec2 foot{b.footprint.width(), b.footprint.depth()};
        // Wraps the layout's style into the kit's range, because it indexes both the facades and
        // the shopfronts.
        const size_t style = static_cast<size_t>(b.style) % CityKit::kStyles;
        GameObject& o =
            Place(scene, group.transform(), "Building", b.footprint.center(Kerb() + b.height / 2));
        auto mesh = CityKit::TiledBox({foot.x, b.height, foot.y}, kFacadeRepeat);
        Draw(o, mesh, kit.facades[style]);
        // The collider stands 0.1 m out from each wall, just beyond the shop band, which stands
        // out 0.08 m. Bodies and the camera thus meet the collider before the shop's surface.
        Solid(o, {foot.x + 0.2f, b.height, foot.y + 0.2f});
        o.AddComponent<NavMeshSource>(DataOf(mesh), NavArea::NotWalkable);
        GameObject& shop = Place(scene, o.transform(), "Shopfront", {0, 0, 0});
        // For a 12 m building this is (3.6 - 12) / 2 = -4.2; the band then spans -6 to -2.4, the
        // lowest 3.6 m.
        shop.transform().SetLocalPosition({0, (kShopHeight - b.height) / 2, 0});
        // The shop picture has two rows of windows; the band shows the first.
        Draw(shop, CityKit::TiledBox({foot.x + 0.16f, kShopHeight, foot.y + 0.16f}, {18, 2 * kShopHeight}),
             kit.shopfronts[style]);
        GameObject& roof = Place(scene, o.transform(), "Roof", {0, 0, 0});
        roof.transform().SetLocalPosition({0, b.height / 2, 0});
        Draw(roof, CityKit::Roof(foot), kit.roof);
        RoofDetail(scene, o, b, index++);
    }
}

// Tall invisible walls at the district's rim, and beyond them the ground and the skyline of the rest of town.
void Edge(Scene& scene, Transform& city) {
    const CityKit& kit = CityKit::Get();
    const float e = CityLayout::Get().halfExtent();
    GameObject& group = Place(scene, city, "Edge", {0, 0, 0});
    // Sides 0 and 1 are the walls at -x and +x, sides 2 and 3 those at -z and +z.
    for (int side = 0; side < 4; ++side) {
        const float sign = side % 2 ? 1.f : -1.f;
        const bool alongZ = side < 2;
        // The walls are 2 m thick and centred 1 m outside the rim, so their inner faces lie
        // exactly on it. The extra 4 m of length closes the corners: with e = 100 a wall runs from
        // -102 to 102, the outer face of its neighbours.
        const Vec3 size = alongZ ? Vec3(2, kWallHeight, 2 * e + 4) : Vec3(2 * e + 4, kWallHeight, 2);
        const Vec3 at =
            alongZ ? Vec3(sign * (e + 1), kWallHeight / 2, 0) : Vec3(0, kWallHeight / 2, sign * (e + 1));
        GameObject& wall = Place(scene, group.transform(), "Boundary", at);
        Solid(wall, size);
        wall.AddComponent<NavMeshSource>(DataOf(CityKit::TiledBox(size, {1, 1})), NavArea::NotWalkable);
    }
    // Kept 0.1 m below the roads, so the huge plane stays hidden under the district and does not
    // flicker against them. It has no navmesh source, so it offers agents no ground outside the
    // walls.
    GameObject& ground = Place(scene, group.transform(), "Outskirts", {0, -0.1f, 0});
    Draw(ground, CityKit::TiledPlane({kOutskirts, kOutskirts}, {kOutskirts, kOutskirts}), kit.outskirts,
         false);
    Solid(ground, {kOutskirts, 1, kOutskirts}, {0, -0.5f, 0});

    // A ring of blocks just past the walls; only seen, so no colliders and no shadows.
    int n = 0;
    for (int side = 0; side < 4; ++side) {
        // Blocks 14 m wide every 16 m leave 2 m gaps. With e = 100, t runs from -108 in 14 steps.
        // The count n carries on from side to side, so the sides do not repeat one another.
        for (float t = -e - 8; t <= e + 8; t += 16.f, ++n) {
            // Gives an uneven skyline that is the same on each run: n = 0, 1, 2, 3 give 12, 33, 24
            // and 15 m. Since 7 and 10 share no factor, ten blocks in a row take ten different
            // heights, from 12 to 39 m.
            const float depth = 14.f, height = 12.f + 3.f * static_cast<float>((n * 7) % 10);
            // The near face stands 4, 5 or 6 m beyond the rim, clear of the wall's outer face at 2
            // m.
            const float out = e + 4 + depth / 2 + static_cast<float>(n % 3);
            const Vec3 c = side == 0   ? Vec3(t, 0, out)
                           : side == 1 ? Vec3(t, 0, -out)
                           : side == 2 ? Vec3(out, 0, t)
                                       : Vec3(-out, 0, t);
            GameObject& o = Place(scene, group.transform(), "FarBuilding", c + Vec3(0, height / 2, 0));
            Draw(o, CityKit::TiledBox({14, height, depth}, kFacadeRepeat),
                 kit.facades[static_cast<size_t>(n % CityKit::kStyles)], false);
        }
    }
}

// The arm reaches out along the lamp's local +z, so the yaw decides which way the head hangs. The
// origin is at the pole's foot, on the pavement.
void Lamp(Scene& scene, Transform& parent, const PropPlace& p) {
    const CityKit& kit = CityKit::Get();
    GameObject& lamp = Place(scene, parent, "Lamp", {p.x, Kerb(), p.z}, p.yaw);
    FighterParts::Add(&lamp, "Pole", Shape::Cylinder, kit.lampPole, {0, 2.5f, 0}, {0.16f, 5, 0.16f});
    FighterParts::Add(&lamp, "Arm", Shape::Box, kit.lampPole, {0, 4.95f, 0.6f}, {0.08f, 0.08f, 1.3f});
    FighterParts::Add(&lamp, "Head", Shape::Box, kit.lampHead, {0, 4.86f, 1.2f}, {0.3f, 0.14f, 0.55f});
    Solid(lamp, {0.3f, 5, 0.3f}, {0, 2.5f, 0});
    ViewBlocker(scene, lamp, {0.5f, 0.4f, 1.6f}, {0, 4.9f, 0.65f});
    CastNoShadows(lamp);
    // Called last, when the lamp has its parts, colliders and shadow settings; the bench and the
    // planter keep the same order.
    HitFeel::MakeFurnitureBreakable(lamp);
}

// The index varies the trees without random numbers: tree 6 is turned by 402 % 360 = 42 degrees,
// and even trees get the lighter lower crown. Unlike the other furniture, trees keep their shadows
// and are not made breakable.
void Tree(Scene& scene, Transform& parent, const PropPlace& p, int index) {
    const CityKit& kit = CityKit::Get();
    GameObject& tree =
        Place(scene, parent, "Tree", {p.x, Kerb(), p.z}, static_cast<float>((index * 67) % 360));
    FighterParts::Add(&tree, "Pit", Shape::Box, kit.soil, {0, 0.02f, 0}, {1.2f, 0.04f, 1.2f});
    FighterParts::Add(&tree, "Trunk", Shape::Cylinder, kit.trunk, {0, 1.4f, 0}, {0.3f, 2.8f, 0.3f});
    FighterParts::Add(&tree, "Crown", Shape::Sphere, index % 2 ? kit.leaves : kit.leavesLight, {0, 3.7f, 0},
                      {2.8f, 2.4f, 2.8f});
    FighterParts::Add(&tree, "Crown", Shape::Sphere, kit.leaves, {0.5f, 4.6f, -0.3f}, {1.8f, 1.6f, 1.8f});
    // Just the trunk is solid, so bodies can pass under the crown. The view blocker covers the
    // crown from 2.5 m upwards and holds back the camera alone.
    Solid(tree, {0.4f, 2.8f, 0.4f}, {0, 1.4f, 0});
    ViewBlocker(scene, tree, {3.2f, 3.4f, 3.2f}, {0.2f, 4.2f, -0.1f});
}

void Bench(Scene& scene, Transform& parent, const PropPlace& p) {
    const CityKit& kit = CityKit::Get();
    GameObject& bench = Place(scene, parent, "Bench", {p.x, Kerb(), p.z}, p.yaw);
    FighterParts::Add(&bench, "Seat", Shape::Box, kit.wood, {0, 0.45f, 0.02f}, {1.8f, 0.08f, 0.46f});
    FighterParts::Add(&bench, "Back", Shape::Box, kit.wood, {0, 0.78f, -0.22f}, {1.8f, 0.36f, 0.06f});
    for (float x : {-0.75f, 0.75f})
        FighterParts::Add(&bench, "Leg", Shape::Box, kit.ironwork, {x, 0.4f, -0.05f}, {0.08f, 0.8f, 0.5f});
    // One box for the whole bench: it reaches from the legs' back edge at -0.30 to just past the
    // seat's front, and up to 0.96 m, the top of the backrest.
    Solid(bench, {1.8f, 0.96f, 0.56f}, {0, 0.48f, -0.02f});
    Obstacle(bench, {1.8f, 0.56f});
    CastNoShadows(bench);
    HitFeel::MakeFurnitureBreakable(bench);
}

void Planter(Scene& scene, Transform& parent, const PropPlace& p) {
    const CityKit& kit = CityKit::Get();
    GameObject& planter = Place(scene, parent, "Planter", {p.x, Kerb(), p.z}, p.yaw);
    FighterParts::Add(&planter, "Box", Shape::Box, kit.planter, {0, 0.3f, 0}, {1.5f, 0.6f, 1.5f});
    FighterParts::Add(&planter, "Shrub", Shape::Sphere, kit.leavesLight, {0, 0.9f, 0}, {1.3f, 1.f, 1.3f});
    // The collider ends at the box's rim, 0.6 m up; the shrub above it is soft.
    Solid(planter, {1.5f, 0.6f, 1.5f}, {0, 0.3f, 0});
    Obstacle(planter, {1.5f, 1.5f});
    CastNoShadows(planter);
    HitFeel::MakeFurnitureBreakable(planter);
}

void Furniture(Scene& scene, Transform& city) {
    const CityProps& props = CityProps::Get();
    GameObject& group = Place(scene, city, "Furniture", {0, 0, 0});
    for (const PropPlace& p : props.lamps) Lamp(scene, group.transform(), p);
    int n = 0;
    for (const PropPlace& p : props.trees) Tree(scene, group.transform(), p, n++);
    for (const PropPlace& p : props.benches) Bench(scene, group.transform(), p);
    for (const PropPlace& p : props.planters) Planter(scene, group.transform(), p);
    // The furniture stands still: the trees' shadows go into the sun's kept map of the city, drawn once.
    for (MeshRenderer* r : group.GetComponentsInChildren<MeshRenderer>(true)) r->isStatic = true;
}

// The basin at the plaza's heart, and the three victory fountains round it.
void Fountain(Scene& scene, Transform& city, CityParts& parts) {
    const CityKit& kit = CityKit::Get();
    const CityProps& props = CityProps::Get();
    const float r = props.fountainRadius;
    // The layout of the props is flat, so the y of this 2D point is the world's z.
    GameObject& fountain = Place(scene, city, "Fountain", {props.fountain.x, Kerb(), props.fountain.y});
    GameObject& basin =
        FighterParts::Add(&fountain, "Basin", Shape::Cylinder, kit.stone, {0, 0.3f, 0}, {2 * r, 0.6f, 2 * r});
    // Collider and navmesh read the mesh the basin is drawn with, so both follow its round
    // outline; a box would block the corners around it.
    const auto basinData = DataOf(basin.GetComponent<MeshRenderer>()->mesh);
    basin.AddComponent<MeshCollider>().sharedMesh = basinData;
    basin.AddComponent<NavMeshSource>(basinData, NavArea::NotWalkable);
    // The water's top is at 0.61 m, 1 cm above the stone cylinder; any lower and the solid basin
    // would hide it. Its edge stays 0.25 m inside the basin's, which leaves a stone rim.
    FighterParts::Add(&fountain, "Pool", Shape::Cylinder, kit.water, {0, 0.58f, 0},
                      {2 * r - 0.5f, 0.06f, 2 * r - 0.5f});
    FighterParts::Add(&fountain, "Column", Shape::Cylinder, kit.stone, {0, 0.9f, 0}, {0.5f, 1.8f, 0.5f});
    FighterParts::Add(&fountain, "Bowl", Shape::Cylinder, kit.stone, {0, 1.7f, 0}, {1.8f, 0.2f, 1.8f});
    GameObject& spout =
        Place(scene, fountain.transform(), "Spout", fountain.transform().position() + Vec3(0, 1.9f, 0));
    ParticlePresets::Apply("FountainWater", spout.AddComponent<ParticleSystem>());

    for (int i = 0; i < 3; ++i) {
        // The angles are 90, 210 and 330 degrees, so the first burst lies straight along +z. With
        // a radius of 4 m each stands 5.6 m from the centre, outside the basin.
        const float a = (90.f + 120.f * static_cast<float>(i)) * math::kDeg2Rad;
        const Vec3 at = fountain.transform().position() + Vec3(std::cos(a), 0, std::sin(a)) * (r + 1.6f);
        GameObject& burst =
            Place(scene, city, "VictoryFountain" + std::to_string(i + 1), {at.x, Kerb() + 0.2f, at.z});
        auto& sparks = burst.AddComponent<ParticleSystem>();
        // Names and presets count from 1, the array from 0; the presets must exist under these
        // three names.
        ParticlePresets::Apply("VictorySparks" + std::to_string(i + 1), sparks);
        parts.fountains[static_cast<size_t>(i)] = sparks;
    }
    parts.fountainCentre = fountain.transform().position();
}

// Parked cars and traffic hang under groups of their own at the top of the scene, not under the
// city, so the batching of the city's children cannot reach them.
void Cars(Scene& scene, CityParts& parts, const Ref<AudioSource>& explosion) {
    const CityProps& props = CityProps::Get();
    GameObject& parked = scene.CreateGameObject("ParkedCars");
    // The count runs on from the parked cars into the traffic: after 10 parked cars the first
    // moving one gets paint 10, which the car builder wraps into its palette.
    int paint = 0;
    for (const PropPlace& p : props.parkedCars)
        parts.parkedCars.emplace_back(CarBuilder::Parked(scene, parked.transform(), p, paint++, explosion));
    // Built before the traffic, because each traffic car is given a reference to it.
    GameObject& wreck = CarBuilder::WreckTemplate(scene);
    parts.wreckTemplate = wreck;
    GameObject& traffic = scene.CreateGameObject("Traffic");
    for (const TrafficStart& start : props.traffic) {
        // Each car has its own copy of the loop, since each starts at a different waypoint. The
        // route hangs under the group and not under the car; otherwise the waypoints would travel
        // along with it.
        GameObject& route =
            CarBuilder::Route(scene, traffic.transform(), props.trafficLoop, start.firstWaypoint);
        parts.trafficCars.emplace_back(
            CarBuilder::Traffic(scene, traffic.transform(), start, paint++, route.transform(), wreck));
    }
}

void Sky(Scene& scene, CityParts& parts) {
    parts.skySeries = LevelSkies();
    RenderSettings& rs = scene.Service<RenderSettings>();
    // The city starts under the first sky of the series, so the series must not be empty.
    rs.SetSky(parts.skySeries.front());
    rs.fog = true;
    GameObject& sun = scene.CreateGameObject("Sun");
    auto& light = sun.AddComponent<Light>();
    light.shadows = true;
    parts.sun = light;
    auto& lighting = sun.AddComponent<CityLighting>();
    lighting.sun = light;
    const CityKit& kit = CityKit::Get();
    // Hands over the kit's own materials, the ones the buildings and lamps draw with, so the
    // lighting can change the look of many objects without searching the scene for them.
    lighting.lit = {{kit.facades.begin(), kit.facades.end()},
                    {kit.shopfronts.begin(), kit.shopfronts.end()},
                    {kit.dayWindows.begin(), kit.dayWindows.end()},
                    {kit.nightWindows.begin(), kit.nightWindows.end()},
                    kit.lampHead};
}

}  // namespace

void BuildCity(Scene& scene, CityParts& parts) {
    GameObject& city = scene.CreateGameObject("City");
    parts.city = city;
    // Taken at pavement height, so something placed at this point stands on the plaza and not
    // inside its slab.
    parts.plazaCentre = CityLayout::Get().plaza().center(Kerb());
    Streets(scene, city.transform());
    Blocks(scene, city.transform());
    Buildings(scene, city.transform());
    Edge(scene, city.transform());
    // Pavements, buildings and the edge never move nor change their look: a few big meshes a square of the
    // district draw them. The roads stay apart (each level paints its own surface on them), and so does the
    // furniture, whose few shared meshes are drawn together already.
    for (Transform* group : city.transform().children())
        if (group->gameObject().name != "Streets") StaticBatching::Combine(group->gameObject());
    // Must stay after the batching, which merges each child of the city except the streets. Lamps,
    // benches and planters have to break one by one, so they need renderers of their own.
    Furniture(scene, city.transform());
    Fountain(scene, city.transform(), parts);
    // One source serves each parked car, so it is created once here and passed on by reference.
    GameObject& sound = Place(scene, city.transform(), "CarExplosion", {0, 0, 0});
    auto& explosion = sound.AddComponent<AudioSource>();
    explosion.clip = ClipLibrary::Get("CarExplosion");
    Cars(scene, parts, explosion);
    Sky(scene, parts);
}

// The order counts: the first entry is the sky the city is built with. Each call makes a new list.
std::vector<SkyMaterial> LevelSkies() {
    return {SkyMaterial::Day(), SkyMaterial::Dusk(), SkyMaterial::Night(), SkyMaterial::Overcast()};
}

}  // namespace sq
