// Drawing the interface into ImGui draw lists, with no window: ImGui builds its lists headless.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>

#include "UiWorld.h"
#include "platform/ui/Inspector.h"
#include "platform/ui/InterfaceRenderer.h"
#include "platform/ui/Text.h"

namespace sq {
namespace {

class Draw : public ::testing::Test {
protected:
    Draw() {
        ImGui::CreateContext();
        InterfaceRenderer::SetupHeadless({1280, 720});
    }
    ~Draw() override {
        ImGui::DestroyContext();
        InterfaceRenderer::SetTextureMaker({});
        InterfaceRenderer::SetSolidFiller(nullptr);
    }

    // One ImGui frame of the interface; the background list holds what it drew.
    const ImDrawList& Frame(bool inspector = false) {
        ImGui::NewFrame();
        InterfaceRenderer::Draw(world.scene(), {1280, 720});
        if (inspector) Inspector::Draw(world.scene());
        ImGui::Render();
        return *ImGui::GetBackgroundDrawList();
    }
    Image& Add(const std::string& name, Vec2 min, Vec2 size) {
        return *world.AddImage(name, min, size).GetComponent<Image>();
    }
    static std::vector<ImVec2> Positions(const ImDrawList& l) {
        std::vector<ImVec2> out;
        for (const ImDrawVert& v : l.VtxBuffer) out.push_back(v.pos);
        return out;
    }

    test::UiWorld world;
};

bool Has(const std::vector<ImVec2>& ps, ImVec2 p) {
    return std::any_of(ps.begin(), ps.end(),
                       [&](ImVec2 q) { return std::abs(q.x - p.x) < 1e-3f && std::abs(q.y - p.y) < 1e-3f; });
}

// A rounded shape keeps its corner radius however wide it is: along its top edge the outline runs straight
// from one radius in from the left to one radius in from the right.
TEST_F(Draw, RoundedCornersKeepTheirRadiusAtEveryWidth) {
    constexpr float kRadius = 20;
    for (float width : {100.f, 400.f, 1000.f}) {
        SCOPED_TRACE(width);
        Image& box = Add("Box" + std::to_string(static_cast<int>(width)), {100, 100}, {width, 80});
        box.cornerRadius = kRadius;
        const ImDrawList& l = Frame();
        // The topmost outline (the anti-aliased fringe, half a pixel out) is the straight part of the top
        // edge.
        float top = 1e9f, left = 1e9f, right = -1e9f;
        for (const ImDrawVert& v : l.VtxBuffer) top = std::min(top, v.pos.y);
        EXPECT_NEAR(top, 720 - 180, 1.f);
        for (const ImDrawVert& v : l.VtxBuffer)
            if (std::abs(v.pos.y - top) < 0.01f)
                left = std::min(left, v.pos.x), right = std::max(right, v.pos.x);
        EXPECT_NEAR(left, 100 + kRadius, 1.5f);
        EXPECT_NEAR(right, 100 + width - kRadius, 1.5f);
        box.gameObject().SetActive(false);
    }
}

// Greyed out, a button stays solid (nothing of the stage shows through it) and loses its colour.
TEST_F(Draw, AGreyedButtonIsSolidAndGrey) {
    int clicks = 0;
    Button& b = world.AddButton("Buy", {100, 100}, {200, 80}, &clicks);
    b.GetComponent<Image>()->color = {0.25f, 0.72f, 0.33f, 1};
    for (bool interactable : {false, true}) {
        b.interactable = interactable;
        b.greyed = interactable;  // greyed but still pressable
        const ImDrawList& l = Frame();
        ASSERT_GT(l.VtxBuffer.Size, 0);
        ImVec4 c = ImGui::ColorConvertU32ToFloat4(l.VtxBuffer[0].col);
        EXPECT_EQ(c.w, 1.f);
        EXPECT_NEAR(c.x, c.y, 0.12f) << "grey, not green";
    }
    world.Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Draw, FilledImagesDrawOnlyTheirPart) {
    Image& bar = Add("Bar", {100, 100}, {200, 20});
    struct Case {
        FillMethod method;
        FillOrigin origin;
        float fill;
        std::vector<ImVec2> corners;  // in ImGui's window space: y down from the top
    };
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, 0.25f, {{100, 620}, {150, 620}, {150, 600}, {100, 600}}},
        {FillMethod::Horizontal, FillOrigin::Right, 0.5f, {{200, 620}, {300, 620}, {300, 600}, {200, 600}}},
        {FillMethod::Vertical, FillOrigin::Top, 0.5f, {{100, 610}, {300, 610}, {300, 600}, {100, 600}}},
        // A quarter clockwise from the bottom: bottom middle, bottom-left corner, left middle.
        {FillMethod::Radial360, FillOrigin::Bottom, 0.25f, {{200, 620}, {100, 620}, {100, 610}, {200, 610}}},
    };
    for (const Case& c : cases) {
        bar.fillMethod = c.method;
        bar.fillOrigin = c.origin;
        bar.SetFillAmount(c.fill);
        auto ps = Positions(Frame());
        for (ImVec2 p : c.corners)
            EXPECT_TRUE(Has(ps, p)) << static_cast<int>(c.method) << " " << p.x << "," << p.y;
        for (ImVec2 p : ps) {
            EXPECT_GE(p.x, 100 - 1e-3f);
            EXPECT_LE(p.x, 300 + 1e-3f);
        }
    }
    bar.SetFillAmount(0);
    EXPECT_EQ(Frame().VtxBuffer.Size, 0);
}

TEST_F(Draw, LabelsButtonTintsAndCanvasesInSortOrder) {
    Image& back = Add("Back", {0, 0}, {1280, 720});
    back.color = {0, 0, 1, 1};
    GameObject& top = world.Create("Top");
    top.AddComponent<Canvas>().sortOrder = 2;
    Image& cover = *world.AddImage("Cover", {0, 0}, {10, 10}, &top.transform()).GetComponent<Image>();
    cover.color = {1, 0, 0, 1};
    Text& label = world.Create("Label", &world.canvas().transform()).AddComponent<Text>();
    RectTransform::Of(label.gameObject()).SetSizeDelta({400, 100});
    label.SetText("Kills 3/10");
    label.fontSize = 30;
    label.alignment = TextAnchor::MiddleCenter;
    label.outline = true;
    world.Step();

    const ImDrawList& l = Frame();
    ASSERT_GT(l.VtxBuffer.Size, 12);
    // The blue backdrop comes first, the red cover of the higher canvas last; the label lies between.
    EXPECT_EQ(l.VtxBuffer[0].col, ImGui::ColorConvertFloat4ToU32({0, 0, 1, 1}));
    EXPECT_EQ(l.VtxBuffer.back().col, ImGui::ColorConvertFloat4ToU32({1, 0, 0, 1}));
    // Centred on the canvas centre (640, 360) within a glyph's slack.
    ImVec2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
    ImU32 white = ImGui::ColorConvertFloat4ToU32({1, 1, 1, 1});
    for (const ImDrawVert& v : l.VtxBuffer) {
        if (v.col != white) continue;
        lo = ImVec2(std::min(lo.x, v.pos.x), std::min(lo.y, v.pos.y));
        hi = ImVec2(std::max(hi.x, v.pos.x), std::max(hi.y, v.pos.y));
    }
    EXPECT_NEAR((lo.x + hi.x) / 2, 640, 4);
    EXPECT_NEAR((lo.y + hi.y) / 2, 360, 8);
    EXPECT_GT(hi.x - lo.x, 100);

    // A held button draws its image darker; a hidden canvas draws nothing.
    int clicks = 0;
    Button& b = world.AddButton("Punch", {600, 0}, {80, 80}, &clicks);
    top.SetActive(false);
    back.gameObject().SetActive(false);
    label.gameObject().SetActive(false);
    world.PointerDown(0, {640, 40});
    world.Step();
    const ImDrawList& held = Frame();
    ASSERT_GT(held.VtxBuffer.Size, 0);
    EXPECT_EQ(held.VtxBuffer[0].col,
              ImGui::ColorConvertFloat4ToU32({b.pressedColor.r, b.pressedColor.g, b.pressedColor.b, 1}));
    EXPECT_EQ(held.VtxBuffer.Size, 6);
}

// A label's drop shadow or outline is baked into a twin of its font: the label is one layer of glyphs, as
// many as the plain label has, whose atlas pixels hold the text in white over the dark layer. A shadow the
// twins do not hold (another colour, another depth) is drawn as a layer of its own.
TEST_F(Draw, ShadowsAndOutlinesAreBakedIntoOneLayerOfGlyphs) {
    Text& label = world.Create("Label", &world.canvas().transform()).AddComponent<Text>();
    RectTransform::Of(label.gameObject()).SetSizeDelta({400, 100});
    label.SetText("SCORE 42");
    label.fontSize = 32;
    label.bold = true;
    world.Step();
    const int plain = Frame().VtxBuffer.Size;
    ASSERT_GT(plain, 0);

    struct Case {
        const char* what;
        bool shadow, outline;
        Vec2 distance;
        Vec4 colour;
        int layers;
    };
    const Vec4 dark{0, 0, 0, Text::kShadowAlpha};
    for (const Case& c : {Case{"the kit's shadow", true, false, {0, -2}, dark, 1},
                          Case{"an outline", false, true, {0, -2}, dark, 1},
                          Case{"a red shadow", true, false, {0, -2}, {1, 0, 0, 0.5f}, 2},
                          Case{"a shadow aside", true, false, {2, -2}, dark, 2},
                          Case{"a deep shadow", true, false, {0, -8}, dark, 2}}) {
        label.shadow = c.shadow, label.outline = c.outline;
        label.shadowDistance = c.distance, label.shadowColor = c.colour;
        const ImDrawList& l = Frame();
        EXPECT_EQ(l.VtxBuffer.Size, c.layers * plain) << c.what;
        if (c.layers != 1) continue;
        // Over the glyphs' quads the atlas has solid white text and pixels of the dark layer alone.
        unsigned char* atlas = nullptr;
        int w = 0, h = 0;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&atlas, &w, &h);
        bool text = false, under = false;
        for (int q = 0; q + 3 < l.VtxBuffer.Size; q += 4) {
            const ImVec2 a = l.VtxBuffer[q].uv, b = l.VtxBuffer[q + 2].uv;
            for (int y = static_cast<int>(a.y * h); y < static_cast<int>(b.y * h); ++y)
                for (int x = static_cast<int>(a.x * w); x < static_cast<int>(b.x * w); ++x) {
                    const unsigned char* p = &atlas[(y * w + x) * 4];
                    text |= p[0] == 255 && p[3] == 255;
                    under |= p[0] == 0 && p[3] > 100;
                }
        }
        EXPECT_TRUE(text) << c.what;
        EXPECT_TRUE(under) << c.what;
    }
}

TEST_F(Draw, PicturesBecomeTexturesOnceAndTheInspectorDraws) {
    int made = 0;
    InterfaceRenderer::SetTextureMaker([&](const Sprite&) { return static_cast<uint64_t>(++made + 40); });
    auto circle = Sprite::Circle(64);
    ASSERT_EQ(circle->pixels().size(), 64u * 64u * 4u);
    EXPECT_EQ(circle->pixels()[(32 * 64 + 32) * 4 + 3], 255);  // solid in the middle
    EXPECT_EQ(circle->pixels()[3], 0);                         // clear in the corner
    Image& stick = Add("Stick", {0, 0}, {200, 100});
    stick.sprite = circle;
    stick.preserveAspect = true;
    Add("Knob", {0, 0}, {50, 50}).sprite = circle;
    world.Step();
    Frame();
    const ImDrawList& l = Frame(true);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(circle->textureId, 41u);
    bool textured = std::any_of(l.CmdBuffer.begin(), l.CmdBuffer.end(), [](const ImDrawCmd& c) {
        return c.ElemCount > 0 && reinterpret_cast<uintptr_t>(c.TextureId) == 41;
    });
    EXPECT_TRUE(textured);
    // The circle keeps its shape: 100 wide, centred in the 200-wide stick.
    auto ps = Positions(l);
    EXPECT_TRUE(Has(ps, {50, 670}));
    EXPECT_TRUE(Has(ps, {150, 670}));
    EXPECT_TRUE(Has(ps, {100, 620}));
    EXPECT_GT(ImGui::GetDrawData()->CmdListsCount, 1);  // the inspector's window
}

// A round picture is drawn as the band it covers, not its square: every texel of a ring with any cover lies
// in the triangles drawn, and they take far less than the square.
TEST_F(Draw, RoundPicturesDrawOnlyTheBandTheyCover) {
    InterfaceRenderer::SetTextureMaker([](const Sprite&) { return uint64_t{7}; });
    for (auto sprite : {Sprite::Ring(128, 10), Sprite::Circle(128)}) {
        Image& image = Add("Round", {0, 0}, {128, 128});
        image.sprite = sprite;
        world.Step();
        const ImDrawList& l = Frame();
        float area = 0;
        auto inside = [&](ImVec2 p) {
            for (int i = 0; i + 2 < l.IdxBuffer.Size; i += 3) {
                ImVec2 a = l.VtxBuffer[l.IdxBuffer[i]].pos, b = l.VtxBuffer[l.IdxBuffer[i + 1]].pos,
                       c = l.VtxBuffer[l.IdxBuffer[i + 2]].pos;
                auto side = [](ImVec2 u, ImVec2 v, ImVec2 q) {
                    return (v.x - u.x) * (q.y - u.y) - (v.y - u.y) * (q.x - u.x);
                };
                float s1 = side(a, b, p), s2 = side(b, c, p), s3 = side(c, a, p);
                if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
            }
            return false;
        };
        for (int i = 0; i + 2 < l.IdxBuffer.Size; i += 3) {
            ImVec2 a = l.VtxBuffer[l.IdxBuffer[i]].pos, b = l.VtxBuffer[l.IdxBuffer[i + 1]].pos,
                   c = l.VtxBuffer[l.IdxBuffer[i + 2]].pos;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        }
        int covered = 0, missed = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                if (sprite->pixels()[(y * 128 + x) * 4 + 3] == 0) continue;
                ++covered;
                // Texel rows run from the top; the image's top edge is 720 - 128 in ImGui's pixels.
                if (!inside({static_cast<float>(x) + 0.5f, 592.f + static_cast<float>(y) + 0.5f})) ++missed;
            }
        EXPECT_GT(covered, 0) << sprite->name();
        EXPECT_EQ(missed, 0) << sprite->name();
        EXPECT_LT(area, sprite->name() == "ring" ? 0.3f * 128 * 128 : 0.82f * 128 * 128) << sprite->name();
        image.gameObject().SetActive(false);
    }
}

// With a filler installed, an opaque upright rectangle is a fill of the pixels its triangles would have
// covered, in its place in the draw order; a translucent, rounded or turned one stays triangles.
TEST_F(Draw, SolidUprightPanelsAreFillsInTheirPlace) {
    struct Filled {
        int x, y, w, h;
        Vec4 colour;
    };
    static std::vector<Filled> filled;
    filled.clear();
    InterfaceRenderer::SetSolidFiller([](int x, int y, int w, int h, Vec4 colour) {
        filled.push_back({x, y, w, h, colour});
    });
    Image& column = Add("Column", {0.4f, 92.6f}, {300, 535.5f});
    column.color = {0.1f, 0.2f, 0.3f, 1};
    Image& glass = Add("Glass", {400, 0}, {50, 50});
    glass.color = {1, 1, 1, 0.5f};
    Image& card = Add("Card", {500, 0}, {50, 50});
    card.cornerRadius = 8;
    Image& turned = Add("Turned", {600, 0}, {50, 50});
    turned.transform().SetLocalEulerAngles({0, 0, 30});
    Image& top = Add("Top", {0, 600}, {1280, 120});
    top.color = {0, 0, 0, 1};
    world.Step();
    const ImDrawList& l = Frame();
    int callbacks = 0;
    for (const ImDrawCmd& c : l.CmdBuffer)
        if (c.UserCallback) {
            ++callbacks;
            c.UserCallback(&l, &c);
        } else if (callbacks == 1) {
            EXPECT_GT(c.ElemCount, 0u) << "the others lie between the two fills";
        }
    ASSERT_EQ(filled.size(), 2u);
    EXPECT_EQ(callbacks, 2);
    // Pixels 0-299 across (centres 0.5 to 299.5 lie in 0.4-300.4), rows 93-627 from the bottom.
    EXPECT_EQ(filled[0].x, 0);
    EXPECT_EQ(filled[0].w, 300);
    EXPECT_EQ(filled[0].y, 93);
    EXPECT_EQ(filled[0].h, 535);
    EXPECT_EQ(filled[0].colour, column.color);
    EXPECT_EQ(filled[1].y, 600);
    EXPECT_EQ(filled[1].h, 120);
    // The translucent, the rounded and the turned one are still triangles.
    EXPECT_GT(l.VtxBuffer.Size, 3 * 4);
}

}  // namespace
}  // namespace sq
