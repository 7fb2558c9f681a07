#include "combat/Bot.h"

#include <algorithm>
#include <cmath>

#include "combat/HealthController.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/nav/NavWorld.h"
#include "platform/ui/Image.h"

namespace sq {

namespace {
constexpr double kBlowGap = 0.45;  // seconds between two presses of punch or kick
constexpr double kRepathSeconds = 0.5;
constexpr double kRetreatSeconds = 2.5;
constexpr float kCrowdRadius = 5.f;
constexpr float kMouseDegreesPerPixel = 1.f / 6.f;  // mouse axis 0.1/pixel × 100°/s × 1/60 s

float Yaw(Vec3 dir) {
    return std::atan2(dir.x, dir.z) * math::kRad2Deg;
}

float DeltaAngle(float from, float to) {
    float d = std::fmod(to - from + 540.f, 360.f) - 180.f;
    return d;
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

GameObject* Bot::NearestEnemy(Vec3 from, int& closeCount) const {
    GameObject* best = nullptr;
    float bestDistance = 1e9f;
    closeCount = 0;
    for (GameObject* e : scene().FindGameObjectsWithTag("Enemy")) {
        // A fallen enemy lies there a moment before it goes; the bot sees it fall and leaves it.
        if (auto* h = e->GetComponent<HealthController>(); h && h->isDead) continue;
        Vec3 d = e->transform().position() - from;
        d.y = 0;
        float dist = glm::length(d);
        if (dist < kCrowdRadius) ++closeCount;
        if (dist < bestDistance) {
            bestDistance = dist;
            best = e;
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
        pathTime_ = Time::timeAsDouble();
    }
    while (path_.size() > 1) {
        Vec3 d = path_.front() - from;
        d.y = 0;
        if (glm::length(d) > 1.f) break;
        path_.erase(path_.begin());
    }
    return path_.empty() ? to : path_.front();
}

void Bot::LateUpdate() {
    for (KeyCode k : releaseNext_) Input::Queue({InputEvent::Kind::KeyUp, k});
    releaseNext_.clear();
    if (Time::timeScale() == 0) return;
    // Like a player, it waits for the controls to come up (after the tutorial lines).
    if (healthBar && !healthBar->gameObject().activeInHierarchy()) return;

    Transform& me = transform();
    Vec3 here = me.position();
    int close = 0;
    GameObject* enemy = NearestEnemy(here, close);
    if (!enemy) {
        for (KeyCode k : {KeyCode::W, KeyCode::S}) Hold(k, false);
        return;
    }
    Vec3 target = enemy->transform().position();
    Vec3 flat = target - here;
    flat.y = 0;
    float distance = glm::length(flat);
    double now = Time::timeAsDouble();

    if (healthBar && healthBar->fillAmount() < lowHealth && retreatUntil_ == 0)
        retreatUntil_ = now + kRetreatSeconds;
    bool retreating = now < retreatUntil_;

    // Face the way to go: the next corner of the path, or the enemy once in reach (or while backing off from it).
    Vec3 aim = !retreating && distance > reach * 1.5f ? Waypoint(here, target) - here : flat;
    float turn = std::clamp(DeltaAngle(me.eulerAngles().y, Yaw(aim)), -turnPerFrame, turnPerFrame);
    if (std::abs(turn) > 0.05f)
        Input::Queue(
            {InputEvent::Kind::MouseMove, KeyCode::None, kMousePointerId, {turn / kMouseDegreesPerPixel, 0}});

    bool facing = std::abs(DeltaAngle(me.eulerAngles().y, Yaw(flat))) < 25.f;
    Hold(KeyCode::W, !retreating && distance > reach);
    Hold(KeyCode::S, retreating);

    if (!retreating && distance <= reach * 1.3f && facing && now >= nextBlow_) {
        bool slamReady = specialCover && !specialCover->activeSelf();
        if (close >= 2 && slamReady) {
            Tap(KeyCode::L);
        } else {
            Tap(blow_++ % 3 == 2 ? KeyCode::K : KeyCode::J);
        }
        nextBlow_ = now + kBlowGap;
    }
}

}  // namespace sq
