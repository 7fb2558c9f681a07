#pragma once
// A 200 m × 200 m district for benchmarks: a street grid of 10 m roads, blocks raised by a kerb whose rim is
// pavement, and 200 box buildings. Pure data, so each benchmark dresses it with its own components.
#include <vector>

#include "platform/core/Math.h"

namespace sq {

struct BenchBox {
    Vec3 center;
    Vec3 size;
};

class BenchCity {
public:
    static constexpr float kHalfExtent = 100.f;
    static constexpr float kStreetPitch = 40.f;
    static constexpr float kRoadWidth = 10.f;
    static constexpr float kKerb = 0.15f;

    static const BenchCity& Get();

    const std::vector<BenchBox>& roads() const { return roads_; }    // flat, top at y = 0
    const std::vector<BenchBox>& blocks() const { return blocks_; }  // flat, top at y = kKerb
    const std::vector<BenchBox>& buildings() const { return buildings_; }
    const std::vector<float>& streets() const { return streets_; }  // centre lines, the same on x and z
    // `count` points spread along the streets' centre lines, the same every run.
    std::vector<Vec3> StreetPoints(int count) const;

private:
    BenchCity();
    std::vector<BenchBox> roads_, blocks_, buildings_;
    std::vector<float> streets_;
};

}  // namespace sq
