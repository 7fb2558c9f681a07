// The world drawn as lines for the debug view: every collider's outline, coloured by what it is, and the
// probes of the frame.
#include <btBulletDynamicsCommon.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsShapes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace sq {

using physics::FromBt;
using physics::ToBt;

namespace {

// Collects Bullet's wireframes, with a cap per object so a whole city mesh stays drawable.
struct LineCollector : btIDebugDraw {
    // Borrowed from the caller; lines are appended after what it already holds.
    std::vector<DebugLine>* out = nullptr;
    // Counts down with each accepted line. At zero further lines are dropped, though Bullet still
    // walks the rest of the shape.
    size_t budget = 0;
    void drawLine(const btVector3& a, const btVector3& b, const btVector3& color) override {
        if (budget == 0) return;
        --budget;
        out->push_back({FromBt(a), FromBt(b), FromBt(color)});
    }
    void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
    void reportErrorWarning(const char* text) override { Log::Error("physics: {}", text); }
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int) override {}
    int getDebugMode() const override { return DBG_DrawWireframe; }
};

}  // namespace

// The first line added in a new frame clears those of the earlier one, so nothing has to reset the
// buffer between frames.
void PhysicsWorld::AddProbeLine(const DebugLine& line) {
    if (probeFrame_ != Time::frameCount()) {
        probeLines_.clear();
        probeFrame_ = Time::frameCount();
    }
    probeLines_.push_back(line);
}

void PhysicsWorld::DebugLines(std::vector<DebugLine>& out) const {
    // Old lines stay in the buffer until the next AddProbeLine, so the frame is compared here too.
    if (probeFrame_ == Time::frameCount()) out.insert(out.end(), probeLines_.begin(), probeLines_.end());
    LineCollector lines;
    lines.out = &out;
    btIDebugDraw* previous = world_->getDebugDrawer();
    // The collector lives on this stack frame, so it is installed just for the loop and the
    // earlier drawer is put back.
    world_->setDebugDrawer(&lines);
    for (Collider* c : colliders_) {
        if (!c->shape_) continue;
        btVector3 color(0.6f, 0.6f, 0.6f);  // parked
        // Being a trigger outranks the mode. Parts of a kinematic body fail the third test and
        // share the last colour with moved and attached colliders.
        if (c->trigger_)
            color = btVector3(1.f, 0.8f, 0.1f);
        else if (c->mode_ == Collider::Mode::Character)
            color = btVector3(1.f, 0.4f, 1.f);
        else if (c->mode_ == Collider::Mode::BodyPart && !c->body_->isKinematic_)
            color = btVector3(0.2f, 1.f, 0.3f);
        else if (c->mode_ != Collider::Mode::Static)
            color = btVector3(0.3f, 0.6f, 1.f);
        Vec3 p;
        Quat r;
        ShapePose(*c, p, r);
        // Refilled per collider, so one large mesh cannot use up the share of those after it.
        lines.budget = kMaxLinesPerMesh;
        world_->debugDrawObject(ToBt(r, p), c->shape_.get(), color);
    }
    world_->setDebugDrawer(previous);
}

}  // namespace sq
