/*
 * Copies Environment in Start and switches on the copy, not the template.
 */
#include "menus/EvrLoader.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace sq {

void EvrLoader::Start() {
    scene().Instantiate(*Environment, transform().position(), transform().rotation()).SetActive(true);
}

}  // namespace sq
