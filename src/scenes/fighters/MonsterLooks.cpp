/*
 * Holds the table of playable monsters and the functions that dress a bare rig as each of them. A
 * builder fetches a row by index and hands its plan and dress function to the assembly code; the
 * function then receives the finished frame and the skin material, paints its extra materials and
 * hangs parts on the joints. Positions are offsets from the joint a part hangs on, so parts follow
 * the animation, and +z is the front. Many offsets are tuned to the plan in the same monster's
 * row, so a changed plan can open gaps or bury parts.
 */
#include "scenes/fighters/MonsterLooks.h"

#include <cmath>

namespace sq {

namespace {

using S = FighterParts::Shape;
using Mat = std::shared_ptr<Material>;

using P = FighterParts;

// A pair of parts mirrored across the body: `p` and `euler` are the right-hand one's.
void Pair(GameObject* at, const char* name, S shape, const Mat& m, Vec3 p, Vec3 size, Vec3 euler = {}) {
    // Mirroring across x = 0 negates x and the turns about y and z, while the turn about x stays.
    // The Ogre's right horn at x 0.27 with a z turn of -32 gives a left one at -0.27 with +32, so
    // both lean outward.
    P::Add(at, name, shape, m, p, size, euler);
    P::Add(at, name, shape, m, {-p.x, p.y, p.z}, size, {euler.x, -euler.y, -euler.z});
}

// Claws or fingers sticking out past the fist, the way it strikes.
void Claws(GameObject* fist, const Mat& m, float size, int count) {
    for (int i = 0; i < count; ++i) {
        // Centres the row on the fist: for size 0.3 and count 3 the claws stand at x -0.135, 0 and
        // 0.135.
        float x = (static_cast<float>(i) - (count - 1) * 0.5f) * size * 0.45f;
        // The turn of 180 points the tip down the arm, away from the shoulder. At size 0.3 a claw
        // runs from 0.15 to 0.36 below the fist's centre, so its base stays inside a hand about
        // 0.17 in radius.
        P::Add(fist, "Claw", S::Spike, m, {x, -size * 0.85f, size * 0.2f},
               {size * 0.3f, size * 0.7f, size * 0.3f}, {180, 0, 0});
    }
}

// The head joint stands at 0.95 + 0.1 + 0.95 = 2.0. A horn centred 0.52 above it, half a metre
// long and tilted by 32 degrees, reaches about 2.73, just under the 2.75 height in the table.
void Ogre(const FighterFrame& f, const Mat& skin) {
    const auto& p = f.parts;
    Mat cloth = P::Paint("OgreCloth", {0.45f, 0.27f, 0.12f}),
        bone = P::Paint("OgreBone", {0.96f, 0.92f, 0.78f});
    Mat eye = P::Paint("OgreEye", {1.f, 0.85f, 0.1f}, 0.6f);
    P::Add(p.body, "Belly", S::Sphere, skin, {0, 0.35f, 0.1f}, {1.3f, 1.0f, 1.05f});
    P::Add(p.body, "Chest", S::Sphere, skin, {0, 0.78f, 0}, {1.55f, 0.7f, 0.9f});
    P::Add(p.hips, "Loincloth", S::Box, cloth, {0, -0.08f, 0}, {1.05f, 0.4f, 0.95f});
    P::Add(p.body, "Belt", S::Cylinder, cloth, {0, 0.05f, 0.02f}, {1.05f, 0.14f, 0.95f});
    P::Add(p.head, "Skull", S::Sphere, skin, {0, 0.22f, 0.12f}, {0.62f, 0.56f, 0.6f});
    P::Add(p.head, "Jaw", S::Box, skin, {0, 0.04f, 0.3f}, {0.52f, 0.2f, 0.36f});
    Pair(p.head, "Horn", S::Spike, bone, {0.27f, 0.52f, 0.05f}, {0.16f, 0.5f, 0.16f}, {0, 0, -32});
    Pair(p.head, "Tusk", S::Spike, bone, {0.15f, 0.18f, 0.46f}, {0.08f, 0.18f, 0.08f});
    Pair(p.head, "Eye", S::Sphere, eye, {0.13f, 0.3f, 0.4f}, {0.11f, 0.09f, 0.06f});
    P::Limbs(f, S::Capsule, skin, 0.4f, skin, 0.44f);
    // The cuff sits 0.3 above the fist whatever the arm's length, and at 0.44 across it shows
    // around the 0.4 arm.
    for (GameObject* arm : {p.armL, p.armR})
        P::Add(arm, "Cuff", S::Cylinder, cloth, {0, -f.plan.armLength + 0.3f, 0}, {0.44f, 0.16f, 0.44f});
    for (GameObject* fist : {f.fistL, f.fistR})
        P::Add(fist, "Knuckles", S::Sphere, skin, {}, {0.5f, 0.46f, 0.5f});
    for (GameObject* foot : {f.footL, f.footR})
        P::Add(foot, "Sole", S::Box, cloth, {}, {0.42f, 0.22f, 0.58f});
}

void Lizard(const FighterFrame& f, const Mat& skin) {
    const auto& p = f.parts;
    Mat belly = P::Paint("LizardBelly", {0.98f, 0.86f, 0.32f}),
        spine = P::Paint("LizardSpine", {0.95f, 0.4f, 0.1f});
    Mat eye = P::Paint("LizardEye", {1.f, 0.6f, 0.05f}, 0.7f);
    P::Add(p.body, "Torso", S::Capsule, skin, {0, 0.45f, 0}, {0.82f, 1.05f, 0.66f});
    P::Add(p.body, "Belly", S::Capsule, belly, {0, 0.4f, 0.2f}, {0.6f, 0.85f, 0.34f});
    // The spines climb the back at 0.15, 0.37, 0.59 and 0.81. A turn of -55 tips them backward,
    // with the base sunk in the torso and the point about 0.1 behind it.
    for (int i = 0; i < 4; ++i)
        P::Add(p.body, "Spine", S::Spike, spine, {0, 0.15f + 0.22f * i, -0.3f}, {0.14f, 0.32f, 0.14f},
               {-55, 0, 0});
    // The tail is three overlapping pieces that sink toward the tip. The first ends near z -0.90
    // and the second begins near -0.76, so no gap shows; move or turn one and the next must
    // follow. All hang on the hips, so the tail moves as one rigid piece.
    P::Add(p.hips, "Tail1", S::Capsule, skin, {0, -0.12f, -0.5f}, {0.44f, 0.85f, 0.44f}, {70, 0, 0});
    P::Add(p.hips, "Tail2", S::Capsule, skin, {0, -0.38f, -1.12f}, {0.3f, 0.75f, 0.3f}, {76, 0, 0});
    P::Add(p.hips, "TailTip", S::Spike, skin, {0, -0.52f, -1.62f}, {0.22f, 0.55f, 0.22f}, {-100, 0, 0});
    P::Add(p.head, "Skull", S::Sphere, skin, {0, 0.22f, 0.05f}, {0.52f, 0.46f, 0.56f});
    P::Add(p.head, "Snout", S::Box, skin, {0, 0.13f, 0.4f}, {0.4f, 0.24f, 0.52f});
    P::Add(p.head, "Chin", S::Box, belly, {0, 0.03f, 0.36f}, {0.34f, 0.08f, 0.44f});
    Pair(p.head, "Eye", S::Sphere, eye, {0.21f, 0.34f, 0.17f}, {0.15f, 0.15f, 0.15f});
    // Three crest spikes step back over the skull at z 0.1, -0.04 and -0.18, tipped backward by 30
    // degrees.
    for (int i = 0; i < 3; ++i)
        P::Add(p.head, "Crest", S::Spike, spine, {0, 0.45f, 0.1f - 0.14f * i}, {0.1f, 0.26f, 0.1f},
               {-30, 0, 0});
    P::Limbs(f, S::Capsule, skin, 0.3f, skin, 0.36f);
    for (GameObject* fist : {f.fistL, f.fistR}) {
        P::Add(fist, "Hand", S::Sphere, skin, {}, {0.36f, 0.34f, 0.36f});
        Claws(fist, belly, 0.3f, 3);
    }
    for (GameObject* foot : {f.footL, f.footR}) P::Add(foot, "Foot", S::Box, skin, {}, {0.38f, 0.2f, 0.62f});
}

void Golem(const FighterFrame& f, const Mat& skin) {
    const auto& p = f.parts;
    Mat dark = P::Paint("GolemDark", {0.36f, 0.34f, 0.32f}),
        lava = P::Paint("GolemLava", {1.f, 0.42f, 0.05f}, 1.2f);
    // The chest and belly blocks are turned opposite ways, by 6 and 8 degrees, so their faces do
    // not line up.
    P::Add(p.body, "Chest", S::Box, skin, {0, 0.6f, 0}, {1.45f, 0.9f, 0.92f}, {0, 6, 0});
    P::Add(p.body, "Belly", S::Box, dark, {0, 0.12f, 0}, {1.0f, 0.5f, 0.76f}, {0, -8, 0});
    // The chest's front is at z 0.46 and the core reaches 0.54, so 0.08 of it bulges out of the
    // stone.
    P::Add(p.body, "Core", S::Sphere, lava, {0, 0.58f, 0.44f}, {0.36f, 0.36f, 0.2f});
    Pair(p.body, "Boulder", S::Box, dark, {0.82f, 0.98f, 0}, {0.62f, 0.56f, 0.62f}, {15, 20, 10});
    P::Add(p.hips, "Pelvis", S::Box, dark, {0, 0, 0}, {0.95f, 0.35f, 0.7f});
    P::Add(p.head, "Head", S::Box, skin, {0, 0.2f, 0.16f}, {0.52f, 0.44f, 0.5f}, {0, 0, 4});
    Pair(p.head, "Eye", S::Box, lava, {0.12f, 0.25f, 0.42f}, {0.13f, 0.07f, 0.04f});
    P::Add(p.head, "Brow", S::Box, dark, {0, 0.33f, 0.38f}, {0.5f, 0.1f, 0.12f});
    P::Limbs(f, S::Box, skin, 0.44f, skin, 0.52f);
    // The arm is 0.44 thick, so its front is at z 0.22; the crack reaches 0.23 and shows as a thin
    // raised strip. A thicker arm would swallow it.
    for (GameObject* arm : {p.armL, p.armR})
        P::Add(arm, "Crack", S::Box, lava, {0, -f.plan.armLength * 0.5f, 0.2f}, {0.08f, 0.4f, 0.06f});
    // These boxes have the size of the shoulder boulders, so MeshOf gives all four the same mesh.
    for (GameObject* fist : {f.fistL, f.fistR})
        P::Add(fist, "Boulder", S::Box, dark, {}, {0.62f, 0.56f, 0.62f}, {10, 20, 5});
    for (GameObject* foot : {f.footL, f.footR}) P::Add(foot, "Slab", S::Box, dark, {}, {0.58f, 0.24f, 0.72f});
}

void Yeti(const FighterFrame& f, const Mat& fur) {
    const auto& p = f.parts;
    Mat ice = P::Paint("YetiIce", {0.4f, 0.62f, 0.95f}), dark = P::Paint("YetiDark", {0.08f, 0.1f, 0.2f});
    Mat fang = P::Paint("YetiFang", {1, 1, 1});
    P::Add(p.body, "Fur", S::Sphere, fur, {0, 0.5f, 0}, {1.42f, 1.35f, 1.1f});
    Pair(p.body, "Tuft", S::Sphere, fur, {0.58f, 0.9f, 0}, {0.62f, 0.55f, 0.62f});
    P::Add(p.hips, "Hips", S::Sphere, fur, {0, 0, 0}, {1.1f, 0.6f, 0.9f});
    P::Add(p.head, "Head", S::Sphere, fur, {0, 0.26f, 0.05f}, {0.72f, 0.66f, 0.7f});
    // The face is a flat sphere whose front reaches z 0.41, just past the head's 0.40; pushed back
    // any further it would sink into the fur.
    P::Add(p.head, "Face", S::Sphere, ice, {0, 0.22f, 0.3f}, {0.48f, 0.42f, 0.22f});
    Pair(p.head, "Eye", S::Sphere, dark, {0.1f, 0.31f, 0.4f}, {0.09f, 0.1f, 0.05f});
    P::Add(p.head, "Mouth", S::Box, dark, {0, 0.12f, 0.4f}, {0.24f, 0.07f, 0.04f});
    // Turned upside down, a fang runs from 0.15 down to 0.05, so its base is hidden in the mouth
    // box and its tip hangs below it.
    Pair(p.head, "Fang", S::Spike, fang, {0.08f, 0.1f, 0.41f}, {0.05f, 0.1f, 0.05f}, {180, 0, 0});
    Pair(p.head, "Horn", S::Spike, ice, {0.3f, 0.5f, 0}, {0.12f, 0.3f, 0.12f}, {0, 0, -50});
    P::Limbs(f, S::Capsule, fur, 0.44f, fur, 0.5f);
    for (GameObject* fist : {f.fistL, f.fistR})
        P::Add(fist, "Hand", S::Sphere, ice, {}, {0.44f, 0.42f, 0.44f});
    for (GameObject* foot : {f.footL, f.footR}) P::Add(foot, "Foot", S::Box, ice, {}, {0.5f, 0.22f, 0.72f});
}

void Robot(const FighterFrame& f, const Mat& plate) {
    const auto& p = f.parts;
    Mat joint = P::Paint("RobotJoint", {0.16f, 0.16f, 0.2f}),
        visor = P::Paint("RobotVisor", {0.2f, 0.95f, 1.f}, 1.f);
    Mat lamp = P::Paint("RobotLamp", {1.f, 0.15f, 0.1f}, 1.2f);
    P::Add(p.body, "Chest", S::Box, plate, {0, 0.55f, 0}, {1.15f, 0.78f, 0.72f});
    // The chest's front is at z 0.36. The stripe covers 0.36 to 0.38 and the lamp below reaches
    // 0.395, so each lies visibly on top of the plate.
    P::Add(p.body, "Stripe", S::Box, joint, {0, 0.55f, 0.37f}, {1.16f, 0.12f, 0.02f}, {0, 0, 20});
    // A cylinder's axis is y; the turn of 90 about x makes its round end face forward.
    P::Add(p.body, "Light", S::Cylinder, lamp, {0, 0.72f, 0.37f}, {0.22f, 0.05f, 0.22f}, {90, 0, 0});
    P::Add(p.body, "Waist", S::Cylinder, joint, {0, 0.1f, 0}, {0.58f, 0.36f, 0.58f});
    Pair(p.body, "Shoulder", S::Box, plate, {0.7f, 0.82f, 0}, {0.4f, 0.38f, 0.48f});
    P::Add(p.hips, "Pelvis", S::Box, joint, {0, 0, 0}, {0.82f, 0.26f, 0.52f});
    P::Add(p.head, "Neck", S::Cylinder, joint, {0, 0.05f, 0}, {0.2f, 0.16f, 0.2f});
    P::Add(p.head, "Head", S::Box, plate, {0, 0.28f, 0}, {0.56f, 0.46f, 0.52f});
    P::Add(p.head, "Visor", S::Box, visor, {0, 0.31f, 0.27f}, {0.46f, 0.12f, 0.04f});
    // The rod runs from 0.48 to 0.84 above the head joint: its foot is inside the head, which ends
    // at 0.51, and its top is inside the bulb.
    P::Add(p.head, "Antenna", S::Cylinder, joint, {0.16f, 0.66f, 0}, {0.04f, 0.36f, 0.04f});
    P::Add(p.head, "Bulb", S::Sphere, lamp, {0.16f, 0.86f, 0}, {0.11f, 0.11f, 0.11f});
    P::Limbs(f, S::Cylinder, joint, 0.22f, joint, 0.25f);
    // The plates scale with the limbs. With an arm of 1.15 the forearm covers 0.52 to 1.04 below
    // the shoulder, leaving the thin rod bare above it.
    const float arm = f.plan.armLength, leg = f.plan.legLength;
    for (GameObject* a : {p.armL, p.armR})
        P::Add(a, "Forearm", S::Box, plate, {0, -arm * 0.68f, 0}, {0.34f, arm * 0.45f, 0.34f});
    for (GameObject* l : {p.legL, p.legR})
        P::Add(l, "Shin", S::Box, plate, {0, -leg * 0.62f, 0.02f}, {0.38f, leg * 0.45f, 0.4f});
    for (GameObject* fist : {f.fistL, f.fistR})
        P::Add(fist, "Fist", S::Box, joint, {}, {0.42f, 0.38f, 0.42f});
    for (GameObject* foot : {f.footL, f.footR}) P::Add(foot, "Foot", S::Box, plate, {}, {0.46f, 0.2f, 0.72f});
}

void Slime(const FighterFrame& f, const Mat& goo) {
    const auto& p = f.parts;
    Mat light = P::Paint("SlimeLight", {0.92f, 0.55f, 1.f}), white = P::Paint("SlimeEyeWhite", {1, 1, 1});
    Mat dark = P::Paint("SlimeDark", {0.2f, 0.02f, 0.25f});
    // The blob reaches 1.3 above the body joint, past the head joint at 1.05, so the head's sphere
    // sinks into it and the two read as one mass.
    P::Add(p.body, "Blob", S::Sphere, goo, {0, 0.55f, 0}, {1.65f, 1.5f, 1.4f});
    P::Add(p.body, "Mouth", S::Box, dark, {0, 0.5f, 0.66f}, {0.62f, 0.1f, 0.12f});
    // The drips are placed one by one instead of through Pair, so the two sides differ.
    const Vec3 drips[] = {
        {0.55f, 0.0f, 0.4f}, {-0.45f, -0.05f, 0.5f}, {0.1f, -0.1f, 0.62f}, {-0.6f, 0.2f, -0.3f}};
    for (Vec3 d : drips) P::Add(p.body, "Drip", S::Sphere, light, d, {0.3f, 0.38f, 0.3f});
    Pair(p.body, "Bubble", S::Sphere, light, {0.42f, 0.95f, 0.5f}, {0.22f, 0.22f, 0.22f});
    P::Add(p.hips, "Base", S::Sphere, goo, {0, 0, 0}, {1.2f, 0.6f, 1.0f});
    P::Add(p.head, "Top", S::Sphere, goo, {0, 0.12f, 0.08f}, {0.85f, 0.7f, 0.8f});
    P::Add(p.head, "Eye", S::Sphere, white, {0, 0.25f, 0.34f}, {0.46f, 0.46f, 0.3f});
    // The pupil is centred at z 0.49, exactly where the eye white ends, so half of its thin disc
    // stands out.
    P::Add(p.head, "Pupil", S::Sphere, dark, {0, 0.25f, 0.49f}, {0.2f, 0.2f, 0.06f});
    P::Limbs(f, S::Capsule, light, 0.46f, goo, 0.52f);
    for (GameObject* fist : {f.fistL, f.fistR})
        P::Add(fist, "Fist", S::Sphere, goo, {}, {0.58f, 0.55f, 0.58f});
    for (GameObject* foot : {f.footL, f.footR})
        P::Add(foot, "Foot", S::Sphere, goo, {}, {0.56f, 0.26f, 0.66f});
}

void Demon(const FighterFrame& f, const Mat& skin) {
    const auto& p = f.parts;
    Mat wing = P::Paint("DemonWing", {0.2f, 0.04f, 0.08f}), horn = P::Paint("DemonHorn", {0.14f, 0.1f, 0.1f});
    Mat eye = P::Paint("DemonEye", {1.f, 0.9f, 0.1f}, 1.f);
    P::Add(p.body, "Torso", S::Capsule, skin, {0, 0.5f, 0}, {0.92f, 1.05f, 0.6f});
    P::Add(p.body, "Abs", S::Box, wing, {0, 0.3f, 0.26f}, {0.42f, 0.44f, 0.1f});
    // Two webbed panels a wing, swept back from the shoulder blades, with a bone along the top.
    Pair(p.body, "Wing", S::Box, wing, {0.62f, 0.98f, -0.4f}, {1.0f, 0.7f, 0.04f}, {0, -28, -22});
    Pair(p.body, "WingLow", S::Box, wing, {0.5f, 0.62f, -0.38f}, {0.7f, 0.5f, 0.04f}, {0, -28, 12});
    // A capsule is long in y and the wing panel is wide in x, so the bone's z turn is the panel's
    // -22 plus 90. Change one and the other must change with it.
    Pair(p.body, "WingBone", S::Capsule, horn, {0.64f, 1.2f, -0.42f}, {0.07f, 1.1f, 0.07f}, {0, -28, 68});
    // The tail's 60 and the tip's -120 lie on one line, with the tip pointing back and down. The
    // tail ends near z -1.03 and the tip's base is near -0.92, so they overlap.
    P::Add(p.hips, "Tail", S::Capsule, skin, {0, -0.25f, -0.55f}, {0.12f, 1.1f, 0.12f}, {60, 0, 0});
    P::Add(p.hips, "TailTip", S::Spike, horn, {0, -0.55f, -1.05f}, {0.26f, 0.3f, 0.1f}, {-120, 0, 0});
    P::Add(p.head, "Head", S::Sphere, skin, {0, 0.26f, 0.05f}, {0.52f, 0.58f, 0.52f});
    P::Add(p.head, "Jaw", S::Box, skin, {0, 0.08f, 0.16f}, {0.34f, 0.16f, 0.3f});
    Pair(p.head, "Horn", S::Spike, horn, {0.18f, 0.6f, -0.02f}, {0.13f, 0.55f, 0.13f}, {-25, 0, -22});
    Pair(p.head, "Eye", S::Box, eye, {0.11f, 0.33f, 0.28f}, {0.12f, 0.05f, 0.04f}, {0, 0, -12});
    P::Limbs(f, S::Capsule, skin, 0.28f, skin, 0.32f);
    for (GameObject* fist : {f.fistL, f.fistR}) {
        P::Add(fist, "Hand", S::Sphere, skin, {}, {0.34f, 0.32f, 0.34f});
        Claws(fist, horn, 0.3f, 3);
    }
    for (GameObject* foot : {f.footL, f.footR}) P::Add(foot, "Hoof", S::Box, horn, {}, {0.3f, 0.24f, 0.4f});
}

void Crab(const FighterFrame& f, const Mat& shell) {
    const auto& p = f.parts;
    Mat dark = P::Paint("CrabDark", {0.72f, 0.18f, 0.04f}),
        belly = P::Paint("CrabBelly", {0.98f, 0.88f, 0.68f});
    Mat eye = P::Paint("CrabEye", {0.05f, 0.05f, 0.05f});
    P::Add(p.body, "Shell", S::Sphere, dark, {0, 0.55f, -0.08f}, {1.75f, 0.95f, 1.2f});
    P::Add(p.body, "Belly", S::Sphere, belly, {0, 0.42f, 0.34f}, {1.1f, 0.75f, 0.6f});
    // The spikes fan out: i = 0 stands at x -0.45, 0.1 lower than the middle one and turned 25
    // degrees outward, i = 1 is upright, and i = 2 mirrors the first.
    for (int i = 0; i < 3; ++i)
        P::Add(p.body, "Spike", S::Spike, shell, {(i - 1) * 0.45f, 1.02f - std::abs(i - 1) * 0.1f, -0.15f},
               {0.18f, 0.34f, 0.18f}, {0, 0, (1 - i) * 25.f});
    P::Add(p.hips, "Tail", S::Sphere, dark, {0, 0, -0.1f}, {1.0f, 0.45f, 0.8f});
    P::Add(p.head, "Head", S::Sphere, shell, {0, 0.1f, 0.12f}, {0.55f, 0.38f, 0.5f});
    // Tilted outward by 15 degrees, the right stalk ends near x 0.22 and y 0.57, inside the
    // eyeball centred at 0.22, 0.6. Eye and stalk are separate parts, so they have to be moved
    // together.
    Pair(p.head, "Stalk", S::Cylinder, shell, {0.16f, 0.36f, 0.16f}, {0.08f, 0.44f, 0.08f}, {0, 0, -15});
    Pair(p.head, "Eye", S::Sphere, eye, {0.22f, 0.6f, 0.17f}, {0.17f, 0.17f, 0.17f});
    Pair(p.head, "Mandible", S::Box, belly, {0.09f, 0.0f, 0.36f}, {0.08f, 0.16f, 0.12f}, {0, 0, -10});
    P::Limbs(f, S::Capsule, shell, 0.32f, dark, 0.38f);
    for (GameObject* fist : {f.fistL, f.fistR}) {
        // The two jaws lean opposite ways about x, so they stand apart at the wrist and draw
        // together toward the far end.
        P::Add(fist, "Pincer", S::Box, shell, {0, -0.12f, 0.12f}, {0.46f, 0.66f, 0.26f}, {15, 0, 0});
        P::Add(fist, "Nipper", S::Box, dark, {0, -0.08f, -0.16f}, {0.34f, 0.48f, 0.2f}, {-22, 0, 0});
    }
    for (GameObject* foot : {f.footL, f.footR}) P::Add(foot, "Foot", S::Box, dark, {}, {0.44f, 0.22f, 0.58f});
}

// A row's position is the monster's index, so reordering rows changes which monster an index means
// for the menus, the builders and store.json. After the name come the plan in BodyPlan's field
// order, the height, the skin colour, the fist radius and the dress function. For the Ogre, 0.95 +
// 0.1 + 0.8 puts the shoulder at 1.85, and the arm of 1.2 leaves the fist 0.65 above the ground at
// rest.
const MonsterLook kLooks[MonsterLooks::kCount] = {
    {"Ogre", {0.95f, 0.3f, 0.1f, 0.95f, 0.72f, 0.8f, 1.2f, 0.5f}, 2.75f, {0.42f, 0.66f, 0.16f}, 0.36f, Ogre},
    {"Lizard",
     {0.9f, 0.22f, 0.1f, 0.85f, 0.5f, 0.72f, 1.05f, 0.55f},
     2.45f,
     {0.08f, 0.72f, 0.64f},
     0.32f,
     Lizard},
    {"Golem",
     {0.85f, 0.32f, 0.1f, 1.0f, 0.85f, 0.85f, 1.15f, 0.6f},
     2.5f,
     {0.55f, 0.52f, 0.48f},
     0.4f,
     Golem},
    {"Yeti", {0.9f, 0.28f, 0.1f, 1.0f, 0.7f, 0.82f, 1.25f, 0.6f}, 2.65f, {0.94f, 0.96f, 1.f}, 0.36f, Yeti},
    {"Robot",
     {1.0f, 0.3f, 0.12f, 0.95f, 0.72f, 0.78f, 1.15f, 0.6f},
     2.7f,
     {0.98f, 0.78f, 0.08f},
     0.34f,
     Robot},
    {"Slime", {0.75f, 0.32f, 0.1f, 1.05f, 0.8f, 0.75f, 1.1f, 0.5f}, 2.4f, {0.7f, 0.16f, 0.86f}, 0.4f, Slime},
    {"Demon", {1.05f, 0.22f, 0.1f, 0.9f, 0.55f, 0.75f, 1.1f, 0.4f}, 2.6f, {0.8f, 0.06f, 0.08f}, 0.32f, Demon},
    {"Crab", {0.9f, 0.35f, 0.1f, 0.85f, 0.85f, 0.7f, 1.15f, 0.5f}, 2.5f, {1.f, 0.5f, 0.08f}, 0.42f, Crab},
};

}  // namespace

// An index out of range quietly yields row 0, the Ogre; reporting it is left to the caller. The
// reference points into the constant table, so it may be kept.
const MonsterLook& MonsterLooks::Get(int index) {
    return kLooks[index >= 0 && index < kCount ? index : 0];
}

}  // namespace sq
