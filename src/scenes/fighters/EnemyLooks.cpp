/*
 * Builds the bodies of the enemy kinds out of primitive shapes and holds the table that describes
 * each kind. A caller looks a kind up with Get, makes a rig from the entry's plan, then calls the
 * entry's dress function with that rig and a material in the entry's outfit colour. Each dress
 * function paints its other materials, has Person lay down the common body and hangs its own
 * pieces on the same joints.
 */
#include "scenes/fighters/EnemyLooks.h"

namespace sq {

namespace {

using S = FighterParts::Shape;
using Mat = std::shared_ptr<Material>;

using P = FighterParts;

// The four materials share a type and are filled by position, so swapping two still compiles and
// dresses the wrong part. Bulk comes last, so Thug can leave it out and get 1.
struct Clothes {
    Mat skin, shirt, pants, shoes;
    float bulk = 1.f;  // how broad the chest and the limbs are
};

// A person of the plan's proportions: torso, head, arms in sleeves, hands, legs, shoes.
void Person(const FighterFrame& f, const Clothes& c) {
    const auto& p = f.parts;
    const BodyPlan& b = f.plan;
    // Bulk deepens the chest without widening it: the depth is 0.3 * k, so 0.33 at 1.1 and 0.435
    // at 1.45, while the width follows shoulderX. The pieces laid on the chest sit at fixed
    // depths, so raising a kind's bulk can bury them.
    const float k = c.bulk;
    P::Add(p.body, "Chest", S::Box, c.shirt, {0, b.torso * 0.52f, 0},
           {b.shoulderX * 2.1f, b.torso * 0.82f, 0.3f * k});
    P::Add(p.hips, "Pelvis", S::Box, c.pants, {0, 0.02f, 0}, {b.hipX * 2 + 0.2f * k, 0.24f, 0.27f * k});
    P::Add(p.head, "Neck", S::Cylinder, c.skin, {0, 0.02f, 0}, {0.12f * k, 0.12f, 0.12f * k});
    P::Add(p.head, "Head", S::Sphere, c.skin, {0, 0.16f, 0.01f}, {0.25f, 0.28f, 0.27f});
    for (float x : {-0.05f, 0.05f})
        P::Add(p.head, "Eye", S::Sphere, P::Paint("EnemyEye", {0.05f, 0.05f, 0.05f}), {x, 0.19f, 0.125f},
               {0.04f, 0.04f, 0.02f});
    P::Limbs(f, S::Capsule, c.shirt, 0.14f * k, c.pants, 0.17f * k);
    for (GameObject* fist : {f.fistL, f.fistR}) P::Add(fist, "Hand", S::Sphere, c.skin, {}, Vec3(0.15f * k));
    for (GameObject* foot : {f.footL, f.footR})
        P::Add(foot, "Shoe", S::Box, c.shoes, {0, 0, 0.02f}, {0.15f * k, 0.1f, b.footLength});
}

void Thug(const FighterFrame& f, const Mat& hoodie) {
    Mat jeans = P::Paint("ThugJeans", {0.18f, 0.3f, 0.62f}),
        white = P::Paint("ThugSneakers", {0.95f, 0.95f, 0.95f});
    Person(f, {P::Paint("ThugSkin", {0.93f, 0.74f, 0.58f}), hoodie, jeans, white});
    const auto& p = f.parts;
    P::Add(p.body, "Hood", S::Sphere, hoodie, {0, f.plan.torso + 0.02f, -0.1f}, {0.36f, 0.2f, 0.22f});
    P::Add(p.head, "Cap", S::Sphere, hoodie, {0, 0.25f, -0.01f}, {0.27f, 0.14f, 0.28f});
    P::Add(p.head, "Peak", S::Box, hoodie, {0, 0.24f, -0.17f}, {0.2f, 0.03f, 0.14f});  // worn backwards
    P::Add(p.body, "Print", S::Box, white, {0, f.plan.torso * 0.55f, 0.16f}, {0.18f, 0.14f, 0.01f});
}

void Biker(const FighterFrame& f, const Mat& leather) {
    Mat grey = P::Paint("BikerJeans", {0.32f, 0.33f, 0.36f}),
        boots = P::Paint("BikerBoots", {0.2f, 0.12f, 0.06f});
    Mat helmet = P::Paint("BikerHelmet", {0.98f, 0.48f, 0.06f}),
        visor = P::Paint("BikerVisor", {0.1f, 0.1f, 0.14f});
    Person(f, {P::Paint("BikerSkin", {0.8f, 0.58f, 0.42f}), leather, grey, boots, 1.05f});
    const auto& p = f.parts;
    P::Add(p.head, "Helmet", S::Sphere, helmet, {0, 0.19f, 0}, {0.33f, 0.34f, 0.34f});
    P::Add(p.head, "Visor", S::Box, visor, {0, 0.19f, 0.15f}, {0.24f, 0.09f, 0.05f});
    // At bulk 1.05 the chest's front is at 0.1575 and the zip reaches 0.165, so a thin edge of it
    // stands out.
    P::Add(p.body, "Zip", S::Box, P::Paint("BikerChrome", {0.85f, 0.85f, 0.9f}),
           {0.04f, f.plan.torso * 0.5f, 0.16f}, {0.02f, f.plan.torso * 0.7f, 0.01f});
}

void RiotCop(const FighterFrame& f, const Mat& navy) {
    Mat black = P::Paint("CopBlack", {0.08f, 0.08f, 0.1f}),
        glass = P::Paint("CopVisor", {0.55f, 0.75f, 0.9f});
    Mat badge = P::Paint("CopBadge", {1.f, 0.85f, 0.2f}, 0.4f);
    Person(f, {P::Paint("CopSkin", {0.62f, 0.43f, 0.3f}), navy, navy, black, 1.1f});
    const auto& p = f.parts;
    P::Add(p.head, "Helmet", S::Sphere, black, {0, 0.21f, -0.01f}, {0.32f, 0.3f, 0.33f});
    P::Add(p.head, "Visor", S::Box, glass, {0, 0.16f, 0.15f}, {0.28f, 0.17f, 0.03f}, {-8, 0, 0});
    // Narrower than the chest (1.7 against 2.1 times shoulderX) but deeper (0.36 against 0.33), so
    // navy still shows at the sides. The vest's front lies at 0.18, exactly where the back of the
    // badge begins.
    P::Add(p.body, "Vest", S::Box, black, {0, f.plan.torso * 0.55f, 0},
           {f.plan.shoulderX * 1.7f, f.plan.torso * 0.6f, 0.36f});
    P::Add(p.body, "Badge", S::Box, badge, {-0.1f, f.plan.torso * 0.7f, 0.185f}, {0.07f, 0.07f, 0.01f});
    for (GameObject* arm : {p.armL, p.armR}) P::Add(arm, "Pad", S::Sphere, black, {0, -0.02f, 0}, Vec3(0.2f));
}

void Soldier(const FighterFrame& f, const Mat& olive) {
    Mat dark = P::Paint("SoldierPatch", {0.22f, 0.27f, 0.12f}),
        sand = P::Paint("SoldierSand", {0.6f, 0.55f, 0.35f});
    Mat boots = P::Paint("SoldierBoots", {0.1f, 0.09f, 0.08f});
    Person(f, {P::Paint("SoldierSkin", {0.45f, 0.3f, 0.2f}), olive, olive, boots, 1.1f});
    const auto& p = f.parts;
    P::Add(p.head, "Helmet", S::Sphere, olive, {0, 0.24f, 0}, {0.33f, 0.2f, 0.35f});
    P::Add(p.head, "Rim", S::Cylinder, dark, {0, 0.21f, 0}, {0.36f, 0.03f, 0.38f});
    const Vec3 patches[] = {{0.12f, 0.45f, 0.155f}, {-0.1f, 0.25f, 0.155f}, {0.05f, 0.2f, -0.155f}};
    // The signs of the position choose the look: positive x gives a sphere, otherwise a box;
    // positive z gives dark, otherwise sand. The third patch, at x 0.05 and z -0.155, is a sand
    // sphere on the back.
    for (Vec3 at : patches)
        P::Add(p.body, "Patch", at.x > 0 ? S::Sphere : S::Box, at.z > 0 ? dark : sand, at,
               {0.14f, 0.1f, 0.02f});
    P::Add(p.body, "Belt", S::Box, sand, {0, 0.05f, 0}, {f.plan.shoulderX * 1.9f, 0.07f, 0.32f});
    P::Add(p.body, "Pack", S::Box, dark, {0, f.plan.torso * 0.5f, -0.22f}, {0.34f, 0.36f, 0.16f});
}

void Bruiser(const FighterFrame& f, const Mat& vest) {
    Mat skin = P::Paint("BruiserSkin", {0.72f, 0.5f, 0.36f}),
        pants = P::Paint("BruiserPants", {0.15f, 0.15f, 0.18f});
    Mat gold = P::Paint("BruiserGold", {1.f, 0.8f, 0.2f}, 0.3f);
    const auto& p = f.parts;
    // Skin doubles as the shirt, so chest and sleeves look bare and the outfit colour goes to the
    // vest alone. At bulk 1.45 the chest is 0.435 deep, just under the vest's 0.46.
    Person(f, {skin, skin, pants, pants, 1.45f});
    P::Add(p.body, "Vest", S::Box, vest, {0, f.plan.torso * 0.5f, 0},
           {f.plan.shoulderX * 1.6f, f.plan.torso * 0.8f, 0.46f});
    P::Add(p.body, "Belt", S::Box, gold, {0, 0.04f, 0}, {0.64f, 0.09f, 0.48f});
    P::Add(p.head, "Beard", S::Box, pants, {0, 0.07f, 0.1f}, {0.2f, 0.1f, 0.1f});
    for (GameObject* arm : {p.armL, p.armR})
        P::Add(arm, "Biceps", S::Sphere, skin, {0, -f.plan.armLength * 0.3f, 0}, {0.26f, 0.34f, 0.26f});
}

// Entries stand in kind order, because Get turns the kind into an index. A new kind needs an entry
// here and a higher kLastKind, which also sizes the controller cache in EnemyBuilder.
const EnemyLook kLooks[] = {
    {"Thug",
     {0.88f, 0.11f, 0.08f, 0.6f, 0.25f, 0.5f, 0.62f, 0.28f},
     1.8f,
     0.35f,
     {0.86f, 0.14f, 0.12f},
     0.2f,
     Thug},
    {"Biker",
     {0.88f, 0.12f, 0.08f, 0.6f, 0.27f, 0.5f, 0.63f, 0.28f},
     1.82f,
     0.36f,
     {0.13f, 0.13f, 0.15f},
     0.21f,
     Biker},
    {"RiotCop",
     {0.9f, 0.12f, 0.08f, 0.62f, 0.28f, 0.52f, 0.64f, 0.3f},
     1.85f,
     0.38f,
     {0.12f, 0.2f, 0.48f},
     0.22f,
     RiotCop},
    {"Soldier",
     {0.92f, 0.13f, 0.08f, 0.62f, 0.29f, 0.52f, 0.66f, 0.3f},
     1.88f,
     0.4f,
     {0.36f, 0.44f, 0.2f},
     0.23f,
     Soldier},
    {"Bruiser",
     {1.0f, 0.16f, 0.09f, 0.72f, 0.38f, 0.6f, 0.76f, 0.34f},
     2.1f,
     0.48f,
     {0.52f, 0.14f, 0.62f},
     0.28f,
     Bruiser},
};

}  // namespace

// Kind 3 gives index 2, the RiotCop; 0 or 6 is out of range and gives index 0, the Thug. The
// reference points into the static table, so callers may keep it.
const EnemyLook& EnemyLooks::Get(int kind) {
    return kLooks[kind >= kFirstKind && kind <= kLastKind ? kind - kFirstKind : 0];
}

}  // namespace sq
