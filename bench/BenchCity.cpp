/*
 * Builds a fixed district once, on the first call to Get, and hands the same read-only data to
 * every caller. The street centre lines are laid first, because the roads, the blocks between
 * neighbouring lines and StreetPoints all derive from them. Each block then places its own
 * buildings, with one running number deciding their heights.
 */
#include "BenchCity.h"

namespace sq {

const BenchCity& BenchCity::Get() {
    static const BenchCity city;
    return city;
}

BenchCity::BenchCity() {
    for (float s = -kHalfExtent; s <= kHalfExtent + 0.1f; s += kStreetPitch) streets_.push_back(s);
    const float span = 2 * kHalfExtent + kRoadWidth;
    for (float s : streets_) {
        roads_.push_back({{s, 0, 0}, {kRoadWidth, 0, span}});
        roads_.push_back({{0, 0, s}, {span, 0, kRoadWidth}});
    }
    // Five by five blocks of eight buildings each: four along x, two along z.
    const float block = kStreetPitch - kRoadWidth;
    const float lot = block - 6.f;  // a 3 m pavement all round
    int n = 0;
    for (size_t i = 0; i + 1 < streets_.size(); ++i)
        for (size_t j = 0; j + 1 < streets_.size(); ++j) {
            const float cx = streets_[i] + kStreetPitch / 2, cz = streets_[j] + kStreetPitch / 2;
            blocks_.push_back({{cx, kKerb, cz}, {block, 0, block}});
            for (int bx = 0; bx < 4; ++bx)
                for (int bz = 0; bz < 2; ++bz, ++n) {
                    // Heights run from 8 to 30 m and repeat from run to run: n = 0, 1, 2 give 8,
                    // 22 and 13.
                    const float height = 8.f + static_cast<float>((n * 37) % 23);
                    const Vec3 size(5.f, height, 10.f);
                    const float x = cx - lot / 2 + 2.5f + bx * (lot - 5.f) / 3;
                    const float z = cz - lot / 2 + 5.f + bz * (lot - 10.f);
                    buildings_.push_back({{x, kKerb + height / 2, z}, size});
                }
        }
}

std::vector<Vec3> BenchCity::StreetPoints(int count) const {
    std::vector<Vec3> out;
    const float length = 2 * kHalfExtent;
    const int lines = static_cast<int>(streets_.size()) * 2;
    for (int i = 0; i < count; ++i) {
        const int line = i % lines;
        // Each line is cut into equal slots, their number rounded up, and a point sits mid-slot:
        // 200 points on 12 lines need 17 slots, so the first lies at -100 + 200 * 0.5 / 17, about
        // -94.1.
        const float along =
            -kHalfExtent + length * (static_cast<float>(i / lines) + 0.5f) / ((count + lines - 1) / lines);
        const float across = streets_[static_cast<size_t>(line / 2)];
        out.push_back(line % 2 ? Vec3(along, 0, across) : Vec3(across, 0, along));
    }
    return out;
}

}  // namespace sq
