// The standard rig clips, and the monster's and the enemy's graphs built from them with the game's names.
#include "unit/anim/AnimFixture.h"

#include "platform/core/Log.h"
#include "scenes/content/RigClips.h"

namespace sq::test {
namespace {

using Clip = std::shared_ptr<AnimationClip>;

// A world with one rigged object whose Animator plays the given controller. The rig's parts are
// made before the Animator is added. root and anim point into world, so they must not be used once
// the Played is gone.
struct Played {
    TestWorld world;
    GameObject* root;
    Animator* anim;
    rig::RigParts parts;
    explicit Played(std::shared_ptr<AnimatorController> controller) {
        root = &world.Create("Monster");
        parts = rig::MakeParts(*root);
        root->AddComponent<Recorder>();
        anim = &root->AddComponent<Animator>(std::move(controller));
    }
};

// Where a hanging limb points, in the world.
Vec3 Pointing(GameObject* limb) {
    // Limbs hang along their local -Y, so turning that axis by the world rotation gives their
    // direction: an unturned arm yields (0, -1, 0), one swung level to the front (0, 0, 1).
    return limb->transform().rotation() * Vec3(0, -1, 0);
}

TEST(RigClips, LimbsAreWhereTheMotionNeedsThem) {
    struct Case {
        const char* name;
        // A factory instead of a finished clip, so each case plays one of its own.
        std::function<Clip()> clip;
        // Seconds into the clip at which the pose is judged.
        float at;
        std::function<bool(const rig::RigParts&)> holds;
    };
    const Vec3 forward(0, 0, 1), up(0, 1, 0), down(0, -1, 0);
    // The limit is the cosine of the widest angle allowed: 0.99 permits about 8 degrees, 0.9 about
    // 26, 0.8 about 37 and 0.5 permits 60. This holds because both directions have length one.
    auto towards = [](GameObject* limb, Vec3 dir, float cosine) {
        return glm::dot(Pointing(limb), dir) > cosine;
    };
    // Strikes are judged halfway through their hit window, when the limb has to be stretched out.
    const float punchMid = (rig::kPunchHitFrom + rig::kPunchHitTo) / 2,
                kickMid = (rig::kKickHitFrom + rig::kKickHitTo) / 2;
    // Punches and kicks also check the opposite limb, so a clip that moved the wrong side, or
    // both, would fail. Lift and Dead are sampled 0.5 and 1 second past their length, which shows
    // that the last pose is held and the clip does not start over.
    const Case cases[] = {
        {"punch R starts with the arm down", [] { return rig::Punch(); }, 0.f,
         [&](auto& p) { return towards(p.armR, down, 0.99f); }},
        {"punch R: fist forward in the hit window", [] { return rig::Punch(); }, punchMid,
         [&](auto& p) { return towards(p.armR, forward, 0.9f) && towards(p.armL, down, 0.9f); }},
        {"punch L: the other fist", [] { return rig::Punch(rig::Side::Left); }, punchMid,
         [&](auto& p) { return towards(p.armL, forward, 0.9f) && towards(p.armR, down, 0.9f); }},
        {"punch R ends with the arm down", [] { return rig::Punch(); }, rig::kPunchLength,
         [&](auto& p) { return towards(p.armR, down, 0.99f); }},
        {"kick R: foot forward in the hit window", [] { return rig::Kick(); }, kickMid,
         [&](auto& p) { return towards(p.legR, forward, 0.8f) && towards(p.legL, down, 0.9f); }},
        {"special: fists high before the slam", [] { return rig::Special(); }, 0.7f,
         [&](auto& p) { return towards(p.armL, up, 0.9f) && towards(p.armR, up, 0.9f); }},
        {"special: fists down in front at the slam", [] { return rig::Special(); }, rig::kSpecialSlam,
         [&](auto& p) { return towards(p.armL, forward, 0.5f) && p.hips->transform().position().y < 0.95f; }},
        {"lift: arms held up at the end", [] { return rig::Lift(); }, rig::kLiftLength + 0.5f,
         [&](auto& p) { return towards(p.armL, up, 0.9f) && towards(p.armR, up, 0.9f); }},
        {"throw: arms forward at the release", [] { return rig::Throw(); }, rig::kThrowRelease,
         [&](auto& p) { return towards(p.armR, forward, 0.5f); }},
        {"walk: legs in opposition", [] { return rig::Walk(); }, 0.f,
         [&](auto& p) { return Pointing(p.legL).z > 0.3f && Pointing(p.legR).z < -0.3f; }},
        {"dance: one arm up while the other is down", [] { return rig::Dance(); }, 0.3f,
         [&](auto& p) { return Pointing(p.armL).y > 0.5f && Pointing(p.armR).y < -0.5f; }},
        {"dead: lying on the ground", [] { return rig::Dead(); }, rig::kDeadLength + 1.f,
         [&](auto& p) {
             // Lying down turns the body's own up axis level: a y below 0.1 is within about 6
             // degrees of horizontal.
             Vec3 spine = p.hips->transform().up();
             return p.hips->transform().position().y < 0.3f && std::abs(spine.y) < 0.1f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto controller = std::make_shared<AnimatorController>("Rig");
        Clip clip = c.clip();
        // As the only state, it plays from the start without any parameter or transition.
        controller->AddState("S", clip);
        Played p(controller);
        // Seconds become frames of a sixtieth: 0.7 gives 42. At least one step is taken, so the
        // cases at time 0 are read after the animator has had a frame to pose the rig.
        p.world.Step(std::max(1, static_cast<int>(std::lround(c.at * 60))));
        EXPECT_TRUE(c.holds(p.parts));
    }
}

// Every flag and trigger the monster's controls and health set, in a graph as a scene would build it.
std::shared_ptr<AnimatorController> MonsterGraph() {
    auto c = std::make_shared<AnimatorController>("Monster");
    // Moves asked for once are triggers. Conditions that last are bools, and whoever sets one must
    // also clear it.
    for (const char* t : {"punch", "punchL", "punchR", "kickL", "kickR", "SpecialAttack", "Throw"})
        c->AddTrigger(t);
    for (const char* b : {"isLifting", "Dance", "isGettingHit", "isDead"}) c->AddBool(b);
    c->AddState("Idle", rig::Idle());
    // Moves that play through once. Name and clip share a table so that the loop at the end can
    // give these states their way back to Idle.
    const std::pair<const char*, Clip> once[] = {{"PunchL", rig::Punch(rig::Side::Left)},
                                                 {"PunchR", rig::Punch()},
                                                 {"KickL", rig::Kick(rig::Side::Left)},
                                                 {"KickR", rig::Kick()},
                                                 {"Special", rig::Special()},
                                                 {"Throw", rig::Throw()},
                                                 {"Hit", rig::GettingHit()}};
    for (auto& [name, clip] : once) c->AddState(name, clip);
    // These three get no return to Idle: Lift leads on to Throw, and Dance and Dead are left only
    // through any-state transitions, if at all.
    c->AddState("Lift", rig::Lift());
    c->AddState("Dance", rig::Dance());
    c->AddState("Dead", rig::Dead());
    c->AddAnyStateTransition("Dead").When("isDead").Fade(0.1f).Interrupts();
    // The extra condition keeps a dead fighter down: with both flags set, only the Dead transition
    // applies.
    c->AddAnyStateTransition("Hit").When("isGettingHit").WhenNot("isDead").Fade(0.05f).Interrupts();
    c->AddAnyStateTransition("Dance").When("Dance").Fade(0.2f);
    // punch and punchR share a state, so either name gives the right-hand punch. The Throw trigger
    // is absent because its state is entered only from Lift, further down.
    for (auto [trigger, state] : {std::pair{"punch", "PunchR"},
                                  {"punchR", "PunchR"},
                                  {"punchL", "PunchL"},
                                  {"kickL", "KickL"},
                                  {"kickR", "KickR"},
                                  {"SpecialAttack", "Special"}})
        c->AddAnyStateTransition(state).When(trigger).Fade(0.05f).ToSelf();
    c->AddTransition("Idle", "Lift").When("isLifting").Fade(0.1f);
    c->AddTransition("Lift", "Throw").When("Throw").Fade(0.05f);
    // Leaving Hit takes both a cleared flag and a clip that has played out.
    c->AddTransition("Hit", "Idle").WhenNot("isGettingHit").ExitTime(1).Fade(0.1f);
    // Hit is skipped because its return, just above, carries a condition; a plain exit would let
    // it leave while the flag was still set. The name is wrapped in std::string since == on two
    // const char pointers compares addresses, not text.
    for (auto& [name, clip] : once)
        if (std::string(name) != "Hit") c->AddTransition(name, "Idle").ExitTime(1).Fade(0.1f);
    return c;
}

// The enemy's flags and triggers; its attack clips call the collider operations of its behaviour by name.
std::shared_ptr<AnimatorController> EnemyGraph() {
    auto c = std::make_shared<AnimatorController>("Enemy");
    for (const char* b : {"isIdle", "isRunning", "isAttacking", "isGettingHit", "isDead"}) c->AddBool(b);
    for (const char* t : {"leftPunch", "rightPunch"}) c->AddTrigger(t);
    // Adds the two events that open and close a limb's collider, then hands back the same clip.
    // The names are put together from the limb, so Leg gives Leg_collider_enable and
    // Leg_collider_disable. They must match the strings exposed by Limbs to the letter, as events
    // find their operations by name.
    auto swing = [](Clip clip, float from, float to, const char* limb) {
        clip->Event(from, std::string(limb) + "_collider_enable")
            .Event(to, std::string(limb) + "_collider_disable");
        return clip;
    };
    auto hit = rig::GettingHit();
    // Placed at time 0 because a hit can cut an attack short before its own disable event is
    // reached; this one closes the colliders as the hit begins.
    hit->Event(0, "All_colliders_disable");
    c->AddState("Idle", rig::Idle());
    c->AddState("Run", rig::Run());
    // Kicks and punches use the same window constants that the pose test samples between, so the
    // collider is live while the limb is stretched out.
    c->AddState("Kick", swing(rig::Kick(), rig::kKickHitFrom, rig::kKickHitTo, "Leg"));
    c->AddState("PunchL", swing(rig::Punch(rig::Side::Left), rig::kPunchHitFrom, rig::kPunchHitTo, "L_Arm"));
    c->AddState("PunchR", swing(rig::Punch(), rig::kPunchHitFrom, rig::kPunchHitTo, "R_Arm"));
    c->AddState("Hit", hit);
    c->AddState("Dead", rig::Dead());
    c->AddAnyStateTransition("Dead").When("isDead").Interrupts();
    c->AddAnyStateTransition("Hit").When("isGettingHit").WhenNot("isDead").Interrupts();
    // All three attacks are barred while isGettingHit is set, so a struck enemy cannot begin a
    // swing. isAttacking is a flag, not a trigger: left set, it would start another kick after the
    // first.
    c->AddAnyStateTransition("Kick").When("isAttacking").WhenNot("isGettingHit");
    c->AddAnyStateTransition("PunchL").When("leftPunch").WhenNot("isGettingHit");
    c->AddAnyStateTransition("PunchR").When("rightPunch").WhenNot("isGettingHit");
    c->AddTransition("Idle", "Run").When("isRunning").Fade(0.1f);
    // Stopping takes isIdle being set; clearing isRunning alone leaves the enemy in Run.
    c->AddTransition("Run", "Idle").When("isIdle").Fade(0.1f);
    for (const char* s : {"Kick", "PunchL", "PunchR"}) c->AddTransition(s, "Idle").ExitTime(1).Fade(0.1f);
    c->AddTransition("Hit", "Idle").WhenNot("isGettingHit").ExitTime(1);
    return c;
}

// The enemy behaviour's collider operations, recording the order they are called in.
class Limbs : public Behaviour {
public:
    // Compared as a whole with the expected list, so an extra or repeated call fails just as a
    // missing one does.
    std::vector<std::string> calls;
    Limbs() {
        Expose("L_Arm_collider_enable", &Limbs::LArmOn);
        Expose("L_Arm_collider_disable", &Limbs::LArmOff);
        Expose("R_Arm_collider_enable", &Limbs::RArmOn);
        Expose("R_Arm_collider_disable", &Limbs::RArmOff);
        Expose("Leg_collider_enable", &Limbs::LegOn);
        Expose("Leg_collider_disable", &Limbs::LegOff);
        Expose("All_colliders_disable", &Limbs::AllOff);
    }

private:
    // Each handler records the very string it is exposed under, so a name tied to the wrong method
    // shows up in the list.
    void LArmOn() { calls.push_back("L_Arm_collider_enable"); }
    void LArmOff() { calls.push_back("L_Arm_collider_disable"); }
    void RArmOn() { calls.push_back("R_Arm_collider_enable"); }
    void RArmOff() { calls.push_back("R_Arm_collider_disable"); }
    void LegOn() { calls.push_back("Leg_collider_enable"); }
    void LegOff() { calls.push_back("Leg_collider_disable"); }
    void AllOff() { calls.push_back("All_colliders_disable"); }
};

// One parameter change. A case holds a list of them, applied in order with some frames in between.
struct Set {
    const char* parameter;
    bool value;  // triggers are set whatever this says
};

void Apply(Animator& a, const std::vector<Set>& sets, TestWorld& world) {
    for (const Set& s : sets) {
        // The graph's own declaration decides how a parameter is set, so the case tables need not
        // say which names are triggers. An unknown name ends this function through the ASSERT, but
        // the calling test still goes on to its own checks.
        int i = a.controller()->FindParameter(s.parameter);
        ASSERT_GE(i, 0) << s.parameter;
        if (a.controller()->parameters()[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger)
            a.SetTrigger(s.parameter);
        else
            a.SetBool(s.parameter, s.value);
        // 12 frames are 0.2 s, as long as the longest fade in these graphs. The wait must also
        // stay shorter than the one-shot clips, or they would be back in Idle before the state is
        // checked.
        world.Step(12);
    }
}

TEST(GameGraphs, EveryFlagAndTriggerReachesItsState) {
    struct Case {
        bool enemy;
        std::vector<Set> sets;
        const char* state;
    };
    // Where a case has several entries, their order is the point. An enemy that is hit after dying
    // must stay in Dead, a monster killed while being hit must move on from Hit, and clearing
    // isLifting after the release must not disturb Throw.
    const Case cases[] = {
        {false, {{"punch", true}}, "PunchR"},
        {false, {{"punchR", true}}, "PunchR"},
        {false, {{"punchL", true}}, "PunchL"},
        {false, {{"kickL", true}}, "KickL"},
        {false, {{"kickR", true}}, "KickR"},
        {false, {{"SpecialAttack", true}}, "Special"},
        {false, {{"isLifting", true}}, "Lift"},
        {false, {{"isLifting", true}, {"Throw", true}, {"isLifting", false}}, "Throw"},
        {false, {{"Dance", true}}, "Dance"},
        {false, {{"punchR", true}, {"isGettingHit", true}}, "Hit"},
        {false, {{"isGettingHit", true}, {"isDead", true}}, "Dead"},
        {true, {{"isIdle", false}, {"isRunning", true}}, "Run"},
        {true, {{"isRunning", true}, {"isRunning", false}, {"isIdle", true}}, "Idle"},
        {true, {{"isAttacking", true}}, "Kick"},
        {true, {{"leftPunch", true}}, "PunchL"},
        {true, {{"rightPunch", true}}, "PunchR"},
        {true, {{"isRunning", true}, {"isGettingHit", true}}, "Hit"},
        {true, {{"isDead", true}, {"isGettingHit", true}}, "Dead"},
    };
    for (const Case& c : cases) {
        Played p(c.enemy ? EnemyGraph() : MonsterGraph());
        // Spells out the failing case, for example "enemy: isRunning=1 isGettingHit=1", as cases
        // have no name of their own.
        std::string trace = c.enemy ? "enemy:" : "monster:";
        for (const Set& s : c.sets) trace += std::string(" ") + s.parameter + "=" + (s.value ? "1" : "0");
        SCOPED_TRACE(trace);
        // A frame passes first, so the graph is running in its start state before a parameter
        // changes.
        p.world.Step();
        Apply(*p.anim, c.sets, p.world);
        EXPECT_EQ(p.anim->currentStateName(), c.state);
        EXPECT_FALSE(Log::Contains("parameter")) << "every name is one of the graph's";
    }
}

TEST(GameGraphs, EnemyAttackClipsCallTheColliderOperations) {
    struct Case {
        const char* parameter;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"rightPunch", {"R_Arm_collider_enable", "R_Arm_collider_disable"}},
        {"leftPunch", {"L_Arm_collider_enable", "L_Arm_collider_disable"}},
        {"isAttacking", {"Leg_collider_enable", "Leg_collider_disable"}},
        {"isGettingHit", {"All_colliders_disable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        Played p(EnemyGraph());
        // Added to the object that carries the Animator, where the clip's events look for their
        // operations.
        Limbs& limbs = p.root->AddComponent<Limbs>();
        p.world.Step();
        // The same choice by declared type as in Apply, kept here as a bool because the flag must
        // be cleared again after one frame.
        bool flag = p.anim->controller()
                        ->parameters()[static_cast<size_t>(p.anim->controller()->FindParameter(c.parameter))]
                        .type == AnimatorParameterType::Bool;
        if (flag)
            p.anim->SetBool(c.parameter, true);
        else
            p.anim->SetTrigger(c.parameter);
        p.world.Step();
        // The enemy holds its attack flag for one frame only; a hit holds for a second.
        if (flag && std::string(c.parameter) == "isAttacking") p.anim->SetBool(c.parameter, false);
        // 40 frames, two thirds of a second, have to carry the attack past the end of its hit
        // window so that the disable event fires too.
        p.world.Step(40);
        // isGettingHit is still set at this point, so its single expected call also shows that
        // holding the flag does not enter Hit again.
        EXPECT_EQ(limbs.calls, c.calls);
    }
}

}  // namespace
}  // namespace sq::test
