#include "platform/ui/InterfaceRenderer.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace sq {

namespace {

// Glyphs are rasterised once at this size and scaled; large enough that HUD counters stay crisp.
constexpr float kAtlasPixels = 40.f;
constexpr const char* kRegularFont = SQ_FONT_FILE;
constexpr const char* kBoldFont = SQ_BOLD_FONT_FILE;

// A label's outline or drop shadow is baked into a twin of its font: each glyph of the twin holds the text's
// coverage in white over its dark outline or shadow, so a label is one layer of glyphs, tinted by the text's
// colour, whatever lies under it. The outline grows the glyph by this many atlas pixels (a soft disc round
// every pixel of it): at the atlas's size the 1/16 of the text's height the outline always had.
constexpr float kOutlineTexels = kAtlasPixels / 16.f;
constexpr int kOutlineReach = static_cast<int>(kOutlineTexels) + 1;
// The drop shadows baked, straight down, in atlas pixels: a shadow that falls within a pixel of one of them
// at the label's size is drawn from that twin (the kit's 2-unit shadow, from text of 20 to 80 units).
constexpr float kDropTexels[] = {1.5f, 3.f};
constexpr int kDropReach = 3;  // rows below a glyph the deepest drop reaches
static_assert(kDropTexels[std::size(kDropTexels) - 1] <= static_cast<float>(kDropReach));

enum class Face { Own, OutlineTwin, DropTwin };

ImFont* LoadFont(const char* file, Face face = Face::Own) {
    ImGuiIO& io = ImGui::GetIO();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        if (face == Face::Own)
            Log::Error("interface font '{}' is missing; labels use ImGui's built-in font", file);
        return nullptr;
    }
    ImFontConfig config;
    // An outline grows alike every way, so an atlas pixel is a pixel of the font; a shadow straight down
    // keeps the font's finer grain across.
    if (face == Face::OutlineTwin) config.OversampleH = config.OversampleV = 1;
    return io.Fonts->AddFontFromFileTTF(file, kAtlasPixels, &config);
}

// How much of the dark layer under the text covers a pixel (x, y) of a glyph's bitmap `fill` (w by h).
using UnderCover = std::function<float(const std::vector<float>& fill, int w, int h, int x, int y)>;

float FillAt(const std::vector<float>& fill, int w, int h, int x, int y) {
    return x < 0 || y < 0 || x >= w || y >= h ? 0.f : fill[static_cast<size_t>(y * w + x)];
}

float OutlineCover(const std::vector<float>& fill, int w, int h, int x, int y) {
    const int r = kOutlineReach;
    float a = 0.f;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const float edge = kOutlineTexels + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy));
            a = std::max(a, FillAt(fill, w, h, x + dx, y + dy) * std::clamp(edge, 0.f, 1.f));
        }
    return a;
}

UnderCover DropCover(float depth) {
    const int whole = static_cast<int>(depth);
    const float part = depth - static_cast<float>(whole);
    return [=](const std::vector<float>& fill, int w, int h, int x, int y) {
        return FillAt(fill, w, h, x, y - whole) * (1.f - part) + FillAt(fill, w, h, x, y - whole - 1) * part;
    };
}

// Bakes every glyph of `font` in the atlas's RGBA pixels into its text over a dark layer of `alpha`, the
// glyph's box grown by `left`, `right`, `up` and `down` atlas pixels (into the padding round it): alpha is
// what text and layer cover together, the colour is the text's share of that, so the vertex colour tints
// the text and leaves the layer dark.
void BakeTwin(ImFont& font, unsigned char* rgba, int width, int height, const UnderCover& under, float alpha,
              int left, int right, int up, int down) {
    for (ImFontGlyph& g : font.Glyphs) {
        if (!g.Visible) continue;
        const int x0 = static_cast<int>(std::lround(g.U0 * static_cast<float>(width)));
        const int x1 = static_cast<int>(std::lround(g.U1 * static_cast<float>(width)));
        const int y0 = static_cast<int>(std::lround(g.V0 * static_cast<float>(height)));
        const int y1 = static_cast<int>(std::lround(g.V1 * static_cast<float>(height)));
        if (x0 - left < 0 || y0 - up < 0 || x1 + right > width || y1 + down > height) continue;
        const int w = x1 - x0, h = y1 - y0;
        std::vector<float> fill(static_cast<size_t>(w * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                fill[static_cast<size_t>(y * w + x)] = rgba[((y0 + y) * width + x0 + x) * 4 + 3] / 255.f;
        for (int y = -up; y < h + down; ++y)
            for (int x = -left; x < w + right; ++x) {
                const float f = FillAt(fill, w, h, x, y);
                const float a = f + alpha * under(fill, w, h, x, y) * (1.f - f);
                unsigned char* px = &rgba[((y0 + y) * width + x0 + x) * 4];
                const auto white = static_cast<unsigned char>(a > 0.f ? std::lround(255.f * f / a) : 0);
                px[0] = px[1] = px[2] = white;
                px[3] = static_cast<unsigned char>(std::lround(255.f * a));
            }
        const float du0 = static_cast<float>(left) / static_cast<float>(width);
        const float du1 = static_cast<float>(right) / static_cast<float>(width);
        const float dv0 = static_cast<float>(up) / static_cast<float>(height);
        const float dv1 = static_cast<float>(down) / static_cast<float>(height);
        g.U0 -= du0, g.U1 += du1, g.V0 -= dv0, g.V1 += dv1;
        g.X0 -= static_cast<float>(left), g.X1 += static_cast<float>(right);
        g.Y0 -= static_cast<float>(up), g.Y1 += static_cast<float>(down);
    }
}

bool IsBlack(Vec4 c, float alpha) {
    return c.r == 0.f && c.g == 0.f && c.b == 0.f && c.a == alpha;
}

ImU32 ToColor(Vec4 c) {
    return ImGui::ColorConvertFloat4ToU32(
        ImVec4(math::Clamp01(c.r), math::Clamp01(c.g), math::Clamp01(c.b), math::Clamp01(c.a)));
}

// World (screen pixels, y up) to ImGui's window space (y down).
ImVec2 ToImGui(Vec3 p, float windowHeight) {
    return {p.x, windowHeight - p.y};
}

// The outline of what a filled image shows, in local units, as seen from its centre: a triangle fan from the
// centre to consecutive outline points covers it exactly.
struct FillShape {
    Vec2 centre;
    std::vector<Vec2> outline;
};

// Follows the ray from the centre to the first side it meets. In a 200 by 100 rectangle at angle
// 0, tx is 100 and ty is FLT_MAX, so the point lies 100 to the right of the centre.
Vec2 OnRectBoundary(const Rect& r, float angle) {
    Vec2 d(std::cos(angle), std::sin(angle));
    Vec2 half = r.size() * 0.5f;
    float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : FLT_MAX;
    float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : FLT_MAX;
    return r.center() + d * std::min(tx, ty);
}

FillShape RadialShape(const Rect& r, float fill, FillOrigin origin, bool clockwise) {
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr float kTurn = 2.f * kPi;
    float start = origin == FillOrigin::Bottom  ? -0.5f * kPi
                  : origin == FillOrigin::Right ? 0.f
                  : origin == FillOrigin::Top   ? 0.5f * kPi
                                                : kPi;
    float sign = clockwise ? -1.f : 1.f;  // y is up: clockwise turns toward negative angles
    float sweep = fill * kTurn;
    // Corners crossed by the sweep keep the shape's edges on the rectangle's edges.
    std::vector<float> steps{0.f};
    Vec2 half = r.size() * 0.5f;
    for (Vec2 corner :
         {Vec2(half.x, half.y), Vec2(-half.x, half.y), Vec2(-half.x, -half.y), Vec2(half.x, -half.y)}) {
        // fmod keeps the sign of its first operand, so two turns are added to make it positive
        // before wrapping.
        float s = std::fmod(sign * (std::atan2(corner.y, corner.x) - start) + 2.f * kTurn, kTurn);
        if (s > 0.f && s < sweep) steps.push_back(s);
    }
    std::sort(steps.begin(), steps.end());
    steps.push_back(sweep);
    FillShape shape{r.center(), {}};
    for (float s : steps) shape.outline.push_back(OnRectBoundary(r, start + sign * s));
    return shape;
}

FillShape Shape(const Image& image, const Rect& r) {
    float f = image.fillAmount();
    Rect part = r;
    switch (image.fillMethod) {
        case FillMethod::Radial360:
            // A full circle is left to the plain rectangle below.
            if (f < 1.f) return RadialShape(r, f, image.fillOrigin, image.fillClockwise);
            break;
        case FillMethod::Horizontal:
            part.width = r.width * f;
            if (image.fillOrigin == FillOrigin::Right) part.x = r.xMax() - part.width;
            break;
        case FillMethod::Vertical:
            part.height = r.height * f;
            if (image.fillOrigin == FillOrigin::Top) part.y = r.yMax() - part.height;
            break;
    }
    // The first corner is repeated at the end to close the fan's last triangle.
    return {part.center(),
            {part.min(), {part.xMin(), part.yMax()}, part.max(), {part.xMax(), part.yMin()}, part.min()}};
}

// Triangles in an image's local units.
struct Triangles {
    std::vector<Vec2> points;
    std::vector<int> corners;  // three a triangle, into points
};

Triangles Fan(FillShape shape) {
    Triangles t{{shape.centre}, {}};
    t.points.insert(t.points.end(), shape.outline.begin(), shape.outline.end());
    for (int i = 1; i + 1 < static_cast<int>(t.points.size()); ++i)
        t.corners.insert(t.corners.end(), {0, i, i + 1});
    return t;
}

// A round picture's band of cover: quads between a polygon inside its inner radius and one whose sides touch
// its outer radius, kept to the rectangle; a fan when it has no hole. Blending the rest of the square would
// only add clear pixels.
Triangles Band(const Rect& r, Sprite::Round round) {
    constexpr int kSides = 32;
    constexpr float kPi = std::numbers::pi_v<float>;
    const Vec2 c = r.center(), half = r.size() * 0.5f;
    const float outer = round.outer / std::cos(kPi / kSides);
    const bool hole = round.inner > 0.f;
    Triangles t;
    if (!hole) t.points.push_back(c);
    for (int i = 0; i < kSides; ++i) {
        const float a = 2.f * kPi * static_cast<float>(i) / kSides;
        const Vec2 d(std::cos(a), std::sin(a));
        t.points.push_back(c + half * glm::clamp(d * outer, Vec2(-1), Vec2(1)));
        if (hole) t.points.push_back(c + half * d * round.inner);
    }
    for (int i = 0; i < kSides; ++i) {
        const int j = (i + 1) % kSides;
        if (hole)
            t.corners.insert(t.corners.end(), {2 * i, 2 * j, 2 * i + 1, 2 * i + 1, 2 * j, 2 * j + 1});
        else
            t.corners.insert(t.corners.end(), {0, 1 + i, 1 + j});
    }
    return t;
}

// Shrinks the side that is too long and keeps the centre: a 200 by 100 rectangle with aspect 1
// becomes 100 by 100, its left edge moved 50 to the right.
Rect Fitted(const Image& image, Rect r) {
    if (!image.preserveAspect || !image.sprite || image.sprite->width() <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    float aspect = image.sprite->aspect();
    Vec2 c = r.center();
    if (r.width / r.height > aspect)
        r.width = r.height * aspect;
    else
        r.height = r.width / aspect;
    return {c.x - r.width * 0.5f, c.y - r.height * 0.5f, r.width, r.height};
}

}  // namespace

void InterfaceRenderer::Setup() {
    ImGuiIO& io = ImGui::GetIO();
    if (io.Fonts->Fonts.empty()) io.Fonts->AddFontDefault();  // developer windows keep ImGui's own font
    // Room between glyphs for two outlines side by side, or a shadow over an outline.
    io.Fonts->TexGlyphPadding = std::max(2 * kOutlineReach, kOutlineReach + kDropReach) + 1;
    regular_ = LoadFont(kRegularFont);
    bold_ = LoadFont(kBoldFont);
    regularTwins_ = LoadTwins(kRegularFont);
    boldTwins_ = LoadTwins(kBoldFont);
    BakeTwins();
}

FontTwins InterfaceRenderer::LoadTwins(const char* file) {
    FontTwins t;
    t.outline = LoadFont(file, Face::OutlineTwin);
    for (ImFont*& drop : t.drops) drop = LoadFont(file, Face::DropTwin);
    return t;
}

void InterfaceRenderer::BakeTwins() {
    static_assert(std::size(kDropTexels) == FontTwins::kDrops);
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);  // builds the atlas; the GPU copy is made later
    if (!pixels) return;
    for (const FontTwins* t : {&regularTwins_, &boldTwins_}) {
        const int r = kOutlineReach;
        if (t->outline)
            BakeTwin(*t->outline, pixels, width, height, OutlineCover, Text::kOutlineAlpha, r, r, r, r);
        for (int i = 0; i < FontTwins::kDrops; ++i)
            if (t->drops[i])
                BakeTwin(*t->drops[i], pixels, width, height, DropCover(kDropTexels[i]), Text::kShadowAlpha,
                         0, 0, 0, static_cast<int>(std::ceil(kDropTexels[i])));
    }
}

const FontTwins* InterfaceRenderer::TwinsOf(const ImFont* font) {
    // A font of an earlier ImGui context is not this one's.
    if (!font || font->ContainerAtlas != ImGui::GetIO().Fonts) return nullptr;
    return font == regular_ ? &regularTwins_ : font == bold_ ? &boldTwins_ : nullptr;
}

ImFont* InterfaceRenderer::OneLayer(const Text& text, ImFont* font) {
    const FontTwins* twins = TwinsOf(font);
    if (!twins || text.outline == text.shadow) return nullptr;
    if (text.outline) return IsBlack(text.outlineColor, Text::kOutlineAlpha) ? twins->outline : nullptr;
    if (text.shadowDistance.x != 0.f || !IsBlack(text.shadowColor, Text::kShadowAlpha)) return nullptr;
    // How far down the shadow falls, in atlas pixels at the label's size.
    const float depth = -text.shadowDistance.y * kAtlasPixels / static_cast<float>(text.fontSize);
    int nearest = 0;
    for (int i = 1; i < FontTwins::kDrops; ++i)
        if (std::abs(depth - kDropTexels[i]) < std::abs(depth - kDropTexels[nearest])) nearest = i;
    return std::abs(depth - kDropTexels[nearest]) <= 1.f ? twins->drops[nearest] : nullptr;
}

void InterfaceRenderer::SetupHeadless(Vec2 displaySize) {
    Setup();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(displaySize.x, displaySize.y);
    io.DeltaTime = 1.f / 60.f;
    // Without a file name ImGui neither reads nor writes its settings.
    io.IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Called for its side effect of building the atlas; the pixels themselves are not used.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
}

ImFont* InterfaceRenderer::FontFor(const Text& text) {
    ImFont* f = text.bold && bold_ ? bold_ : regular_;
    // A font of an earlier ImGui context is not this one's.
    if (!f || f->ContainerAtlas != ImGui::GetIO().Fonts) return ImGui::GetFont();
    return f;
}

void InterfaceRenderer::Draw(Scene& scene, Vec2 windowSize) {
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    fills_.clear();
    std::vector<GameObject*> order;
    for (Canvas* canvas : Canvas::InDrawOrder(scene)) {
        canvas->Refresh(windowSize);
        order.clear();
        canvas->CollectDrawOrder(order);
        for (GameObject* o : order) {
            for (Image* image : o->GetComponents<Image>())
                if (image->isActiveAndEnabled()) DrawImage(list, *image, windowSize.y);
            for (Text* text : o->GetComponents<Text>())
                if (text->isActiveAndEnabled()) DrawText(list, *text, windowSize.y);
        }
    }
}

namespace {
// The screen box (ImGui's y down) an element covers, and the canvas scale it is drawn at.
struct ScreenBox {
    ImVec2 lo, hi;
    float scale;
};
ScreenBox BoxOf(const RectTransform& rt, float windowHeight) {
    ScreenBox b{{FLT_MAX, FLT_MAX}, {-FLT_MAX, -FLT_MAX}, std::abs(rt.transform().lossyScale().y)};
    for (Vec3 c : rt.worldCorners()) {
        ImVec2 p = ToImGui(c, windowHeight);
        b.lo = ImVec2(std::min(b.lo.x, p.x), std::min(b.lo.y, p.y));
        b.hi = ImVec2(std::max(b.hi.x, p.x), std::max(b.hi.y, p.y));
    }
    return b;
}
}  // namespace

void InterfaceRenderer::DrawRounded(ImDrawList& list, const Image& image, Vec4 colour, bool pressed,
                                    float windowHeight) {
    ScreenBox b = BoxOf(image.rectTransform(), windowHeight);
    const float w = b.hi.x - b.lo.x, h = b.hi.y - b.lo.y;
    if (w <= 0.f || h <= 0.f) return;
    const float radius = std::min(image.cornerRadius * b.scale, 0.5f * std::min(w, h));
    const float lip = std::min(image.lip * b.scale, 0.3f * h);
    // A filled bar shows the part of its rounded shape that its fill covers.
    ImVec2 clipLo = b.lo, clipHi = b.hi;
    const float f = image.fillAmount();
    if (f < 1.f && image.fillMethod == FillMethod::Horizontal) {
        if (image.fillOrigin == FillOrigin::Right)
            clipLo.x = b.hi.x - w * f;
        else
            clipHi.x = b.lo.x + w * f;
    } else if (f < 1.f && image.fillMethod == FillMethod::Vertical) {
        if (image.fillOrigin == FillOrigin::Top)
            clipHi.y = b.lo.y + h * f;
        else
            clipLo.y = b.hi.y - h * f;
    }
    list.PushClipRect(clipLo, clipHi, true);
    ImVec2 faceLo = b.lo, faceHi = b.hi;
    if (lip > 0.f) {
        list.AddRectFilled(b.lo, b.hi, ToColor(colour * Vec4(0.62f, 0.62f, 0.62f, 1)), radius);
        if (pressed)
            faceLo.y += lip;
        else
            faceHi.y -= lip;
    }
    list.AddRectFilled(faceLo, faceHi, ToColor(colour), radius);
    if (image.borderWidth > 0.f && image.borderColor.a > 0.f) {
        const float bw = image.borderWidth * b.scale;
        const float half = 0.5f * bw;
        list.AddRect(ImVec2(faceLo.x + half, faceLo.y + half), ImVec2(faceHi.x - half, faceHi.y - half),
                     ToColor(image.borderColor * Vec4(1, 1, 1, colour.a)), std::max(radius - half, 0.f), 0,
                     bw);
    }
    list.PopClipRect();
}

bool InterfaceRenderer::DrawAsFill(ImDrawList& list, const Image& image, Vec4 colour, float windowHeight) {
    if (colour.a < 1.f || image.fillAmount() < 1.f || image.cornerRadius > 0.f || image.lip > 0.f)
        return false;
    // Upright: its corners are its box's.
    const auto corners = image.rectTransform().worldCorners();
    ScreenBox b = BoxOf(image.rectTransform(), windowHeight);
    for (Vec3 c : corners) {
        ImVec2 p = ToImGui(c, windowHeight);
        if ((p.x != b.lo.x && p.x != b.hi.x) || (p.y != b.lo.y && p.y != b.hi.y)) return false;
    }
    // The pixels whose centres the two triangles would have covered.
    auto first = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); };
    const int x0 = first(b.lo.x), x1 = first(b.hi.x), y0 = first(b.lo.y), y1 = first(b.hi.y);
    fills_.push_back(
        {x0, static_cast<int>(windowHeight) - y1, x1 - x0, y1 - y0, glm::clamp(colour, Vec4(0), Vec4(1))});
    list.AddCallback(
        [](const ImDrawList*, const ImDrawCmd* cmd) {
            const Fill& f = fills_[reinterpret_cast<uintptr_t>(cmd->UserCallbackData)];
            if (solidFiller_) solidFiller_(f.x, f.y, f.width, f.height, f.colour);
        },
        reinterpret_cast<void*>(static_cast<uintptr_t>(fills_.size() - 1)));
    return true;
}

void InterfaceRenderer::DrawImage(ImDrawList& list, const Image& image, float windowHeight) {
    Vec4 colour = image.color;
    bool pressed = false;
    if (auto* button = image.GetComponent<Button>(); button && button->isActiveAndEnabled()) {
        if (!button->interactable || button->greyed) {
            const float grey = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
            colour = Vec4(glm::mix(Vec3(colour), Vec3(grey), button->disabledGrey), colour.a);
        }
        colour *= button->tint();
        pressed = button->isPressed() && button->interactable;
    }
    if (colour.a <= 0.f || image.fillAmount() <= 0.f) return;
    if (!image.sprite && (image.cornerRadius > 0.f || image.lip > 0.f) &&
        image.fillMethod != FillMethod::Radial360)
        return DrawRounded(list, image, colour, pressed, windowHeight);
    if (!image.sprite && solidFiller_ && DrawAsFill(list, image, colour, windowHeight)) return;
    const RectTransform& rt = image.rectTransform();
    Rect r = Fitted(image, rt.rect());
    if (r.width <= 0.f || r.height <= 0.f) return;

    uint64_t texture = 0;
    if (const Sprite* sprite = image.sprite.get(); sprite && sprite->width() > 0) {
        if (!sprite->textureId && textureMaker_) sprite->textureId = textureMaker_(*sprite);
        texture = sprite->textureId;
    }
    ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    auto uv = [&](Vec2 p) {
        return texture ? ImVec2((p.x - r.x) / r.width, 1.f - (p.y - r.y) / r.height) : white;
    };

    const std::optional<Sprite::Round> round = texture ? image.sprite->round() : std::nullopt;
    Triangles shape = round && image.fillAmount() >= 1.f ? Band(r, *round) : Fan(Shape(image, r));
    if (shape.corners.empty()) return;
    const Transform& t = rt.transform();
    ImU32 col = ToColor(colour);
    if (texture) list.PushTextureID(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(texture)));
    list.PrimReserve(static_cast<int>(shape.corners.size()), static_cast<int>(shape.points.size()));
    auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    for (Vec2 p : shape.points)
        list.PrimWriteVtx(ToImGui(t.TransformPoint(Vec3(p, 0)), windowHeight), uv(p), col);
    for (int i : shape.corners) list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
    if (texture) list.PopTextureID();
}

namespace {
struct Line {
    const char* begin;
    const char* end;
};
// The label's lines, wrapped to `wrap` pixels at `size` pixels a line.
std::vector<Line> WrapLines(ImFont* font, const Text& text, float size, float wrap) {
    float fontScale = size / font->FontSize;
    std::vector<Line> lines;
    const char* s = text.text().data();
    const char* end = s + text.text().size();
    for (;;) {
        const char* para = std::find(s, end, '\n');
        const char* p = s;
        do {
            const char* e = font->CalcWordWrapPositionA(fontScale, p, para, wrap);
            if (e == p && p < para) {  // a word wider than the box: at least one whole character a line
                ++e;
                while (e < para && (static_cast<unsigned char>(*e) & 0xC0) == 0x80) ++e;
            }
            lines.push_back({p, e});
            p = e;
            while (p < para && (*p == ' ' || *p == '\t')) ++p;
        } while (p < para);
        if (para == end) break;
        s = para + 1;
    }
    return lines;
}
}  // namespace

bool InterfaceRenderer::CanMeasure() {
    return ImGui::GetCurrentContext() != nullptr && ImGui::GetIO().Fonts->IsBuilt();
}

Vec2 InterfaceRenderer::MeasureText(const Text& text) {
    if (text.text().empty() || text.fontSize <= 0) return {0, 0};
    ScreenBox b = BoxOf(text.rectTransform(), 0.f);
    float size = static_cast<float>(text.fontSize) * b.scale;
    ImFont* font = FontFor(text);
    std::vector<Line> lines = WrapLines(font, text, size, std::max(b.hi.x - b.lo.x, 1.f));
    float widest = 0.f;
    for (const Line& l : lines)
        widest = std::max(widest, font->CalcTextSizeA(size, FLT_MAX, 0.f, l.begin, l.end).x);
    return {widest, size * static_cast<float>(lines.size())};
}

void InterfaceRenderer::DrawText(ImDrawList& list, const Text& text, float windowHeight) {
    if (text.text().empty() || text.color.a <= 0.f || text.fontSize <= 0) return;
    // Labels are laid out on screen upright, in the box their rectangle covers.
    ScreenBox b = BoxOf(text.rectTransform(), windowHeight);
    const float scale = b.scale;
    float size = static_cast<float>(text.fontSize) * scale;
    if (size < 1.f) return;
    const ImVec2 lo = b.lo, hi = b.hi;
    ImFont* font = FontFor(text);
    std::vector<Line> lines = WrapLines(font, text, size, std::max(hi.x - lo.x, 1.f));

    int column = static_cast<int>(text.alignment) % 3;  // left, centre, right
    int row = static_cast<int>(text.alignment) / 3;     // upper, middle, lower
    float total = size * static_cast<float>(lines.size());
    float y = row == 0 ? lo.y : row == 1 ? (lo.y + hi.y - total) * 0.5f : hi.y - total;
    ImU32 col = ToColor(text.color);
    ImU32 outline = ToColor(text.outlineColor * Vec4(1, 1, 1, text.color.a));
    ImU32 shadow = ToColor(text.shadowColor * Vec4(1, 1, 1, text.color.a));
    float o = std::max(1.f, size / 16.f);
    ImFont* oneLayer = OneLayer(text, font);
    for (const Line& l : lines) {
        float w = font->CalcTextSizeA(size, FLT_MAX, 0.f, l.begin, l.end).x;
        float x = column == 0 ? lo.x : column == 1 ? (lo.x + hi.x - w) * 0.5f : hi.x - w;
        if (oneLayer) {
            list.AddText(oneLayer, size, {x, y}, col, l.begin, l.end);
        } else {
            if (text.shadow)
                list.AddText(font, size,
                             {x + text.shadowDistance.x * scale, y - text.shadowDistance.y * scale}, shadow,
                             l.begin, l.end);
            if (text.outline)  // an outline of another colour: eight offset copies make one
                for (ImVec2 d : {ImVec2(-o, 0), ImVec2(o, 0), ImVec2(0, -o), ImVec2(0, o), ImVec2(-o, -o),
                                 ImVec2(o, o), ImVec2(-o, o), ImVec2(o, -o)})
                    list.AddText(font, size, {x + d.x, y + d.y}, outline, l.begin, l.end);
            list.AddText(font, size, {x, y}, col, l.begin, l.end);
        }
        y += size;
    }
}

}  // namespace sq
