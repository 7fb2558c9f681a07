// The generated meshes are what physics, navigation and the renderer all build on: they must be closed, wound
// counter-clockwise seen from outside (our left-handed rule: cross(c - a, b - a) points out), with normals
// out.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "platform/core/Log.h"
#include "platform/core/Primitives.h"

namespace sq {
namespace {

// Checks generated meshes by their geometry: a table of closed shapes with expected bounds runs
// through tests of closure, winding, normals and size, while planes, merged parts and bad input
// have tests of their own. OutwardByWinding gives the direction a triangle faces and is shared by
// the winding checks; ExpectClosed matches edges after joining vertices that lie at the same
// place. The table's shapes are centred on the origin, and the outward test relies on that: it
// takes the direction from the origin to a triangle's centre as outward.
struct Shape {
    std::string name;
    MeshData mesh;
    Vec3 min, max;
};

std::vector<Shape> Shapes() {
    // Sizes are full extents, so a box of 2 spans -1 to 1. A capsule's height includes its caps:
    // height 3 spans -1.5 to 1.5. The short one asks for 0.2 with radius 0.5, but the caps alone
    // need 1, so it is expected to come out with a sphere's bounds.
    return {
        {"box", Primitives::Box({2, 4, 6}), {-1, -2, -3}, {1, 2, 3}},
        {"sphere", Primitives::Sphere(1.5f), {-1.5f, -1.5f, -1.5f}, {1.5f, 1.5f, 1.5f}},
        {"capsule", Primitives::Capsule(0.5f, 3.f), {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
        {"short capsule", Primitives::Capsule(0.5f, 0.2f), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"cylinder", Primitives::Cylinder(1.f, 2.f), {-1, -1, -1}, {1, 1, 1}},
    };
}

Vec3 OutwardByWinding(const MeshData& m, size_t t) {
    // t is the offset of the triangle's first index, not its number, so callers step by three. The
    // result is not normalised; a triangle without area gives zero and fails the strict
    // comparisons.
    const Vec3 &a = m.positions[m.indices[t]], &b = m.positions[m.indices[t + 1]],
               &c = m.positions[m.indices[t + 2]];
    return glm::cross(c - a, b - a);
}

// Every edge, with vertices welded by position, must be walked once each way: no holes, no flipped triangle.
void ExpectClosed(const MeshData& m, const std::string& name) {
    // Corners are repeated where normals differ, so raw indices would make such seams look like
    // holes. A box's 24 vertices become 8 ids.
    std::map<std::tuple<long, long, long>, int> ids;
    auto weld = [&](uint32_t i) {
        // Rounding after the scaling joins points that differ by tiny errors: 0.5 and 0.50001 both
        // give 5000.
        Vec3 p = m.positions[i] * 1e4f;
        auto key = std::make_tuple(std::lround(p.x), std::lround(p.y), std::lround(p.z));
        // emplace leaves an existing entry alone and returns it, so a repeated position keeps its
        // first id.
        return ids.emplace(key, static_cast<int>(ids.size())).first->second;
    };
    std::map<std::pair<int, int>, int> edges;
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        int v[3] = {weld(m.indices[t]), weld(m.indices[t + 1]), weld(m.indices[t + 2])};
        // Edges are directed: triangle 0, 1, 2 counts 0-1, 1-2 and 2-0. A flipped neighbour would
        // count a shared edge twice in one direction.
        for (int k = 0; k < 3; ++k) ++edges[{v[k], v[(k + 1) % 3]}];
    }
    int bad = 0;
    // count() comes before operator[], so a missing reverse edge is noted without inserting an
    // entry into the map being walked.
    for (auto& [e, n] : edges)
        if (n != 1 || edges.count({e.second, e.first}) == 0 || edges[{e.second, e.first}] != 1) ++bad;
    EXPECT_EQ(bad, 0) << name << ": edges not shared by exactly one triangle each way";
}

TEST(Primitives, ClosedWithNormalsAndWindingOutward) {
    for (const Shape& s : Shapes()) {
        const MeshData& m = s.mesh;
        ASSERT_GT(m.triangleCount(), 0u) << s.name;
        ASSERT_EQ(m.normals.size(), m.positions.size()) << s.name;
        ASSERT_EQ(m.uvs.size(), m.positions.size()) << s.name;
        ExpectClosed(m, s.name);
        int inward = 0, againstNormals = 0;
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            Vec3 out = OutwardByWinding(m, t);
            Vec3 centroid =
                (m.positions[m.indices[t]] + m.positions[m.indices[t + 1]] + m.positions[m.indices[t + 2]]) /
                3.f;
            // These solids are convex around the origin, so an outward face has the origin behind
            // it.
            if (glm::dot(out, centroid) <= 0) ++inward;
            for (int k = 0; k < 3; ++k)
                if (glm::dot(out, m.normals[m.indices[t + k]]) <= 0) ++againstNormals;
        }
        EXPECT_EQ(inward, 0) << s.name << ": triangles wound inward";
        EXPECT_EQ(againstNormals, 0) << s.name << ": normals against the winding";
        for (const Vec3& n : m.normals) EXPECT_NEAR(glm::length(n), 1.f, 1e-4f) << s.name;
    }
}

TEST(Primitives, BoundsMatchTheSizes) {
    for (const Shape& s : Shapes()) {
        // Rounded shapes reach these bounds only if they have vertices at the very ends of each
        // axis.
        Bounds b = s.mesh.bounds();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(b.min[i], s.min[i], 1e-4f) << s.name << " axis " << i;
            EXPECT_NEAR(b.max[i], s.max[i], 1e-4f) << s.name << " axis " << i;
        }
    }
}

TEST(Primitives, PlaneFacesUpAcrossItsSize) {
    // Three divisions each way make 9 cells of two triangles, 18 in all.
    MeshData p = Primitives::Plane(10, 4, 3);
    EXPECT_EQ(p.triangleCount(), 18u);
    for (size_t t = 0; t < p.indices.size(); t += 3) EXPECT_GT(OutwardByWinding(p, t).y, 0);
    for (const Vec3& n : p.normals) EXPECT_EQ(n, Vec3(0, 1, 0));
    Bounds b = p.bounds();
    EXPECT_EQ(b.min, Vec3(-5, 0, -2));
    EXPECT_EQ(b.max, Vec3(5, 0, 2));
}

TEST(Primitives, MergePlacesPartsAndKeepsMirroredOnesOutward) {
    Mat4 left = glm::translate(Mat4(1), Vec3(-2, 0, 0));
    // The scale acts first, then the move to x = 2. Mirroring reverses the winding, so Merge must
    // turn these triangles round to keep them facing out.
    Mat4 mirrored = glm::scale(glm::translate(Mat4(1), Vec3(2, 0, 0)), Vec3(-1, 1, 1));
    MeshData m = Primitives::Merge({{Primitives::Box(), left}, {Primitives::Box(), mirrored}});
    EXPECT_EQ(m.positions.size(), 48u);
    EXPECT_EQ(m.bounds().min, Vec3(-2.5f, -0.5f, -0.5f));
    EXPECT_EQ(m.bounds().max, Vec3(2.5f, 0.5f, 0.5f));
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        // A box has 36 indices and parts keep their order, so t below 36 is the left box. Outward
        // is judged from each box's own centre, as the merged mesh does not surround a single
        // point.
        Vec3 centre(t < 36 ? -2.f : 2.f, 0, 0);
        Vec3 centroid =
            (m.positions[m.indices[t]] + m.positions[m.indices[t + 1]] + m.positions[m.indices[t + 2]]) / 3.f;
        EXPECT_GT(glm::dot(OutwardByWinding(m, t), centroid - centre), 0) << "triangle " << t / 3;
        EXPECT_GT(glm::dot(m.normals[m.indices[t]], centroid - centre), 0) << "triangle " << t / 3;
    }
}

TEST(Primitives, BadInputGivesAnEmptyMeshAndAnError) {
    // Without a TestWorld here, the log is cleared by hand, so that earlier lines cannot satisfy
    // the checks below.
    Log::ClearCaptured();
    MeshData broken;
    broken.positions = {{0, 0, 0}, {1, 0, 0}};
    // Two positions allow only indices 0 and 1. Merge must drop this part and still keep the good
    // box's 24 vertices.
    broken.indices = {0, 1, 7};
    MeshData merged = Primitives::Merge({{broken, Mat4(1)}, {Primitives::Box(), Mat4(1)}});
    EXPECT_EQ(merged.positions.size(), 24u);
    EXPECT_TRUE(Log::Contains("index 7"));
    EXPECT_EQ(Primitives::Box({1, NAN, 1}).triangleCount(), 0u);
    EXPECT_EQ(Primitives::Sphere(-1).triangleCount(), 0u);
    EXPECT_TRUE(Log::Contains("sphere radius -1"));
}

}  // namespace
}  // namespace sq
