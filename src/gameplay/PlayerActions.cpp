// The play controller's action buttons: punch, kick, the special attack, and lifting and throwing a car.
#include "combat/CarLift.h"
#include "combat/HitFeel.h"
#include "combat/ThrowingCarModule.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlayTuning.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace sq {

namespace {
const PlayTuning::Actions& Timings() {
    return PlayTuning::Get().actions;
}

// The box collider on the object itself (not on a child).
BoxCollider& BoxOf(GameObject& o) {
    auto* box = o.GetComponent<BoxCollider>();
    if (!box) throw MissingReference("'" + o.name + "' has no box collider");
    return *box;
}

// Index 1 is the second child. Its box collider goes off when the car is attached and on again at
// the release.
GameObject& ChildOne(GameObject& car) {
    Transform* c = car.transform().GetChild(1);
    if (!c) throw MissingReference("'" + car.name + "' has no second child");
    return c->gameObject();
}
}  // namespace

void GameManager::OnPunchPress() {
    anim->SetTrigger(Random::Range(0, 2) == 0 ? "punchL" : "punchR");
}

void GameManager::OnKickPressed() {
    anim->SetTrigger(Random::Range(0, 2) == 0 ? "kickL" : "kickR");
}

void GameManager::OnSpecialAttackPressed() {
    if (specialAttackPressed)
        return;  // a second press before the meter has shown its cover is the same press
    anim->SetTrigger("SpecialAttack");
    // SpecialAttackLoading::Update consumes this flag: it shows the full cover, clears the flag
    // and keeps the button unusable until the cover has drained.
    specialAttackPressed = true;
    StartRoutine(StartCarck());
}

Routine GameManager::StartCarck() {
    co_await Wait(Timings().cracksDelay);
    // Where the monster stands now, not where it stood at the press.
    Vec3 at = Player->transform().position();
    Cracks->transform().SetPosition(at);
    Cracks->SetActive(true);
    AttackAnim->transform().SetPosition(at);
    AttackAnim->SetActive(true);
    Attack = true;
    HitFeel::Blast(scene());
}

void GameManager::OnLiftingPressed() {
    // Copied at the press, so the lift and the later throw work on this car without reading
    // carToBeLifted again.
    carriedCar_ = carLift->carToBeLifted;
    GameObject& car = *carriedCar_;
    anim->SetBool("isLifting", true);
    LiftBtn->SetActive(false);
    carIsLifted = true;
    // The car's own box goes off at once; the one on its second child stays on until LiftingWait
    // has waited liftSeconds.
    BoxOf(car).SetEnabled(false);
    StartRoutine(LiftingWait(carriedCar_));
    kickBtn->SetActive(false);
    punchBtn->SetActive(false);
}

Routine GameManager::LiftingWait(Ref<GameObject> car) {
    co_await Wait(Timings().liftSeconds);
    BoxOf(ChildOne(*car)).SetEnabled(false);
    // A kinematic body does not answer to forces or gravity, so the car stays where its new parent
    // carries it.
    if (auto* body = car->GetComponent<Rigidbody>()) body->SetIsKinematic(true);
    Transform& hold = *carLift->carTransform;
    car->transform().SetParent(&carLift->liftCarParent->transform(), true);
    car->transform().SetPosition(hold.position());
    car->transform().SetRotation(hold.rotation());
    ThrowBtn->SetActive(true);
}

void GameManager::OnThrowPressed() {
    anim->SetTrigger("Throw");
    anim->SetBool("isLifting", false);
    ThrowBtn->SetActive(false);
    // Punch and kick come back at the press, while carIsLifted stays true until carThrowWait
    // reaches the release.
    kickBtn->SetActive(true);
    punchBtn->SetActive(true);
    StartRoutine(carThrowWait(carriedCar_));
}

Routine GameManager::carThrowWait(Ref<GameObject> car) {
    // The routine keeps the car carried at the press, whatever is lifted meanwhile.
    co_await Wait(Timings().releaseAt);
    BoxOf(ChildOne(*car)).SetEnabled(true);
    if (auto* body = car->GetComponent<Rigidbody>()) body->SetIsKinematic(false);
    car->transform().SetParent(nullptr, true);
    BoxOf(carLift->carTransform->gameObject()).SetEnabled(true);
    if (auto* module = car->GetComponent<ThrowingCarModule>()) module->thisCarIsThrown = true;
    carIsLifted = false;
    // The three tuning times all count from the press, so each later wait is a difference and the
    // times must ascend. With releaseAt 1, holdColliderOffAt 1.5 and killerOffAt 3, the waits
    // would be 1, 0.5 and 1.5 seconds.
    co_await Wait(Timings().holdColliderOffAt - Timings().releaseAt);
    BoxOf(carLift->carTransform->gameObject()).SetEnabled(false);
    co_await Wait(Timings().killerOffAt - Timings().holdColliderOffAt);
    if (auto* module = car->GetComponent<ThrowingCarModule>()) BoxOf(*module->enemyKiller).SetEnabled(false);
    // Read after the last wait, so the fire appears where the car has got to by then, not where it
    // was released.
    CarFire->transform().SetPosition(car->transform().position());
    CarFire->SetActive(true);
}

}  // namespace sq
