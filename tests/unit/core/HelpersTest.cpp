/*
 * Checks three helpers that need no scene: number formatting to seven significant digits,
 * rotations built from and turned back into angles, and the seeded random range. Each test calls
 * the functions directly and compares plain values.
 */
#include <gtest/gtest.h>

#include "platform/core/Format.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace sq {
namespace {

TEST(FormatG7, CoinBalances) {
    // Seven digits are the limit: 9999999 is printed in full, 10000000 switches to an exponent and
    // 12345678 is rounded to 1.234568.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {2000, "2000"},
        {0.5, "0.5"},
        {123456.7, "123456.7"},
        {9999999, "9999999"},
        {10000000, "1E+07"},
        {-2500, "-2500"},
        {12345678, "1.234568E+07"},
        {100, "100"},
    };
    for (auto [value, want] : cases) EXPECT_EQ(FormatG7(value), want) << value;
}

TEST(Math, EulerOrderAndRoundTrip) {
    // Yaw 90 turns forward onto +X; pitch 90 turns it down.
    Vec3 f = math::Euler(0, 90, 0) * Vec3(0, 0, 1);
    EXPECT_NEAR(f.x, 1, 1e-6);
    Vec3 d = math::Euler(90, 0, 0) * Vec3(0, 0, 1);
    EXPECT_NEAR(d.y, -1, 1e-6);
    const Vec3 angles[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {60, 180, 0}};
    for (Vec3 a : angles) {
        Vec3 back = math::ToEuler(math::Euler(a));
        // Compares the rotations, not the angles, because different angles can describe the same
        // rotation.
        EXPECT_LT(math::Angle(math::Euler(back), math::Euler(a)), 1e-2f) << a.x << "," << a.y << "," << a.z;
    }
    Quat look = math::LookRotation({1, 0, 0});
    EXPECT_NEAR((look * Vec3(0, 0, 1)).x, 1, 1e-6);
    EXPECT_EQ(math::LookRotation({0, 0, 0}), Quat(1, 0, 0, 0));
}

TEST(Random, RangeExcludesMaxAndIsSeeded) {
    Random::InitState(42);
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++seen[v];
    }
    // About 1000 of each are expected, so 800 leaves room for chance.
    for (int n : seen) EXPECT_GT(n, 800);
    Random::InitState(7);
    int a = Random::Range(0, 1000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000), a);
    // With equal bounds the range is empty and the lower bound comes back.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
}  // namespace sq
