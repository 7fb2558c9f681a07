/*
 * Turns a BodyPlan into a set of joints and into the animator graphs that move them. Layout is the
 * shared source: Frame builds the joints from it and both controllers take their clips from it, so
 * a graph fits only a body built from the same plan. Monster clips switch the fist and foot
 * colliders directly by path, while enemy clips raise named events and leave the switching to the
 * enemy's behaviour. In both graphs a finished blow falls back to Idle, and death can cut in from
 * any state.
 */
#include "scenes/fighters/FighterRig.h"

#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"

namespace sq {

namespace {

using rig::Side;
using Clip = std::shared_ptr<AnimationClip>;

GameObject& EndOf(GameObject& limb, const char* name, Vec3 at) {
    // An end already there under this name is returned where it stands and `at` is ignored, so
    // asking twice for one limb makes no second fist.
    if (Transform* t = limb.transform().Find(name)) return t->gameObject();
    GameObject& end = limb.scene().CreateGameObject(name, &limb.transform());
    end.transform().SetLocalPosition(at);
    return end;
}

// The weapon of `path` is live from `from` to `to` of the clip, and off outside it.
Clip Strikes(Clip clip, const std::string& path, float from, float to) {
    // The key at 0 holds the collider off through the wind-up, before `from` is reached. The path
    // must lead to the object EndOf made: the limb's own path, then /Fist or /Foot.
    clip->Toggle<Collider>(path, {{0, false}, {from, true}, {to, false}});
    return clip;
}

// The enemy's behaviour switches its own limbs; the clip calls it by name at the swing's start and end.
Clip Swings(Clip clip, const char* limb, float from, float to) {
    // "L_Arm" gives L_Arm_collider_enable and L_Arm_collider_disable, so the prefix has to match
    // the behaviour's operation names letter for letter.
    clip->Event(from, std::string(limb) + "_collider_enable")
        .Event(to, std::string(limb) + "_collider_disable");
    return clip;
}

}  // namespace

// Each rest position is relative to the joint above it, so heights add up: with the default plan
// the hips are at 1.0, the body joint at 1.1 and the head joint at 2.0. Left is -x.
rig::RigLayout FighterRig::Layout(const BodyPlan& p) {
    rig::RigLayout r;
    r.hipsRest = {0, p.legLength, 0};
    r.bodyRest = {0, p.waist, 0};
    r.headRest = {0, p.torso, 0};
    r.armLRest = {-p.shoulderX, p.shoulderY, 0};
    r.armRRest = {p.shoulderX, p.shoulderY, 0};
    r.legLRest = {-p.hipX, 0, 0};
    r.legRRest = {p.hipX, 0, 0};
    return r;
}

StrikingLimbs FighterRig::Limbs(const rig::RigLayout& r) {
    auto at = [](const std::string& limb, const char* end) { return limb + "/" + end; };
    return {at(r.armL, kFist), at(r.armR, kFist), at(r.legL, kFoot), at(r.legR, kFoot)};
}

FighterFrame FighterRig::Frame(GameObject& root, const BodyPlan& p) {
    FighterFrame f{};
    f.plan = p;
    f.parts = rig::MakeParts(root, Layout(p));
    // The hip joint is legLength up, so the foot's centre ends 0.1 above the ground. It also sits
    // a quarter of the foot's length forward: 0.0875 for the default 0.35.
    const Vec3 fist(0, -p.armLength, 0), foot(0, -p.legLength + 0.1f, p.footLength * 0.25f);
    f.fistL = &EndOf(*f.parts.armL, kFist, fist);
    f.fistR = &EndOf(*f.parts.armR, kFist, fist);
    f.footL = &EndOf(*f.parts.legL, kFoot, foot);
    f.footR = &EndOf(*f.parts.legR, kFoot, foot);
    return f;
}

std::shared_ptr<AnimatorController> FighterRig::MonsterController(const std::string& name,
                                                                  const BodyPlan& plan, float gaitSpeed) {
    const rig::RigLayout r = Layout(plan);
    const StrikingLimbs l = Limbs(r);
    auto c = std::make_shared<AnimatorController>(name);
    for (const char* t : {"punch", "punchL", "punchR", "kickL", "kickR", "SpecialAttack", "Throw"})
        c->AddTrigger(t);
    for (const char* b : {kWalking, kRunning, "isLifting", "Dance", "isGettingHit", "isDead"}) c->AddBool(b);

    c->AddState("Idle", rig::Idle(r));
    c->AddState("Walk", rig::Walk(r), gaitSpeed);
    c->AddState("Run", rig::Run(r), gaitSpeed);
    // The list serves twice: it adds the states here and gives each of them its way back to Idle
    // at the end. Special and Throw go in without a window from Strikes.
    const std::pair<const char*, Clip> strikes[] = {
        {"PunchL", Strikes(rig::Punch(Side::Left, r), l.fistL, rig::kPunchHitFrom, rig::kPunchHitTo)},
        {"PunchR", Strikes(rig::Punch(Side::Right, r), l.fistR, rig::kPunchHitFrom, rig::kPunchHitTo)},
        {"KickL", Strikes(rig::Kick(Side::Left, r), l.footL, rig::kKickHitFrom, rig::kKickHitTo)},
        {"KickR", Strikes(rig::Kick(Side::Right, r), l.footR, rig::kKickHitFrom, rig::kKickHitTo)},
        {"Special", rig::Special(r)},
        {"Throw", rig::Throw(r)},
    };
    for (auto& [state, clip] : strikes) c->AddState(state, clip);
    c->AddState("Lift", rig::Lift(r));
    c->AddState("Hit", rig::GettingHit(r));
    c->AddState("Dance", rig::Dance(r));
    c->AddState("Dead", rig::Dead(r));

    // While isDead is on, the Dance and strike transitions below cannot fire and Dead has no exit
    // of its own, so a late press does not raise the body.
    c->AddAnyStateTransition("Dead").When("isDead").Fade(0.1f).Interrupts();
    c->AddAnyStateTransition("Dance").When("Dance").WhenNot("isDead").Fade(0.2f);
    // Every press strikes again at once, even in the middle of the last blow.
    for (auto [trigger, state] : {std::pair{"punch", "PunchR"},
                                  {"punchL", "PunchL"},
                                  {"punchR", "PunchR"},
                                  {"kickL", "KickL"},
                                  {"kickR", "KickR"},
                                  {"SpecialAttack", "Special"}})
        c->AddAnyStateTransition(state).When(trigger).WhenNot("isDead").Fade(0.05f).ToSelf();

    // A blow only flinches a monster that is standing or walking: its own swings and lifts go on.
    for (const char* from : {"Idle", "Walk", "Run"}) {
        c->AddTransition(from, "Hit").When("isGettingHit").Fade(0.05f);
        c->AddTransition(from, "Lift").When("isLifting").Fade(0.1f);
    }
    c->AddTransition("Hit", "Lift").When("isLifting").Fade(0.1f);
    c->AddTransition("Idle", "Run").When(kRunning).Fade(0.15f);
    c->AddTransition("Idle", "Walk").When(kWalking).Fade(0.15f);
    c->AddTransition("Walk", "Run").When(kRunning).Fade(0.15f);
    c->AddTransition("Walk", "Idle").WhenNot(kWalking).Fade(0.2f);
    // Run needs both flags: losing kRunning drops to Walk, losing kWalking goes to Idle.
    c->AddTransition("Run", "Walk").WhenNot(kRunning).Fade(0.15f);
    c->AddTransition("Run", "Idle").WhenNot(kWalking).Fade(0.2f);
    // Throw is entered from Lift alone; its trigger is left out of the any-state list above, so a
    // throw needs a lift first.
    c->AddTransition("Lift", "Throw").When("Throw").Fade(0.05f);
    c->AddTransition("Lift", "Idle").WhenNot("isLifting").Fade(0.2f);
    // Both conditions must hold: the flinch plays to its end, and a flag that is still on keeps
    // the state from leaving.
    c->AddTransition("Hit", "Idle").WhenNot("isGettingHit").ExitTime(1).Fade(0.1f);
    c->AddTransition("Dance", "Idle").WhenNot("Dance").Fade(0.2f);
    for (auto& [state, clip] : strikes) c->AddTransition(state, "Idle").ExitTime(1).Fade(0.1f);
    return c;
}

std::shared_ptr<AnimatorController> FighterRig::EnemyController(const std::string& name, const BodyPlan& plan,
                                                                float gaitSpeed) {
    const rig::RigLayout r = Layout(plan);
    auto c = std::make_shared<AnimatorController>(name);
    for (const char* b : {"isIdle", "isRunning", "isAttacking", "isGettingHit", "isDead"}) c->AddBool(b);
    for (const char* t : {"leftPunch", "rightPunch"}) c->AddTrigger(t);

    Clip hit = rig::GettingHit(r);
    hit->Event(0, "All_colliders_disable");  // a swing cut short never leaves a fist live
    c->AddState("Idle", rig::Idle(r));
    c->AddState("Run", rig::Run(r), gaitSpeed);
    const std::pair<const char*, Clip> attacks[] = {
        {"Kick", Swings(rig::Kick(Side::Right, r), "Leg", rig::kKickHitFrom, rig::kKickHitTo)},
        {"PunchL", Swings(rig::Punch(Side::Left, r), "L_Arm", rig::kPunchHitFrom, rig::kPunchHitTo)},
        {"PunchR", Swings(rig::Punch(Side::Right, r), "R_Arm", rig::kPunchHitFrom, rig::kPunchHitTo)},
    };
    for (auto& [state, clip] : attacks) c->AddState(state, clip);
    c->AddState("Hit", hit);
    c->AddState("Dead", rig::Dead(r));

    c->AddAnyStateTransition("Dead").When("isDead").Fade(0.1f).Interrupts();
    // A blow cuts off the enemy's own swing, unlike a monster's, which plays on; that is why the
    // hit clip begins by switching the colliders off.
    c->AddAnyStateTransition("Hit").When("isGettingHit").WhenNot("isDead").Fade(0.05f).Interrupts();
    // The attack flag holds for a single frame, so an attack may not wait for a fade to end.
    c->AddAnyStateTransition("Kick").When("isAttacking").WhenNot("isGettingHit").Fade(0.05f).Interrupts();
    c->AddAnyStateTransition("PunchL").When("leftPunch").WhenNot("isGettingHit").Fade(0.05f).Interrupts();
    c->AddAnyStateTransition("PunchR").When("rightPunch").WhenNot("isGettingHit").Fade(0.05f).Interrupts();
    // In reach but resting between blows the enemy stands; "isRunning" may still be on from the chase.
    c->AddTransition("Idle", "Run").When("isRunning").WhenNot("isIdle").Fade(0.1f);
    // Two transitions to one state act as an "or": the enemy stops when isIdle comes on or when
    // isRunning goes off.
    c->AddTransition("Run", "Idle").When("isIdle").Fade(0.1f);
    c->AddTransition("Run", "Idle").WhenNot("isRunning").Fade(0.1f);
    for (auto& [state, clip] : attacks) c->AddTransition(state, "Idle").ExitTime(1).Fade(0.1f);
    c->AddTransition("Hit", "Idle").WhenNot("isGettingHit").ExitTime(1).Fade(0.1f);
    return c;
}

}  // namespace sq
