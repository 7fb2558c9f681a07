#include "scenes/city/CityLayout.h"

#include <cmath>

#include "platform/core/Ref.h"
#include "platform/services/JsonReader.h"
#include "platform/services/Resources.h"

namespace sq {

namespace {

// What city.json may hold. The district's grid of navmesh cells grows with the square of its size, so it
// stops at 150 m a side from the middle (the level records' district is 70); what lies inside it (streets,
// plaza, footprints) is checked against the district itself below.
constexpr double kWidest = 150;
constexpr FieldRange kCityRanges[] = {
    {"halfExtent", FieldRange::Number, 10, kWidest, "m"},
    {"roadHalfWidth", FieldRange::Number, 1, 20, "m"},
    {"kerbHeight", FieldRange::Number, 0, 1, "m"},
    {"streets", FieldRange::Count, 0, 16},
    {"streets[]", FieldRange::Number, -kWidest, kWidest, "m"},
    {"plaza", FieldRange::Count, 4, 4},
    {"plaza[]", FieldRange::Number, -kWidest, kWidest, "m"},
    {"buildings", FieldRange::Count, 0, 400},
    {"buildings[].footprint", FieldRange::Count, 4, 4},
    {"buildings[].footprint[]", FieldRange::Number, -kWidest, kWidest, "m"},
    {"buildings[].height", FieldRange::Number, 0.5, 200, "m"},
    {"buildings[].style", FieldRange::Whole, 0, 3},
};

// [minX, minZ, maxX, maxZ], not empty and inside the district.
Rect ReadRect(const JsonReader& r, const char* field, float halfExtent) {
    std::vector<float> v = r.Floats(field);
    if (r.failed()) return {};
    Rect rect{v[0], v[1], v[2], v[3]};
    if (!(rect.width() > 0 && rect.depth() > 0)) r.Fail(field, "must have its minimum below its maximum");
    for (float edge : v)
        if (std::abs(edge) > halfExtent) r.Fail(field, "must lie inside the district (halfExtent)");
    return rect;
}

bool Same(const Rect& a, const Rect& b) {
    return a.minX == b.minX && a.minZ == b.minZ && a.maxX == b.maxX && a.maxZ == b.maxZ;
}

}  // namespace

const CityLayout* CityLayout::Load() {
    return Resources::Shared<CityLayout>("city");
}

const CityLayout& CityLayout::Get() {
    if (const CityLayout* layout = Load()) return *layout;
    throw MissingReference("city.json could not be read");
}

CityLayout CityLayout::FromJson(const JsonReader& r) {
    r.UseRanges(kCityRanges);
    CityLayout c;
    c.halfExtent_ = r.Float("halfExtent");
    c.roadHalfWidth_ = r.Float("roadHalfWidth");
    c.kerbHeight_ = r.Float("kerbHeight");
    c.streets_ = r.Floats("streets");
    if (r.failed()) return c;

    // The roads cut the district into spans; each street must leave room on both sides of it.
    const float e = c.halfExtent_, w = c.roadHalfWidth_;
    float from = -e;
    for (float s : c.streets_) {
        if (!(s - w > from)) r.Fail("streets", "must run west to east, apart and inside the district");
        c.spans_.push_back({from, s - w});
        from = s + w;
    }
    if (!(e > from)) r.Fail("streets", "must run west to east, apart and inside the district");
    c.spans_.push_back({from, e});
    for (float s : c.streets_) {
        c.roads_.push_back({s - w, -e, s + w, e});  // north-south
        c.roads_.push_back({-e, s - w, e, s + w});  // east-west
    }
    for (auto [x0, x1] : c.spans_)
        for (auto [z0, z1] : c.spans_) c.blocks_.push_back({x0, z0, x1, z1});

    c.plaza_ = ReadRect(r, "plaza", e);
    bool plazaIsABlock = false;
    for (const Rect& b : c.blocks_) plazaIsABlock = plazaIsABlock || Same(b, c.plaza_);
    if (!plazaIsABlock) r.Fail("plaza", "must be one of the blocks between the streets");

    r.Each("buildings", [&c, e](const JsonReader& b) {
        c.buildings_.push_back({ReadRect(b, "footprint", e), b.Float("height"), b.Int("style")});
    });
    return c;
}

bool CityLayout::OnRoad(float x, float z) const {
    for (const Rect& r : roads_)
        if (r.Contains(x, z)) return true;
    return false;
}

bool CityLayout::InsideBuilding(float x, float z, float margin) const {
    for (const Building& b : buildings_) {
        const Rect& f = b.footprint;
        if (x >= f.minX - margin && x <= f.maxX + margin && z >= f.minZ - margin && z <= f.maxZ + margin)
            return true;
    }
    return false;
}

bool CityLayout::Walkable(float x, float z, float margin) const {
    float limit = halfExtent_ - margin;
    if (std::abs(x) > limit || std::abs(z) > limit) return false;
    return !InsideBuilding(x, z, margin);
}

}  // namespace sq
