#include <gtest/gtest.h>

#include "scenes/content/AppIcon.h"

namespace sq {
namespace {

struct Rgb {
    int r, g, b;
};
Rgb At(const PixelCanvas& c, float x, float y) {
    auto i = static_cast<size_t>((static_cast<int>(y * c.h) * c.w + static_cast<int>(x * c.w)) * 4);
    return {c.px[i], c.px[i + 1], c.px[i + 2]};
}

// What a launcher shows: a green head in the middle, light horns above it, the night behind, at every size
// the page asks for; a launcher's round or square cut keeps the head whole.
TEST(AppIcon, TheGreenHeadWithHornsOnTheNightAtEverySize) {
    for (int size : {192, 512}) {
        SCOPED_TRACE(size);
        PixelCanvas icon = PaintAppIcon(size);
        ASSERT_EQ(icon.w, size);
        ASSERT_EQ(icon.h, size);
        for (auto [x, y] : {std::pair{0.02f, 0.02f}, {0.98f, 0.98f}, {0.5f, 0.05f}}) {
            Rgb c = At(icon, x, y);
            EXPECT_LT(c.r + c.g + c.b, 120) << "night at " << x << "," << y;
        }
        Rgb cheek = At(icon, 0.3f, 0.65f);
        EXPECT_GT(cheek.g, cheek.r + 40) << "green head";
        Rgb horn = At(icon, 0.22f, 0.3f);
        EXPECT_GT(horn.r + horn.g + horn.b, 500) << "light horn";
        Rgb eye = At(icon, 0.35f, 0.5f);
        EXPECT_GT(eye.r, 200) << "yellow eye";
        EXPECT_LT(eye.b, 120) << "yellow eye";
    }
    EXPECT_EQ(PaintAppIcon(4).w, 16) << "a size too small to draw is raised";
}

}  // namespace
}  // namespace sq
