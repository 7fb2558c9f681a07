#pragma once

namespace sq {

class GameObject;

// The city never moves: its many small meshes are cheaper drawn as a few big ones. Combine merges every mesh
// under a root into one mesh per material and per square of ground, so culling still throws out what is
// behind the camera, and disables the originals (their objects, colliders included, stay).
class StaticBatching {
public:
    // Returns how many merged renderers were made. `cellSize` is the side of a square, in metres.
    static int Combine(GameObject& root, float cellSize = 40.f);
};

}  // namespace sq
