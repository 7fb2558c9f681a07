#include "combat/Bot.h"

#include <algorithm>
#include <cmath>

#include "combat/HealthController.h"
#include "combat/ThrowingCarModule.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/nav/NavWorld.h"
#include "platform/ui/Image.h"

namespace sq {

namespace {
constexpr double kBlowGap = 0.45;  // seconds between two presses of punch or kick
constexpr double kRepathSeconds = 0.5;
constexpr float kCrowdRadius = 6.f;    // enemies this close push it back the other way
constexpr float kCloseRadius = 3.2f;   // enemies this close can strike within a step
constexpr float kFlankDegrees = 70.f;  // off its facing: an enemy at its side or back
constexpr double kBackOffSeconds = 0.7;
constexpr float kBackOffProbe = 3.f;  // m of open ground it wants behind it before it backs off
constexpr float kSlamShare = 0.8f;    // of the slam's reach: enemies well inside it when it lands
constexpr double kSlamSettle = 0.5;   // the cover shows the frame after the press
constexpr float kGroupRadius = 14.f;  // a group this near is worth a car
constexpr int kGroupForCar = 3;
constexpr float kLiftSafeDistance = 3.5f;  // nobody this close while the hands are full
constexpr float kCarSearchRadius = 14.f;
constexpr float kLiftReach = 4.f;
constexpr double kCarPatience = 4.0;    // seconds of walking to a car before it gives it up
constexpr double kLiftPatience = 1.6;   // the throw button shows a second after the lift
constexpr float kThrowFarthest = 7.f;   // the car lands a few metres ahead
constexpr float kThrowAim = 8.f;        // degrees
constexpr float kBlowReach = 1.3f;      // of `reach`: a swing lands a little beyond the fists' own reach
constexpr float kRunBeyond = 8.f;       // farther than this it runs to the enemy
constexpr double kNoHurtSeconds = 2.5;  // in reach this long and the enemy unhurt: it steps in
constexpr float kKeyShare = 0.38f;      // of a direction for which its key is held
constexpr float kCornerReached = 0.4f;  // m: close enough to a path's corner to head for the next one
constexpr double kStuckSeconds = 1.0;   // walking this long without getting anywhere: it is stuck
constexpr float kStuckMetres = 0.5f;
constexpr double kSidestepSeconds = 0.9;
constexpr float kSidestepDegrees = 100.f;  // off straight back: to the side and a little back
constexpr float kWideTurn = 0.8f;          // m outside a path's corner
constexpr float kSnagAhead = 0.9f;         // m ahead of where it got caught: the thing that caught it
constexpr float kSnagClearance = 1.4f;     // a leg this close to a snag goes round it
constexpr float kSnagDetour = 2.4f;        // m to the side of the snag
constexpr size_t kMaxCorners = 24;
constexpr float kMouseDegreesPerPixel = 1.f / 6.f;  // mouse axis 0.1/pixel × 100°/s × 1/60 s

float Yaw(Vec3 dir) {
    return std::atan2(dir.x, dir.z) * math::kRad2Deg;
}

float DeltaAngle(float from, float to) {
    float d = std::fmod(to - from + 540.f, 360.f) - 180.f;
    return d;
}

// `v` on the ground, turned about the vertical by `degrees`.
Vec3 Turned(Vec3 v, float degrees) {
    const float r = degrees * math::kDeg2Rad;
    return {v.x * std::cos(r) + v.z * std::sin(r), 0, -v.x * std::sin(r) + v.z * std::cos(r)};
}
}  // namespace

void Bot::Hold(KeyCode key, bool down) {
    bool isHeld = std::find(held_.begin(), held_.end(), key) != held_.end();
    if (down == isHeld) return;
    Input::Queue({down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, key});
    if (down)
        held_.push_back(key);
    else
        std::erase(held_, key);
}

void Bot::Tap(KeyCode key) {
    Input::Queue({InputEvent::Kind::KeyDown, key});
    releaseNext_.push_back(key);
}

std::vector<Bot::Seen> Bot::Enemies(Vec3 from) const {
    std::vector<Seen> seen;
    for (GameObject* e : scene().FindGameObjectsWithTag("Enemy")) {
        // A fallen enemy lies there a moment before it goes; the bot sees it fall and leaves it.
        if (auto* h = e->GetComponent<HealthController>(); h && h->isDead) continue;
        Vec3 at = e->transform().position();
        Vec3 d = at - from;
        d.y = 0;
        seen.push_back({e, at, glm::length(d)});
    }
    std::stable_sort(seen.begin(), seen.end(),
                     [](const Seen& a, const Seen& b) { return a.distance < b.distance; });
    return seen;
}

GameObject* Bot::NearestCar(Vec3 from) const {
    GameObject* best = nullptr;
    float bestDistance = kCarSearchRadius;
    for (GameObject* car : scene().FindGameObjectsWithTag("LiftCar")) {
        // A thrown car lies wrecked where it fell; only a parked one can be lifted.
        if (auto* m = car->GetComponent<ThrowingCarModule>(); !m || m->thisCarIsThrown) continue;
        if (car == givenUp_) continue;
        Vec3 d = car->transform().position() - from;
        d.y = 0;
        if (float dist = glm::length(d); dist < bestDistance) {
            bestDistance = dist;
            best = car;
        }
    }
    return best;
}

Vec3 Bot::Waypoint(Vec3 from, Vec3 to) {
    // Around buildings along the navmesh; the path is refreshed twice a second, as the enemy moves.
    NavWorld* nav = scene().FindService<NavWorld>();
    if (nav && (Time::timeAsDouble() - pathTime_ > kRepathSeconds || path_.empty())) {
        path_.clear();
        nav->FindPath(from, to, path_);
        // The path hugs the corners closer than its body can pass: each turn is taken a little wide.
        for (size_t i = 1; i + 1 < path_.size(); ++i) {
            Vec3 in = path_[i] - path_[i - 1], out = path_[i + 1] - path_[i];
            in.y = out.y = 0;
            if (glm::length(in) < 1e-3f || glm::length(out) < 1e-3f) continue;
            Vec3 wide = glm::normalize(in) - glm::normalize(out);
            if (glm::length(wide) > 1e-3f) path_[i] += glm::normalize(wide) * kWideTurn;
        }
        AroundSnags(*nav);
        pathTime_ = Time::timeAsDouble();
    }
    // On past the corners it has reached, and past one as soon as the way to the next is clear.
    while (path_.size() > 1) {
        Vec3 d = path_.front() - from;
        d.y = 0;
        if (glm::length(d) > kCornerReached && !(nav && Clear(*nav, from, path_[1]))) break;
        path_.erase(path_.begin());
    }
    return path_.empty() ? to : path_.front();
}

namespace {
// How near the leg from `a` to `b` passes `p`, on the ground.
float Passes(Vec3 a, Vec3 b, Vec3 p) {
    Vec3 leg = b - a;
    leg.y = 0;
    const float length = glm::length(leg);
    if (length < 1e-3f) return glm::length(Vec3(p.x - a.x, 0, p.z - a.z));
    const float t = std::clamp(glm::dot(Vec3(p.x - a.x, 0, p.z - a.z), leg / length), 0.f, length);
    const Vec3 off = a + leg / length * t - p;
    return glm::length(Vec3(off.x, 0, off.z));
}
}  // namespace

bool Bot::Clear(NavWorld& nav, Vec3 from, Vec3 to) const {
    Vec3 hit;
    if (nav.Raycast(from, to, hit)) return false;
    return std::none_of(snags_.begin(), snags_.end(),
                        [&](const Vec3& snag) { return Passes(from, to, snag) < kSnagClearance; });
}

void Bot::AroundSnags(NavWorld& nav) {
    // Trees, lamps and parked cars stand on the walkable ground: a leg of the path that passes one it got
    // caught on goes round it, on whichever side the ground is open.
    for (size_t i = 0; i + 1 < path_.size() && path_.size() < kMaxCorners; ++i) {
        const Vec3 a = path_[i], b = path_[i + 1];
        Vec3 leg = b - a;
        leg.y = 0;
        const float length = glm::length(leg);
        if (length < 1e-3f) continue;
        const Vec3 along = leg / length, across{-along.z, 0, along.x};
        for (const Vec3& snag : snags_) {
            if (Passes(a, b, snag) > kSnagClearance) continue;
            Vec3 hit;
            Vec3 round = snag + across * kSnagDetour;
            if (nav.Raycast(a, round, hit)) round = snag - across * kSnagDetour;
            path_.insert(path_.begin() + static_cast<std::ptrdiff_t>(i) + 1, Vec3(round.x, a.y, round.z));
            break;
        }
    }
}

void Bot::Turn(Vec3 towards) {
    towards.y = 0;
    if (glm::length(towards) < 1e-3f) return;
    float turn =
        std::clamp(DeltaAngle(transform().eulerAngles().y, Yaw(towards)), -turnPerFrame, turnPerFrame);
    if (std::abs(turn) > 0.05f)
        Input::Queue(
            {InputEvent::Kind::MouseMove, KeyCode::None, kMousePointerId, {turn / kMouseDegreesPerPixel, 0}});
}

bool Bot::Facing(Vec3 towards, float degrees) const {
    return std::abs(DeltaAngle(transform().eulerAngles().y, Yaw(towards))) < degrees;
}

void Bot::Walk(Vec3 direction, bool run) {
    direction.y = 0;
    float length = glm::length(direction);
    if (length < 1e-3f) return Stop();
    walking_ = true;
    direction /= length;
    lastWalk_ = direction;
    const float ahead = glm::dot(direction, transform().forward());
    const float side = glm::dot(direction, transform().right());
    Hold(KeyCode::W, ahead > kKeyShare);
    Hold(KeyCode::S, ahead < -kKeyShare);
    Hold(KeyCode::D, side > kKeyShare);
    Hold(KeyCode::A, side < -kKeyShare);
    Hold(KeyCode::LeftShift, run);
}

void Bot::Stop() {
    walking_ = false;
    for (KeyCode k : {KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D, KeyCode::LeftShift}) Hold(k, false);
}

void Bot::LateUpdate() {
    for (KeyCode k : releaseNext_) Input::Queue({InputEvent::Kind::KeyUp, k});
    releaseNext_.clear();
    if (Time::timeScale() == 0) return;
    // Like a player, it waits for the controls to come up (after the tutorial lines).
    if (healthBar && !healthBar->gameObject().activeInHierarchy()) return;

    const Vec3 here = transform().position();
    const std::vector<Seen> seen = Enemies(here);
    if (seen.empty()) return Stop();
    const double now = Time::timeAsDouble();
    const Seen& first = seen.front();
    const Vec3 toFirst = first.at - here;
    const float health = healthBar ? healthBar->fillAmount() : 1.f;
    const bool slamReady = specialCover && !specialCover->activeSelf() && now - slamPressed_ > kSlamSettle;
    auto within = [&](float radius) {
        return static_cast<int>(
            std::count_if(seen.begin(), seen.end(), [&](const Seen& e) { return e.distance < radius; }));
    };

    // Caught on a corner or a car: a step to the side, one way and then the other, and a fresh path.
    if (now - progressTime_ >= kStuckSeconds) {
        Vec3 moved = here - progressAt_;
        moved.y = 0;
        if (walking_ && glm::length(moved) < kStuckMetres) {
            sidestepUntil_ = now + kSidestepSeconds;
            sidestepRight_ = !sidestepRight_;
            // Back from what holds it and off to one side, each time the other side.
            sidestep_ = Turned(-lastWalk_, (sidestepRight_ ? 1.f : -1.f) * kSidestepDegrees);
            OpenWay(here, sidestep_);
            path_.clear();
            snags_.push_back(here + lastWalk_ * kSnagAhead);
        }
        progressAt_ = here;
        progressTime_ = now;
    }
    if (now < sidestepUntil_) {
        Walk(sidestep_, false);
        return;
    }

    // A car in the hands goes at the nearest enemy, and the group behind it.
    if (throwBtn && throwBtn->activeSelf()) {
        Turn(toFirst);
        if (first.distance > kThrowFarthest)
            Walk(toFirst, false);
        else
            Stop();
        if (Facing(toFirst, kThrowAim) && first.distance <= kThrowFarthest) Tap(KeyCode::E);
        return;
    }
    if (liftPressed_ >= 0 && now - liftPressed_ < kLiftPatience) {  // raising it: the throw button comes next
        Stop();
        Turn(toFirst);
        return;
    }

    // The slam, when it reaches a crowd (or the last few standing).
    const int inSlam = within(slamRadius * kSlamShare);
    if (slamReady && (inSlam >= 2 || (inSlam >= 1 && seen.size() <= 2))) {
        Tap(KeyCode::L);
        slamPressed_ = now;
    }

    // Out of a ring before it closes: two close at its sides or back, or three close at all; and away from
    // the crowd when its health is low and the slam not yet back.
    int flanking = 0;
    for (const Seen& e : seen)
        if (e.distance < kCloseRadius && !Facing(e.at - here, kFlankDegrees)) ++flanking;
    const int close = within(kCloseRadius);
    if (flanking >= 2 || close >= 3) backOffUntil_ = std::max(backOffUntil_, now + kBackOffSeconds);
    if (health < lowHealth && !slamReady && close >= 1)
        backOffUntil_ = std::max(backOffUntil_, now + kBackOffSeconds);
    if (now < backOffUntil_) {
        Vec3 away{0};
        for (const Seen& e : seen)
            if (e.distance < kCrowdRadius) away -= (e.at - here) / std::max(e.distance, 0.5f);
        if (glm::length(Vec3(away.x, 0, away.z)) < 0.2f) away = -toFirst;
        Turn(toFirst);
        if (OpenWay(here, away)) {
            Walk(away, true);
            if (first.distance <= reach * kBlowReach && Facing(toFirst, 25.f)) Blow(now);
            return;
        }
        backOffUntil_ = 0;  // its back to a wall: it stands and fights
    }

    // A group on its way and no slam to meet it: a parked car near by is the next best thing.
    const bool groupComing = within(kGroupRadius) >= kGroupForCar && !slamReady;
    if (liftBtn && liftBtn->activeSelf() && groupComing && first.distance > kLiftSafeDistance) {
        Stop();
        Tap(KeyCode::E);
        liftPressed_ = now;
        return;
    }
    liftPressed_ = -1;
    if (groupComing && first.distance > kLiftSafeDistance) {
        if (GameObject* car = NearestCar(here)) {
            if (car != carSought_) {
                carSought_ = car;
                carSince_ = now;
            }
            if (now - carSince_ > kCarPatience) {
                givenUp_ = car;  // cannot get at it: back to the fists
            } else {
                Vec3 toCar = car->transform().position() - here;
                Vec3 aim = glm::length(Vec3(toCar.x, 0, toCar.z)) > kLiftReach
                               ? Waypoint(here, car->transform().position()) - here
                               : toCar;
                Turn(aim);
                Walk(aim, false);
                return;
            }
        }
    }

    // The fight itself: to the nearest enemy, along the streets, and blows once it is in reach and in front.
    const float distance = first.distance;
    Vec3 aim = distance > reach * 1.5f ? Waypoint(here, first.at) - here : toFirst;
    Turn(aim);
    // In reach of its blows it stands: walking on only shoves a big enemy along the street. But when its
    // blows have not hurt the enemy for a while, something stands between them: it steps in.
    const HealthController* h = first.enemy->GetComponent<HealthController>();
    const float power = h ? h->power : 0;
    if (first.enemy != target_ || power != targetPower_ || distance > reach * kBlowReach) {
        target_ = first.enemy;
        targetPower_ = power;
        targetSince_ = now;
    }
    const bool closeIn = now - targetSince_ > kNoHurtSeconds;
    if (distance > reach * kBlowReach || closeIn)
        Walk(aim, distance > kRunBeyond);
    else
        Stop();
    if (distance <= reach * kBlowReach && Facing(toFirst, 25.f)) Blow(now);
}

void Bot::Blow(double now) {
    if (now < nextBlow_) return;
    Tap(blow_++ % 3 == 2 ? KeyCode::K : KeyCode::J);
    nextBlow_ = now + kBlowGap;
}

bool Bot::OpenWay(Vec3 from, Vec3& direction) {
    // The way straight back first, then ever wider either side, until one leads a few steps over the mesh.
    NavWorld* nav = scene().FindService<NavWorld>();
    direction.y = 0;
    if (!nav || glm::length(direction) < 1e-3f) return nav == nullptr;
    const Vec3 back = glm::normalize(direction);
    for (float degrees : {0.f, 45.f, -45.f, 90.f, -90.f}) {
        const Vec3 d = Turned(back, degrees);
        Vec3 hit;
        if (!nav->Raycast(from, from + d * kBackOffProbe, hit)) {
            direction = d;
            return true;
        }
    }
    return false;
}

}  // namespace sq
