// Breaking a mesh: the pieces fill the mesh's volume, the cut is made once per mesh, the chunks go by their
// deadline, they meet the still world but nothing that moves or any trigger, and a thing breaks only once.
#include <gtest/gtest.h>

#include <map>

#include "platform/core/Primitives.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/effects/Breakable.h"
#include "platform/effects/Debris.h"
#include "platform/effects/MeshPieces.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

// Checks the cutting of meshes on its own, then the breaking of whole objects in a small world
// stepped by hand. The cutting tests look at volume, bounds and reuse without any scene. Most
// breaking tests share a bus of two meshes over flat ground, call Break directly and then find the
// chunks through their Debris component; the last one leaves the breaking to a physics contact.
// Piece volumes are in the mesh's own space, so this helper multiplies their sum by the scale,
// unsigned so that a mirrored scale cannot make it negative.
float DrawnVolume(const std::vector<MeshPiece>& pieces, Vec3 scale) {
    float sum = 0;
    for (const MeshPiece& p : pieces) sum += p.volume();
    return sum * std::abs(scale.x * scale.y * scale.z);
}

TEST(MeshPieces, ThePiecesVolumeSumsToTheMeshs) {
    struct Case {
        const char* name;
        MeshData mesh;
        Vec3 scale;
        float pieceSize;
        float tolerance;  // share of the mesh's volume
    };
    // Boxes must match almost exactly, while the curved meshes may be off by 8 percent. The thin
    // panel holds 2 * 0.05 * 1 = 0.1, so its pieces may differ by only 0.00001.
    const Case cases[] = {
        {"cube", Primitives::Box(), {1, 1, 1}, 0.5f, 1e-4f},
        {"bus body", Primitives::Box(), {2.4f, 2.3f, 10}, 0.7f, 1e-4f},
        {"thin panel", Primitives::Box({2, 0.05f, 1}), {1, 1, 1}, 0.5f, 1e-4f},
        {"tyre", Primitives::Cylinder(0.5f, 0.3f, 24), {1, 1, 1}, 0.4f, 0.08f},
        {"ball", Primitives::Sphere(0.5f, 24, 16), {1, 1, 1}, 0.35f, 0.08f},
        {"capsule", Primitives::Capsule(0.3f, 2.f, 16, 4), {1, 1, 1}, 0.4f, 0.08f},
    };
    for (const Case& c : cases) {
        std::vector<MeshPiece> pieces = MeshPieces::Cut(c.mesh, c.scale, c.pieceSize);
        const float whole = MeshPieces::Volume(c.mesh) * c.scale.x * c.scale.y * c.scale.z;
        EXPECT_GE(pieces.size(), 2u) << c.name;
        EXPECT_LE(pieces.size(), 512u) << c.name;
        EXPECT_NEAR(DrawnVolume(pieces, c.scale), whole, whole * c.tolerance) << c.name;
        for (const MeshPiece& p : pieces) {
            // Centres and sizes are in the mesh's unscaled space, so they are held against the
            // mesh's own bounds; the 1e-4 leaves room for float rounding.
            Bounds b = c.mesh.bounds();
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(p.center - p.size * 0.5f, b.min - 1e-4f))) << c.name;
            EXPECT_TRUE(glm::all(glm::lessThanEqual(p.center + p.size * 0.5f, b.max + 1e-4f))) << c.name;
        }
    }
}

TEST(MeshPieces, AMeshIsCutOnceForEachSizeItIsDrawnAt) {
    auto mesh = Mesh::Make(Primitives::Box(), "Cube");
    const auto& first = MeshPieces::Of(mesh, {2, 1, 1}, 0.5f);
    // Comparing addresses shows that the very same stored cut comes back, not an equal one made
    // anew. Another scale must get a cut of its own, even for the same mesh and piece size.
    EXPECT_EQ(&MeshPieces::Of(mesh, {2, 1, 1}, 0.5f), &first);
    EXPECT_NE(&MeshPieces::Of(mesh, {1, 1, 4}, 0.5f), &first);
}

// Records what touches it.
class Touched : public Behaviour {
public:
    int touches = 0;
    void OnTriggerEnter(Collider&) override { ++touches; }
    // Staying counts too, so an overlap that began before a test clears the counter still shows up
    // in later frames.
    void OnTriggerStay(Collider&) override { ++touches; }
    void OnCollisionEnter(Collision&) override { ++touches; }
};

struct BreakWorld {
    test::TestWorld w;
    GameObject* thing = nullptr;
    Breakable* breakable = nullptr;

    BreakWorld() {
        GameObject& ground = w.Create("Ground");
        // The box is 1 high, so its top lies at y = 0 and heights in these tests read as heights
        // above the ground.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().size = {40, 1, 40};
        thing = &w.Create("Bus");
        thing->transform().SetPosition({0, 1.5f, 0});
        GameObject& body = w.Create("Body", &thing->transform());
        body.transform().SetLocalScale({2.4f, 2.3f, 10});
        body.AddComponent<MeshRenderer>(Mesh::Make(Primitives::Box(), "Box"), std::make_shared<Material>());
        GameObject& tyre = w.Create("Tyre", &thing->transform());
        tyre.transform().SetLocalPosition({1.2f, -1, 3});
        tyre.AddComponent<MeshRenderer>(Mesh::Make(Primitives::Cylinder(0.5f, 0.3f)),
                                        std::make_shared<Material>());
        // The parent has no mesh of its own: what breaks is drawn by the two children. The bus has
        // no collider either, so these tests break it by calling Break.
        breakable = &thing->AddComponent<Breakable>();
    }

    // Searches the scene afresh on each call, so an empty result shows that the chunks are gone.
    // Pointers from an earlier call must not be used past the deadline.
    std::vector<GameObject*> Chunks() {
        std::vector<GameObject*> out;
        for (Debris* d : w.scene().FindObjectsOfType<Debris>()) out.push_back(&d->gameObject());
        return out;
    }
};

TEST(Breakable, EveryChunkIsGoneByItsDeadlineAndLiesOnTheGroundTillThen) {
    BreakWorld b;
    b.w.Step();
    ASSERT_TRUE(b.breakable->Break({0, 0, 3}));
    EXPECT_FALSE(b.thing->activeSelf());
    std::vector<GameObject*> chunks = b.Chunks();
    ASSERT_EQ(static_cast<int>(chunks.size()), b.breakable->chunkCount());
    ASSERT_GE(chunks.size(), 6u);
    const float deadline = chunks.front()->GetComponent<Debris>()->deadline();
    // No frame passes between Break and this line, so Time::time() is still the moment of
    // breaking.
    EXPECT_FLOAT_EQ(deadline, Time::time() + b.breakable->lifetime + b.breakable->sinkSeconds);
    float fastest = 0;
    // The break came one frame into the world's clock, so stopping just short of lifetime on that
    // clock is also before lifetime has passed since the break, and the pointers in chunks are
    // still good.
    while (Time::time() + test::TestWorld::kFrame < b.breakable->lifetime) {
        b.w.Step();
        for (GameObject* c : chunks) fastest = std::max(fastest, c->GetComponent<Debris>()->velocity.z);
        // A chunk may sink a little into the ground as it lands, never through it.
        for (GameObject* c : chunks) ASSERT_GT(c->transform().position().y, -0.25f) << "on the ground";
    }
    EXPECT_GT(fastest, 2.f) << "the chunks carry the bus's velocity";
    EXPECT_EQ(b.Chunks().size(), chunks.size()) << "all still lying";
    int resting = 0;
    for (GameObject* c : chunks) resting += c->GetComponent<Debris>()->resting();
    EXPECT_GT(resting, static_cast<int>(chunks.size()) / 2) << "most have come to rest on the ground";
    // One frame more than the time left, so that the clock is past the deadline when the chunks
    // are looked for.
    b.w.StepSeconds(deadline - Time::time() + test::TestWorld::kFrame);
    EXPECT_TRUE(b.Chunks().empty());
}

TEST(Breakable, ChunksNeverTouchWhatMovesOrATrigger) {
    BreakWorld b;
    // A fighter standing in the bus's way: its body, a limb's hit volume moved by its animation, and a car.
    GameObject& fighter = b.w.Create("Fighter");
    // The bus body reaches from z = -5 to 5 and breaks with a velocity towards +z, which puts the
    // fighter in the path of the pieces.
    fighter.transform().SetPosition({0, 1, 6});
    fighter.AddComponent<CharacterController>();
    Touched& body = fighter.AddComponent<Touched>();
    GameObject& fist = b.w.Create("Fist");
    fist.transform().SetPosition({1, 1.2f, 2});
    BoxCollider& hit = fist.AddComponent<BoxCollider>();
    hit.size = {2, 2, 2};
    hit.isTrigger = true;
    Touched& fistTouched = fist.AddComponent<Touched>();
    GameObject& car = b.w.Create("Car");
    // The car spans x from -2.9 to -1.1 and the bus body starts at -1.2, so the two overlap by 0.1
    // and pieces appear right at the car.
    car.transform().SetPosition({-2, 0.6f, 0});
    car.AddComponent<BoxCollider>().size = {1.8f, 1.2f, 4};
    car.AddComponent<Rigidbody>();
    Touched& carTouched = car.AddComponent<Touched>();
    b.w.Step(5);
    const Vec3 carAt = car.transform().position();
    // Contacts while the world settles, such as the car meeting the ground, count as touches as
    // well; clearing here leaves only what happens after the break.
    body.touches = fistTouched.touches = carTouched.touches = 0;

    ASSERT_TRUE(b.breakable->Break({0, 0, 4}));
    for (int frame = 0; frame < 120; ++frame) {
        fist.transform().SetPosition({1, 1.2f, 2 + 0.02f * static_cast<float>(frame)});  // swinging
        b.w.Step();
    }
    EXPECT_EQ(body.touches, 0);
    EXPECT_EQ(fistTouched.touches, 0);
    EXPECT_EQ(carTouched.touches, 0);
    EXPECT_LT(glm::length(car.transform().position() - carAt), 0.01f) << "nothing pushed the car";
    RaycastHit ray;
    // The ray starts at y = 10 and ends at 0.1, just above the ground's top, so the ground cannot
    // be what it hits. The car and the fist are both clear of x = 0, z = 0.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 9.9f, ray)) << "no query finds a chunk";
}

TEST(Breakable, ACapThinsThePiecesOfEveryMeshAlike) {
    BreakWorld b;
    b.breakable->maxChunks = 10;
    b.w.Step();
    ASSERT_TRUE(b.breakable->Break());
    // Each mesh was given a material of its own, so the material tells which mesh a chunk came
    // from. Taking just the first 10 pieces could leave one mesh out.
    std::map<const Material*, int> byMaterial;
    for (GameObject* c : b.Chunks()) ++byMaterial[c->GetComponent<MeshRenderer>()->material().get()];
    EXPECT_EQ(b.Chunks().size(), 10u);
    EXPECT_EQ(byMaterial.size(), 2u) << "the body's and the tyre's pieces both fly";
}

TEST(Breakable, BreaksOnceAndOnlyWhenHitHardEnough) {
    BreakWorld b;
    b.w.Step();
    EXPECT_TRUE(b.breakable->Break());
    const size_t chunks = b.Chunks().size();
    EXPECT_FALSE(b.breakable->Break()) << "broken already";
    // Breaking switched the object off, which alone could explain a refusal; switching it on again
    // shows that the broken state itself is remembered.
    b.thing->SetActive(true);
    EXPECT_FALSE(b.breakable->Break()) << "broken already, even shown again";
    EXPECT_EQ(b.Chunks().size(), chunks);

    // A refused break must leave no mark: the hidden object still counts as unbroken afterwards.
    BreakWorld hidden;
    hidden.thing->SetActive(false);
    EXPECT_FALSE(hidden.breakable->Break()) << "not in the scene";
    EXPECT_FALSE(hidden.breakable->broken());
}

// A bench on the pavement: a car thrown into it fast breaks it, one that rolls into it does not.
TEST(Breakable, ABodyStrikingItFastEnoughBreaksIt) {
    struct Case {
        float speed;
        bool breaks;
    };
    // The threshold of 6 lies between the two speeds. The car's front starts at z = -2 and the
    // bench's near face is at -0.3, a gap of 1.7 m that takes about 0.19 s at 9 m/s, well within
    // the 1.5 s run.
    for (const Case c : {Case{9, true}, Case{2, false}}) {
        test::TestWorld w;
        GameObject& ground = w.Create("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().size = {40, 1, 40};
        GameObject& bench = w.Create("Bench");
        bench.transform().SetPosition({0, 0.5f, 0});
        bench.AddComponent<BoxCollider>().size = {2, 1, 0.6f};
        bench.AddComponent<MeshRenderer>(Mesh::Make(Primitives::Box(), "Box"), std::make_shared<Material>());
        Breakable& breakable = bench.AddComponent<Breakable>();
        breakable.breakSpeed = 6;
        GameObject& car = w.Create("Car");
        car.transform().SetPosition({0, 0.6f, -3});
        car.AddComponent<BoxCollider>().size = {1.8f, 1, 2};
        car.AddComponent<Rigidbody>().SetVelocity({0, 0, c.speed});
        w.StepSeconds(1.5);
        EXPECT_EQ(breakable.broken(), c.breaks) << c.speed << " m/s";
    }
}

}  // namespace
}  // namespace sq
