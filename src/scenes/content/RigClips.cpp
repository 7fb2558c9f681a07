/*
 * Builds the joint objects of a rig and the keyframed motions that drive them. MakeParts turns the
 * slash-separated paths of a RigLayout into nested objects, and the motions write their keys
 * against those same paths and rest positions, so parts and clips must be given the same layout.
 * Turn and Shift write the keys, and Gait holds the pattern that Walk and Run share. In the
 * looping clips each channel starts and ends on the same value, so the wrap has no jump. The
 * one-shot clips take their lengths from the header's constants.
 */
#include "scenes/content/RigClips.h"

#include "platform/core/Scene.h"

namespace sq::rig {

namespace {

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop) {
    return std::make_shared<AnimationClip>(name, length, loop);
}

// One rotation channel from (time, Euler degrees) pairs.
PoseTrack& Turn(AnimationClip& clip, const std::string& path,
                std::initializer_list<std::pair<float, Vec3>> keys) {
    PoseTrack& t = clip.Track(path);
    for (auto& [time, degrees] : keys) t.Euler(time, degrees);
    // The track is handed back so that a caller can chain Smooth onto it; some channels, such as
    // the striking arm and leg, go without.
    return t;
}

// One position channel as offsets from the part's rest position.
PoseTrack& Shift(AnimationClip& clip, const std::string& path, Vec3 rest,
                 std::initializer_list<std::pair<float, Vec3>> keys) {
    PoseTrack& t = clip.Track(path);
    // The key holds the full local position, not the offset: 0.04 above a hips rest height of 1.0
    // is written as 1.04.
    for (auto& [time, offset] : keys) t.Position(time, rest + offset);
    return t;
}

Vec3 X(float degrees) {
    return {degrees, 0, 0};
}
Vec3 Y(float degrees) {
    return {0, degrees, 0};
}
// For a limb hanging along -Y, a negative angle swings it towards -X, which is outward for the
// left arm, and a positive one is outward for the right.
Vec3 Z(float degrees) {
    return {0, 0, degrees};
}
Vec3 Up(float metres) {
    return {0, metres, 0};
}

// Arms and legs swinging in opposition: the gait of walk and run.
std::shared_ptr<AnimationClip> Gait(const char* name, float length, float legSwing, float armSwing, float bob,
                                    float lean, const RigLayout& r) {
    auto c = Clip(name, length, true);
    // For Walk's 0.8 s these are 0.4 and 0.2: the legs reverse at 0.4, and the hips peak at 0.2
    // and 0.6, once for each step, midway between the leg extremes.
    const float h = length / 2, q = length / 4;
    Turn(*c, r.legL, {{0, X(-legSwing)}, {h, X(legSwing)}, {length, X(-legSwing)}}).Smooth();
    Turn(*c, r.legR, {{0, X(legSwing)}, {h, X(-legSwing)}, {length, X(legSwing)}}).Smooth();
    // Each arm starts opposite the leg on its own side: the left leg begins forward, so the left
    // arm begins back.
    Turn(*c, r.armL, {{0, X(armSwing)}, {h, X(-armSwing)}, {length, X(armSwing)}}).Smooth();
    Turn(*c, r.armR, {{0, X(-armSwing)}, {h, X(armSwing)}, {length, X(-armSwing)}}).Smooth();
    Shift(*c, r.hips, r.hipsRest, {{0, Up(0)}, {q, Up(bob)}, {h, Up(0)}, {h + q, Up(bob)}, {length, Up(0)}})
        .Smooth();
    // Two equal keys hold the lean through the whole cycle. In the default layout it carries the
    // head and arms, but not the legs, which hang from the hips.
    Turn(*c, r.body, {{0, X(lean)}, {length, X(lean)}});
    return c;
}

}  // namespace

// Missing ancestors are created on the way down a path, and a later call for that ancestor finds
// it again and places it. The returned pointers are plain references to scene objects.
RigParts MakeParts(GameObject& root, const RigLayout& r) {
    auto part = [&](const std::string& path, Vec3 rest) {
        Transform* parent = &root.transform();
        size_t start = 0;
        GameObject* made = nullptr;
        while (start <= path.size()) {
            // "Hips/Body/ArmL" yields "Hips", then "Body", then "ArmL"; the last name has no slash
            // after it, which ends the loop.
            size_t slash = path.find('/', start);
            std::string name =
                path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            Transform* child = parent->Find(name);
            if (!child) child = &root.scene().CreateGameObject(name, parent).transform();
            made = &child->gameObject();
            parent = child;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        // Only the last object of the path is placed. A part that already existed is moved back to
        // its rest position too, while its rotation is left alone.
        made->transform().SetLocalPosition(rest);
        return made;
    };
    RigParts p{};
    p.hips = part(r.hips, r.hipsRest);
    p.body = part(r.body, r.bodyRest);
    p.head = part(r.head, r.headRest);
    p.armL = part(r.armL, r.armLRest);
    p.armR = part(r.armR, r.armRRest);
    p.legL = part(r.legL, r.legLRest);
    p.legR = part(r.legR, r.legRRest);
    return p;
}

// One breath in two seconds: the body rises 2 cm at the midpoint while the arms open from 5 to 8
// degrees and the head nods by 3.
std::shared_ptr<AnimationClip> Idle(const RigLayout& r) {
    auto c = Clip("Idle", 2.0f, true);
    Shift(*c, r.body, r.bodyRest, {{0, Up(0)}, {1.0f, Up(0.02f)}, {2.0f, Up(0)}}).Smooth();
    Turn(*c, r.armL, {{0, Z(-5)}, {1.0f, Z(-8)}, {2.0f, Z(-5)}}).Smooth();
    Turn(*c, r.armR, {{0, Z(5)}, {1.0f, Z(8)}, {2.0f, Z(5)}}).Smooth();
    Turn(*c, r.head, {{0, X(0)}, {1.0f, X(3)}, {2.0f, X(0)}}).Smooth();
    return c;
}

std::shared_ptr<AnimationClip> Walk(const RigLayout& r) {
    return Gait("Walk", 0.8f, 25, 20, 0.04f, 3, r);
}

std::shared_ptr<AnimationClip> Run(const RigLayout& r) {
    return Gait("Run", 0.5f, 40, 35, 0.07f, 12, r);
}

// The arms move in opposite phase, one high while the other is low, changing over every 0.3 s. The
// hips bob twice for each full twist from side to side and back.
std::shared_ptr<AnimationClip> Dance(const RigLayout& r) {
    auto c = Clip("Dance", 1.2f, true);
    Turn(*c, r.armL, {{0, Z(-30)}, {0.3f, Z(-150)}, {0.6f, Z(-30)}, {0.9f, Z(-150)}, {1.2f, Z(-30)}})
        .Smooth();
    Turn(*c, r.armR, {{0, Z(150)}, {0.3f, Z(30)}, {0.6f, Z(150)}, {0.9f, Z(30)}, {1.2f, Z(150)}}).Smooth();
    Turn(*c, r.hips, {{0, Y(-15)}, {0.6f, Y(15)}, {1.2f, Y(-15)}}).Smooth();
    Shift(*c, r.hips, r.hipsRest,
          {{0, Up(0)}, {0.3f, Up(0.06f)}, {0.6f, Up(0)}, {0.9f, Up(0.06f)}, {1.2f, Up(0)}})
        .Smooth();
    Turn(*c, r.head, {{0, Z(10)}, {0.6f, Z(-10)}, {1.2f, Z(10)}}).Smooth();
    return c;
}

std::shared_ptr<AnimationClip> Punch(Side side, const RigLayout& r) {
    const bool right = side == Side::Right;
    auto c = Clip(right ? "PunchR" : "PunchL", kPunchLength, false);
    // Wind up, strike through the hit window, recover; the shoulders twist the fist forward.
    Turn(*c, right ? r.armR : r.armL,
         {{0, X(0)}, {0.12f, X(30)}, {0.2f, X(-90)}, {0.3f, X(-90)}, {kPunchLength, X(0)}});
    // A negative Y angle brings the right shoulder forward, a positive one the left. For a right
    // punch this gives +10 degrees in the wind-up, drawing the shoulder back, then -20 in the
    // strike.
    const float twist = right ? -1.f : 1.f;
    Turn(*c, r.body,
         {{0, Y(0)},
          {0.12f, Y(-10 * twist)},
          {0.2f, Y(20 * twist)},
          {0.3f, Y(20 * twist)},
          {kPunchLength, Y(0)}})
        .Smooth();
    return c;
}

std::shared_ptr<AnimationClip> Kick(Side side, const RigLayout& r) {
    const bool right = side == Side::Right;
    auto c = Clip(right ? "KickR" : "KickL", kKickLength, false);
    // The leg draws back 20 degrees, then stays raised from 0.3 to 0.4 s, inside the hit window of
    // 0.24 to 0.42.
    Turn(*c, right ? r.legR : r.legL,
         {{0, X(0)}, {0.15f, X(20)}, {0.3f, X(-85)}, {0.4f, X(-85)}, {kKickLength, X(0)}});
    // The body leans back against the raised leg and comes upright again as the leg returns.
    Turn(*c, r.body, {{0, X(0)}, {0.3f, X(-10)}, {0.4f, X(-10)}, {kKickLength, X(0)}}).Smooth();
    return c;
}

// The slam keys use kSpecialSlam, so an event timed with it meets the blow. It has to stay between
// the fixed keys at 0.8 and 1.2 for the keys to remain in time order.
std::shared_ptr<AnimationClip> Special(const RigLayout& r) {
    auto c = Clip("Special", kSpecialLength, false);
    // Both fists high, then down onto the ground in front at the slam.
    for (const std::string* arm : {&r.armL, &r.armR})
        Turn(*c, *arm,
             {{0, X(0)},
              {0.6f, X(-170)},
              {0.8f, X(-170)},
              {kSpecialSlam, X(-60)},
              {1.2f, X(-60)},
              {kSpecialLength, X(0)}});
    // The arms hang from the body, so the angles add up: 25 degrees forward here and -60 on the
    // arms leave the fists 35 degrees in front of straight down.
    Turn(*c, r.body,
         {{0, X(0)},
          {0.6f, X(-10)},
          {0.8f, X(-10)},
          {kSpecialSlam, X(25)},
          {1.2f, X(25)},
          {kSpecialLength, X(0)}});
    Shift(
        *c, r.hips, r.hipsRest,
        {{0, Up(0)}, {0.8f, Up(0)}, {kSpecialSlam, Up(-0.15f)}, {1.2f, Up(-0.15f)}, {kSpecialLength, Up(0)}})
        .Smooth();
    return c;
}

// Bends down with the hips lowered by 0.3 s, then straightens while the arms go on up. The last
// pose, arms at -170 and body at -5, is the one Throw starts from, so change both together.
std::shared_ptr<AnimationClip> Lift(const RigLayout& r) {
    auto c = Clip("Lift", kLiftLength, false);
    for (const std::string* arm : {&r.armL, &r.armR})
        Turn(*c, *arm, {{0, X(0)}, {0.5f, X(-90)}, {kLiftLength, X(-170)}});
    Turn(*c, r.body, {{0, X(0)}, {0.3f, X(15)}, {kLiftLength, X(-5)}}).Smooth();
    Shift(*c, r.hips, r.hipsRest, {{0, Up(0)}, {0.3f, Up(-0.1f)}, {kLiftLength, Up(0)}}).Smooth();
    return c;
}

std::shared_ptr<AnimationClip> Throw(const RigLayout& r) {
    auto c = Clip("Throw", kThrowLength, false);
    // From the carrying pose: lean back, hurl forward to let go at the release, then drop the arms.
    for (const std::string* arm : {&r.armL, &r.armR})
        Turn(*c, *arm, {{0, X(-170)}, {0.12f, X(-175)}, {kThrowRelease, X(-60)}, {kThrowLength, X(0)}});
    // The body's forward swing peaks at the same key as the arms' release pose, and both then
    // return to zero.
    Turn(*c, r.body, {{0, X(-5)}, {0.12f, X(-15)}, {kThrowRelease, X(20)}, {kThrowLength, X(0)}}).Smooth();
    return c;
}

// The recoil peaks at 0.08 s and takes the remaining 0.32 s to settle. The head's 15 degrees add
// to the body's 20, so it is thrown back further.
std::shared_ptr<AnimationClip> GettingHit(const RigLayout& r) {
    auto c = Clip("GettingHit", kHitLength, false);
    Turn(*c, r.body, {{0, X(0)}, {0.08f, X(-20)}, {kHitLength, X(0)}}).Smooth();
    Turn(*c, r.head, {{0, X(0)}, {0.08f, X(-15)}, {kHitLength, X(0)}}).Smooth();
    Turn(*c, r.armL, {{0, Z(0)}, {0.08f, Z(-25)}, {kHitLength, Z(0)}}).Smooth();
    Turn(*c, r.armR, {{0, Z(0)}, {0.08f, Z(25)}, {kHitLength, Z(0)}}).Smooth();
    return c;
}

std::shared_ptr<AnimationClip> Dead(const RigLayout& r) {
    auto c = Clip("Dead", kDeadLength, false);
    // Sways, topples backwards and lies on the ground with the legs out in front.
    Turn(*c, r.hips, {{0, X(0)}, {0.3f, X(8)}, {1.0f, X(-90)}, {kDeadLength, X(-90)}}).Smooth();
    // Subtracting the rest height puts the hips 0.2 above the root whatever the layout: with a
    // rest of 1.0 the offset is -0.8. The equal keys at 1.0 s and the end keep the body lying
    // still.
    Shift(*c, r.hips, r.hipsRest,
          {{0, Vec3(0)},
           {0.3f, Vec3(0)},
           {1.0f, Vec3(0, 0.2f - r.hipsRest.y, -0.3f)},
           {kDeadLength, Vec3(0, 0.2f - r.hipsRest.y, -0.3f)}})
        .Smooth();
    Turn(*c, r.armL, {{0, Z(0)}, {1.0f, Z(-60)}, {kDeadLength, Z(-60)}}).Smooth();
    Turn(*c, r.armR, {{0, Z(0)}, {1.0f, Z(60)}, {kDeadLength, Z(60)}}).Smooth();
    Turn(*c, r.head, {{0, X(0)}, {1.0f, X(-10)}, {kDeadLength, X(-10)}});
    return c;
}

}  // namespace sq::rig
