#pragma once
// A flat ground of 40 m × 40 m around the origin, with whatever sources and agents a test adds, run through
// the real frame loop.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/MeshShapes.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/NavWorld.h"
#include "support/TestWorld.h"

namespace sq::test {

class NavFixture : public ::testing::Test {
protected:
    static constexpr float kGround = 40.f;

    static GameObject& AddSource(Scene& s, const char* name, MeshData mesh, NavArea area, Vec3 at) {
        GameObject& o = s.CreateGameObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<NavMeshSource>(std::make_shared<const MeshData>(std::move(mesh)), area);
        return o;
    }
    static void Ground(Scene& s) {
        AddSource(s, "Ground", MeshShapes::Plane({kGround, kGround}), NavArea::Walk, {});
    }
    // A building standing on the ground, centred at (x, z).
    static void Building(Scene& s, float x, float z, Vec3 size) {
        AddSource(s, "Building", MeshShapes::Box(size), NavArea::NotWalkable, {x, size.y / 2, z});
    }

    void Open(std::function<void(Scene&)> build) { world = std::make_unique<TestWorld>(std::move(build)); }

    NavMeshAgent& Agent(const char* name, Vec3 at) {
        GameObject& o = world->Create(name);
        o.transform().SetPosition(at);
        return o.AddComponent<NavMeshAgent>();
    }
    NavWorld& nav() { return world->scene().Service<NavWorld>(); }

    // Steps until the agent is within `near` of its destination or `seconds` pass; calls `each` every frame.
    template <class F>
    bool WalkUntilThere(NavMeshAgent& agent, float near, double seconds, F&& each) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            world->Step();
            each();
            if (math::Distance(agent.transform().position(), agent.destination()) < near) return true;
        }
        return false;
    }

    std::unique_ptr<TestWorld> world;
};

}  // namespace sq::test
