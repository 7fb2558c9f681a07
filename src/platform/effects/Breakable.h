#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace sq {

class MeshRenderer;
struct MeshPiece;

// Something that breaks into pieces: every mesh drawn on its object and below is cut into box chunks
// (MeshPieces), the object is hidden, and the chunks fly off with its velocity as debris (Debris) that meets
// only the still world and goes after a few seconds. Breaks once; a second break is refused.
class Breakable : public Behaviour {
public:
    float pieceSize = 0.7f;   // metres a side, about
    float burst = 2.5f;       // metres a second out from the centre, on top of the inherited velocity
    float lifetime = 3.f;     // seconds a chunk lies before it sinks
    float sinkSeconds = 1.f;  // then it sinks out of sight and is removed
    // Breaks when a body strikes it at least this fast (metres a second); 0: only when told to.
    float breakSpeed = 0;
    int maxChunks = 96;  // over one break: past it, every so many pieces are left out

    // Breaks now with `velocity` (the object's own body's, when it has one and none is given). False when it
    // broke already or is not in the scene.
    bool Break(Vec3 velocity = Vec3(0));
    bool broken() const { return broken_; }
    // The chunks made by the last break.
    int chunkCount() const { return chunks_; }

    void OnCollisionEnter(Collision& collision) override;

private:
    void Spawn(MeshRenderer& renderer, const MeshPiece& piece, Vec3 centre, Vec3 velocity);

    bool broken_ = false;
    int chunks_ = 0;
};

}  // namespace sq
