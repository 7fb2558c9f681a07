/*
 * Replaces an object by flying boxes. Break, called directly or from a hard enough collision,
 * gathers the pieces of the drawn meshes, thins them to the cap, has Spawn turn each one kept into
 * a chunk with its own Debris, then hides the object. From there each chunk runs on its own.
 */
#include "platform/effects/Breakable.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Primitives.h"
#include "platform/core/Scene.h"
#include "platform/core/Trace.h"
#include "platform/core/Transform.h"
#include "platform/effects/Debris.h"
#include "platform/effects/MeshPieces.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace sq {

namespace {

const std::shared_ptr<Mesh>& UnitCube() {
    static const std::shared_ptr<Mesh> cube = Mesh::Make(Primitives::Box(), "Chunk");
    return cube;
}

}  // namespace

void Breakable::Spawn(MeshRenderer& r, const MeshPiece& piece, Vec3 centre, Vec3 velocity) {
    const Transform& t = r.transform();
    const Vec3 scale = t.lossyScale();
    GameObject& chunk = scene().CreateGameObject(gameObject().name + "Chunk");
    chunk.SetActive(false);  // made whole before it enters the world
    const Vec3 at = Vec3(r.drawMatrix() * Vec4(piece.center, 1));
    chunk.transform().SetPosition(at);
    chunk.transform().SetRotation(t.rotation());
    chunk.transform().SetLocalScale(piece.size * scale);
    chunk.AddComponent<MeshRenderer>(UnitCube(), r.material());
    // A mirrored object has a negative scale, which would spoil the smallest and largest sides
    // taken below.
    const Vec3 drawn = piece.size * glm::abs(scale);
    const Vec3 out = at - centre;
    const float length = glm::length(out);
    // A piece right at the centre has no direction outward, so it goes straight up.
    const Vec3 push = length > 1e-4f ? out / length * burst : Vec3(0, burst, 0);
    Debris& debris = chunk.AddComponent<Debris>();
    debris.velocity = velocity + push + Vec3(0, burst * 0.5f, 0);
    // A tumble about the axis across its flight, faster for a small piece; from its place, not a dice.
    const Vec3 across = glm::cross(Vec3(0, 1, 0), push);
    debris.spin = (glm::length(across) > 1e-4f ? glm::normalize(across) : Vec3(1, 0, 0)) * (burst * 60.f);
    // Sides of 0.6, 0.4 and 0.8 give a sphere of radius 0.2 and a sink depth of 1.3.
    debris.radius = std::max(0.05f, 0.5f * std::min(drawn.x, std::min(drawn.y, drawn.z)));
    debris.lifetime = lifetime;
    debris.sinkSeconds = sinkSeconds;
    debris.sinkDepth = std::max(drawn.x, std::max(drawn.y, drawn.z)) + 0.5f;
    chunk.SetActive(true);
}

bool Breakable::Break(Vec3 velocity) {
    if (broken_ || !gameObject().activeInHierarchy() || gameObject().isDestroyed()) return false;
    broken_ = true;
    chunks_ = 0;
    // A zero velocity counts as none given, so a moving object's chunks carry on with its own
    // body's speed.
    if (velocity == Vec3(0))
        if (auto* body = GetComponentInParent<Rigidbody>(); body && !body->isKinematic())
            velocity = body->velocity();
    // Every piece of every mesh first, so a cap thins them evenly instead of leaving out whole parts.
    struct Candidate {
        MeshRenderer* renderer;
        const MeshPiece* piece;
    };
    // The piece pointers lead into the MeshPieces cache, whose map entries stay in place while
    // other meshes are added.
    std::vector<Candidate> all;
    for (MeshRenderer* r : gameObject().GetComponentsInChildren<MeshRenderer>()) {
        if (!r->mesh || !r->material()) continue;
        for (const MeshPiece& piece : MeshPieces::Of(r->mesh, r->transform().lossyScale(), pieceSize))
            all.push_back({r, &piece});
    }
    const size_t cap = static_cast<size_t>(std::max(maxChunks, 0));
    const Vec3 centre = transform().position();
    for (size_t i = 0; i < all.size() && static_cast<size_t>(chunks_) < cap; ++i) {
        // Keeps a piece only where the scaled index steps up to the next whole number. With 10
        // pieces and a cap of 4 that is at 2, 4, 7 and 9, exactly the cap.
        if (all.size() > cap && (i * cap) / all.size() == ((i + 1) * cap) / all.size()) continue;
        Spawn(*all[i].renderer, *all[i].piece, centre, velocity);
        ++chunks_;
    }
    Trace::Emit("break", {{"path", gameObject().path()}, {"pieces", chunks_}});
    gameObject().SetActive(false);
    return true;
}

void Breakable::OnCollisionEnter(Collision& collision) {
    if (breakSpeed > 0 && collision.rigidbody && glm::length(collision.relativeVelocity) >= breakSpeed)
        Break(collision.rigidbody->velocity());
}

}  // namespace sq
