/*
 * Copies the main camera's rotation in LateUpdate; with no enabled camera the rotation stays
 * unchanged.
 */
#include "platform/render/FaceCamera.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace sq {

void FaceCamera::LateUpdate() {
    if (Camera* cam = Camera::main()) transform().SetRotation(cam->transform().rotation());
}

}  // namespace sq
