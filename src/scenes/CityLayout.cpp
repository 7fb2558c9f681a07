/*
 * Turns the city's JSON into a street grid and answers whether a point is on a road, in a building
 * or walkable. FromJson works in a fixed order: the streets cut the district into spans, pairs of
 * spans make the blocks, and the plaza is then checked against those blocks. Faults go to the
 * reader's Fail while parsing carries on, so a layout is only meaningful if the reader has not
 * failed.
 */
#include "scenes/CityLayout.h"

#include <cmath>

#include "platform/core/Ref.h"
#include "platform/services/JsonReader.h"
#include "platform/services/Resources.h"

namespace sq {

namespace {

// [minX, minZ, maxX, maxZ], not empty.
Rect ReadRect(const JsonReader& r, const char* field) {
    std::vector<float> v = r.Floats(field);
    if (r.failed()) return {};
    if (v.size() != 4) {
        r.Fail(field, "expected 4 numbers (min x, min z, max x, max z)");
        return {};
    }
    Rect rect{v[0], v[1], v[2], v[3]};
    if (!(rect.width() > 0 && rect.depth() > 0)) r.Fail(field, "must have its minimum below its maximum");
    return rect;
}

// The comparison is exact, so the plaza's edges in the file must give the very floats that
// FromJson computes from the streets, not merely close ones.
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
    CityLayout c;
    c.halfExtent_ = r.Float("halfExtent");
    if (!(c.halfExtent_ > 0)) r.Fail("halfExtent", "must be above 0");
    c.roadHalfWidth_ = r.Float("roadHalfWidth");
    if (!(c.roadHalfWidth_ > 0)) r.Fail("roadHalfWidth", "must be above 0");
    c.kerbHeight_ = r.Float("kerbHeight");
    if (c.kerbHeight_ < 0) r.Fail("kerbHeight", "must not be negative");
    c.streets_ = r.Floats("streets");

    // The roads cut the district into spans; each street must leave room on both sides of it.
    const float e = c.halfExtent_, w = c.roadHalfWidth_;
    // The walk keeps the east edge of the last road in from. With an extent of 60, a half width of
    // 5 and streets at -20 and 20, the spans are -60..-25, -15..15 and 25..60, which make nine
    // blocks.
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

    c.plaza_ = ReadRect(r, "plaza");
    bool plazaIsABlock = false;
    for (const Rect& b : c.blocks_) plazaIsABlock = plazaIsABlock || Same(b, c.plaza_);
    if (!plazaIsABlock) r.Fail("plaza", "must be one of the blocks between the streets");

    r.Each("buildings", [&c](const JsonReader& b) {
        Building building{ReadRect(b, "footprint"), b.Float("height"), b.Int("style")};
        if (!(building.height > 0)) b.Fail("height", "must be above 0");
        if (building.style < 0) b.Fail("style", "must not be negative");
        c.buildings_.push_back(building);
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
        // The margin widens the footprint as a rectangle, corners included: with 0.5, a point 0.5
        // m out on both axes still counts as inside.
        if (x >= f.minX - margin && x <= f.maxX + margin && z >= f.minZ - margin && z <= f.maxZ + margin)
            return true;
    }
    return false;
}

bool CityLayout::Walkable(float x, float z, float margin) const {
    // The margin also pulls in the rim: an extent of 60 and a margin of 0.8 allow up to 59.2.
    float limit = halfExtent_ - margin;
    if (std::abs(x) > limit || std::abs(z) > limit) return false;
    return !InsideBuilding(x, z, margin);
}

}  // namespace sq
