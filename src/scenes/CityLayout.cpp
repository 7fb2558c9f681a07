#include "scenes/CityLayout.h"

#include <cmath>

namespace sq {

const CityLayout& CityLayout::Get() {
    static const CityLayout layout;
    return layout;
}

CityLayout::CityLayout() {
    streets_ = {-40.f, 0.f, 40.f};
    const float e = kHalfExtent;
    for (float s : streets_) {
        roads_.push_back({s - kRoadHalfWidth, -e, s + kRoadHalfWidth, e});  // north-south
        roads_.push_back({-e, s - kRoadHalfWidth, e, s + kRoadHalfWidth});  // east-west
    }
    // Blocks: the spans between consecutive street edges, and out to the district's rim.
    std::vector<std::pair<float, float>> spans;
    float from = -e;
    for (float s : streets_) {
        spans.push_back({from, s - kRoadHalfWidth});
        from = s + kRoadHalfWidth;
    }
    spans.push_back({from, e});
    int n = 0;
    for (auto [x0, x1] : spans) {
        for (auto [z0, z1] : spans) {
            Rect block{x0, z0, x1, z1};
            blocks_.push_back(block);
            ++n;
            // The block north-east of the centre is the open plaza, with the fountain in its middle.
            if (x0 == 5.f && z0 == 5.f) {
                plaza_ = block;
                continue;
            }
            // Two to four buildings per block, set back behind the pavement, with alleys between them.
            Rect lot{x0 + kPavement, z0 + kPavement, x1 - kPavement, z1 - kPavement};
            bool splitX = lot.width() > 20.f;
            bool splitZ = lot.depth() > 20.f;
            const float alley = 4.f;
            int nx = splitX ? 2 : 1, nz = splitZ ? 2 : 1;
            float w = (lot.width() - alley * (nx - 1)) / nx;
            float d = (lot.depth() - alley * (nz - 1)) / nz;
            for (int i = 0; i < nx; ++i) {
                for (int j = 0; j < nz; ++j) {
                    Rect f{lot.minX + i * (w + alley), lot.minZ + j * (d + alley),
                           lot.minX + i * (w + alley) + w, lot.minZ + j * (d + alley) + d};
                    // Heights vary block by block, so the skyline is not a flat wall.
                    int k = n * 7 + i * 3 + j * 5;
                    float h = 9.f + static_cast<float>((k * 37) % 23);
                    buildings_.push_back({f, h, k % 4});
                }
            }
        }
    }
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
    float limit = kHalfExtent - margin;
    if (std::abs(x) > limit || std::abs(z) > limit) return false;
    return !InsideBuilding(x, z, margin);
}

}  // namespace sq
