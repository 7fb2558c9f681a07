#pragma once
// The pictures and the 3D stage the store and the character carousel share.
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace sq {

class GameObject;
class Scene;
class Sprite;
class Transform;

namespace storelook {

// A gold coin.
std::shared_ptr<Sprite> Coin();
// A monster's card: a badge in its colour on a dark ground.
std::shared_ptr<Sprite> Card(const std::string& name, Vec3 colour);

struct Stage {
    GameObject* root;
    Transform* turntable;  // the figures stand on it
};
// A lit turntable with its own camera far from anything else in the scene, shown while `panel` is.
Stage BuildStage(Scene& scene, GameObject& panel, const std::string& name, Vec3 at, float degreesPerSecond);

}  // namespace storelook
}  // namespace sq
