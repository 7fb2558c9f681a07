#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.h"

struct ImFont;
struct ImDrawList;

namespace sq {

class Image;
class Scene;
class Sprite;
class Text;

// A font's twins, whose glyphs carry their outline or a drop shadow baked in (InterfaceRenderer.cpp).
struct FontTwins {
    static constexpr int kDrops = 2;
    ImFont* outline = nullptr;
    ImFont* drops[kDrops] = {};
};

// Draws the interface with ImGui draw lists, onto the background list so that developer windows stay on top.
// Pictures become textures through a maker that the window's renderer installs (GL lives there); without one
// they are drawn as plain shapes in their image's colour.
class InterfaceRenderer {
public:
    // Makes a texture of a picture and returns its id (0: none).
    using TextureMaker = std::function<uint64_t(const Sprite&)>;

    // Adds DejaVu Sans and DejaVu Sans Bold to the current ImGui context's font atlas; once, after
    // CreateContext.
    static void Setup();
    // Setup for drawing with no window (tests, benchmarks): a display of this size and a built font atlas, so
    // that NewFrame and Render make draw lists that nothing shows.
    static void SetupHeadless(Vec2 displaySize);
    // Every active canvas in sort order; between ImGui's NewFrame and Render.
    static void Draw(Scene& scene, Vec2 windowSize);
    static void SetTextureMaker(TextureMaker maker) { textureMaker_ = std::move(maker); }
    // Fills a box of the window (pixels, origin at the bottom left) with an opaque colour, where the list's
    // draws have reached (GL lives with the window's renderer). With one, a solid upright rectangle is a fill
    // instead of two triangles to shade.
    using SolidFiller = void (*)(int x, int y, int width, int height, Vec4 colour);
    static void SetSolidFiller(SolidFiller filler) { solidFiller_ = filler; }
    // The size in screen pixels that a label's lines take once wrapped to its rectangle (after Setup); a
    // width above the rectangle's means a word that does not fit, a height above it text that spills.
    static Vec2 MeasureText(const Text& text);
    // Whether there are fonts to measure with (a window, or SetupHeadless, is up).
    static bool CanMeasure();

private:
    static void DrawImage(ImDrawList& list, const Image& image, float windowHeight);
    static void DrawRounded(ImDrawList& list, const Image& image, Vec4 colour, bool pressed,
                            float windowHeight);
    static void DrawText(ImDrawList& list, const Text& text, float windowHeight);
    static ImFont* FontFor(const Text& text);
    static FontTwins LoadTwins(const char* file);
    // The twins of one of the interface's fonts, or null (ImGui's own font has none).
    static const FontTwins* TwinsOf(const ImFont* font);
    // The twin that draws the label with its outline or shadow in one layer of glyphs, or null.
    static ImFont* OneLayer(const Text& text, ImFont* font);
    static void BakeTwins();

    static inline ImFont* regular_ = nullptr;
    static inline ImFont* bold_ = nullptr;
    static inline FontTwins regularTwins_, boldTwins_;
    static inline TextureMaker textureMaker_;
    static inline SolidFiller solidFiller_ = nullptr;
    // This frame's fills, in the order the draw list reaches them.
    struct Fill {
        int x, y, width, height;
        Vec4 colour;
    };
    static inline std::vector<Fill> fills_;
    static bool DrawAsFill(ImDrawList& list, const Image& image, Vec4 colour, float windowHeight);
};

}  // namespace sq
