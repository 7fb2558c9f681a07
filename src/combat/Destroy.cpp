/*
 * DestoyCars moves Fire to the Player object's position and then switches it on, but only while
 * the GameManager's Attack flag is set.
 */
#include "combat/Destroy.h"

#include "gameplay/GameManager.h"
#include "platform/core/Scene.h"

namespace sq {

Destroy::Destroy() {
    Expose("DestoyCars", &Destroy::DestoyCars);
}

void Destroy::Start() {
    hud = scene().FindObjectOfType<GameManager>();
}

void Destroy::DestoyCars() {
    if (!hud->Attack) return;
    Fire->transform().SetPosition(Player->transform().position());
    Fire->SetActive(true);
}

}  // namespace sq
