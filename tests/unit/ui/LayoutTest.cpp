// Where interface elements sit on screen, and how screen points land in them.
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransformUtility.h"

namespace sq {
namespace {

struct LocalPointCase {
    const char* name;
    Vec2 screen;  // window size in pixels
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vec3 scale;
    Vec2 point;  // screen point
    Vec2 local;  // expected, relative to the pivot, in the element's units
    bool inside;
};

TEST(RectTransform, ScreenPointToLocalPointAcrossAnchorsPivotsAndScales) {
    // clang-format off
    const LocalPointCase cases[] = {
        // name                                 screen        anchorMin  anchorMax  pivot      sizeDelta   anchoredPos scale      point       local       inside
        // 1280x720 gives canvas scale 1; the canvas pivot is the screen centre.
        {"point anchor, centre pivot",           {1280, 720}, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {0, 0},     {1, 1, 1}, {700, 380}, {60, 20},     true},
        {"corner anchor, corner pivot",          {1280, 720}, {0, 0},     {0, 0},     {0, 0},     {200, 100}, {100, 50},  {1, 1, 1}, {150, 60},  {50, 10},     true},
        {"stretch with margins, lower-left edge",{1280, 720}, {0, 0},     {1, 1},     {.5f, .5f}, {-40, -40}, {0, 0},     {1, 1, 1}, {20, 20},   {-620, -340}, true},
        {"stretch with margins, left of it",     {1280, 720}, {0, 0},     {1, 1},     {.5f, .5f}, {-40, -40}, {0, 0},     {1, 1, 1}, {19, 360},  {-621, 0},    false},
        // 640x360: canvas scale 0.5, so a canvas unit is half a pixel.
        {"canvas scale 0.5",                     {640, 360},  {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {100, 0},   {1, 1, 1}, {380, 190}, {20, 20},     true},
        {"element scale 2, top-right pivot",     {640, 360},  {0, 0},     {0, 0},     {1, 1},     {200, 100}, {200, 100}, {2, 2, 1}, {90, 40},   {-10, -10},   true},
        {"element scale 2, past its corner",     {640, 360},  {0, 0},     {0, 0},     {1, 1},     {200, 100}, {200, 100}, {2, 2, 1}, {101, 51},  {1, 1},       false},
        // 1920x1080: scale 1.5; a bar stretched along the top edge.
        {"top bar at canvas scale 1.5",          {1920, 1080},{0, 1},     {1, 1},     {.5f, 1},   {0, 80},    {0, 0},     {1, 1, 1}, {960, 1020},{0, -40},     true},
        {"uneven element scale, flat z",         {1280, 720}, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 100}, {0, 0},     {.5f, 4, 0},{650, 400},{20, 10},     true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::UiWorld w;
        Input::SetScreenSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        GameObject& o = w.Create("Element", &w.canvas().transform());
        RectTransform& rt = RectTransform::Of(o);
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.anchoredPosition);
        rt.SetLocalScale(c.scale);
        w.Step();  // the canvas fits the screen at the start of the frame

        Vec2 local{-1e9f, -1e9f};
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, c.point, nullptr, local));
        EXPECT_NEAR(local.x, c.local.x, 1e-3f);
        EXPECT_NEAR(local.y, c.local.y, 1e-3f);
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(rt, c.point), c.inside);
    }
}

TEST(RectTransform, EdgesBelongToOneSideOnly) {
    test::UiWorld w;
    int left = 0, right = 0;
    w.AddButton("Left", {0, 0}, {100, 100}, &left);
    w.AddButton("Right", {100, 0}, {100, 100}, &right);
    w.Step();
    // The shared edge x = 100 is the right one's; the top edge y = 100 is nobody's.
    EXPECT_EQ(EventSystem::Raycast(w.scene(), {100, 50}), w.scene().Find("HUD/Right"));
    EXPECT_EQ(EventSystem::Raycast(w.scene(), {99.99f, 50}), w.scene().Find("HUD/Left"));
    EXPECT_EQ(EventSystem::Raycast(w.scene(), {0, 0}), w.scene().Find("HUD/Left"));
    EXPECT_EQ(EventSystem::Raycast(w.scene(), {50, 100}), nullptr);
    EXPECT_EQ(EventSystem::Raycast(w.scene(), {200, 50}), nullptr);
}

TEST(RectTransform, EdgeOnOrCollapsedRectangleTakesNoPoint) {
    test::UiWorld w;
    GameObject& o = w.AddImage("Flat", {0, 0}, {100, 100});
    RectTransform& rt = RectTransform::Of(o);
    Vec2 local{7, 7};
    o.transform().SetLocalEulerAngles({0, 90, 0});  // turned to face sideways
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {10, 10}, nullptr, local));
    o.transform().SetLocalEulerAngles({0, 0, 0});
    rt.SetLocalScale({0, 1, 1});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {10, 10}, nullptr, local));
    EXPECT_EQ(local, Vec2(7, 7));  // untouched on failure
}

// A position of an interface element is the screen pixel of its pivot, whichever way it is set.
TEST(RectTransform, PositionIsThePivotInScreenPixels) {
    test::UiWorld w;
    Input::SetScreenSize(640, 360);  // canvas scale 0.5
    w.Step();
    GameObject& base = w.AddImage("Base", {100, 100}, {200, 200});
    GameObject& knob = w.AddImage("Knob", {0, 0}, {60, 60}, &base.transform());
    RectTransform& b = RectTransform::Of(base);
    RectTransform& k = RectTransform::Of(knob);
    b.SetPivot({0.5f, 0.5f});
    k.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    k.SetPivot({0.5f, 0.5f});
    k.SetAnchoredPosition({0, 0});

    b.SetPosition({300, 200, 0});  // the base under a finger
    EXPECT_EQ(base.transform().position(), Vec3(300, 200, 0));
    EXPECT_EQ(b.anchoredPosition(), Vec2(600, 400));  // canvas units from the canvas's lower-left corner
    EXPECT_EQ(knob.transform().position(), Vec3(300, 200, 0));

    k.SetAnchoredPosition({40, 0});  // 40 canvas units = 20 pixels
    EXPECT_EQ(k.position(), Vec3(320, 200, 0));

    base.transform().SetPosition({100, 50, 0});  // through the Transform: the layout follows
    EXPECT_EQ(b.anchoredPosition(), Vec2(200, 100));
    EXPECT_EQ(k.position(), Vec3(120, 50, 0));

    auto corners = b.worldCorners();
    EXPECT_EQ(corners[0], Vec3(50, 0, 0));
    EXPECT_EQ(corners[2], Vec3(150, 100, 0));

    // Re-parented keeping its screen place, or keeping its layout.
    knob.transform().SetParent(&w.canvas().transform(), true);
    EXPECT_EQ(k.position(), Vec3(120, 50, 0));
    EXPECT_EQ(k.anchoredPosition(), Vec2(-400, -260));  // from the canvas centre, in canvas units
    knob.transform().SetParent(&base.transform(), false);
    EXPECT_EQ(k.anchoredPosition(), Vec2(-400, -260));
    EXPECT_EQ(k.position(), Vec3(100 - 200, 50 - 130, 0));
}

TEST(RectTransform, SizeFollowsTheParentAndNaNIsRefused) {
    test::UiWorld w;
    GameObject& panel = w.AddImage("Panel", {0, 0}, {400, 200});
    GameObject& bar = w.Create("Bar", &panel.transform());
    RectTransform& p = RectTransform::Of(panel);
    RectTransform& r = RectTransform::Of(bar);
    r.SetAnchors({0, 0}, {1, 0});
    r.SetPivot({0, 0});
    r.SetSizeDelta({-20, 30});
    r.SetAnchoredPosition({10, 5});
    EXPECT_EQ(r.rect().size(), Vec2(380, 30));
    p.SetSizeDelta({600, 200});
    EXPECT_EQ(r.rect().size(), Vec2(580, 30));
    EXPECT_EQ(r.anchoredPosition(), Vec2(10, 5));
    EXPECT_EQ(r.position(), Vec3(10, 5, 0));

    Log::ClearCaptured();
    r.SetSizeDelta({std::nanf(""), 1});
    r.SetAnchoredPosition({0, std::numeric_limits<float>::infinity()});
    EXPECT_EQ(Log::Count("'Bar': ignored"), 2);
    EXPECT_EQ(r.rect().size(), Vec2(580, 30));
    EXPECT_EQ(r.anchoredPosition(), Vec2(10, 5));
}

// Everything laid out inside the 1280x720 reference stays on screen at any common shape of window.
TEST(Canvas, ReferenceLayoutStaysOnScreen) {
    struct Screen {
        const char* name;
        int w, h;
        float scale;
    };
    const Screen screens[] = {{"16:9", 1920, 1080, 1.5f},
                              {"4:3", 1024, 768, 0.8f},
                              {"21:9", 2560, 1080, 1.5f},
                              {"reference", 1280, 720, 1.f},
                              {"portrait", 720, 1280, 0.5625f}};
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        test::UiWorld w;
        Input::SetScreenSize(s.w, s.h);
        // Corner pieces flush with the reference frame's edges, and a centred piece as large as the frame.
        struct Piece {
            Vec2 anchor, size;
        };
        const Piece pieces[] = {{{0, 0}, {300, 200}}, {{1, 0}, {300, 200}},        {{0, 1}, {400, 60}},
                                {{1, 1}, {120, 120}}, {{0.5f, 0.5f}, {1280, 720}}, {{0.5f, 1}, {600, 80}}};
        std::vector<RectTransform*> rts;
        for (const Piece& p : pieces) {
            RectTransform& rt = RectTransform::Of(w.Create("Piece", &w.canvas().transform()));
            rt.SetAnchors(p.anchor, p.anchor);
            rt.SetPivot(p.anchor);
            rt.SetSizeDelta(p.size);
            rts.push_back(&rt);
        }
        w.Step();
        EXPECT_FLOAT_EQ(w.canvas().GetComponent<Canvas>()->scaleFactor(), s.scale);
        for (RectTransform* rt : rts) {
            for (Vec3 c : rt->worldCorners()) {
                EXPECT_GE(c.x, -1e-3f);
                EXPECT_LE(c.x, static_cast<float>(s.w) + 1e-3f);
                EXPECT_GE(c.y, -1e-3f);
                EXPECT_LE(c.y, static_cast<float>(s.h) + 1e-3f);
            }
        }
    }
}

TEST(Canvas, ResizingKeepsAnchoredPlaces) {
    test::UiWorld w;
    RectTransform& rt = RectTransform::Of(w.Create("TopRight", &w.canvas().transform()));
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetPivot({1, 1});
    rt.SetAnchoredPosition({-10, -10});
    w.Step();
    EXPECT_EQ(rt.position(), Vec3(1270, 710, 0));
    Input::SetScreenSize(2560, 1080);  // scale 1.5, canvas 1706.67 x 720 units
    w.Step();
    EXPECT_EQ(rt.anchoredPosition(), Vec2(-10, -10));
    EXPECT_NEAR(rt.position().x, 2560 - 15, 1e-3);
    EXPECT_NEAR(rt.position().y, 1080 - 15, 1e-3);
    w.canvas().GetComponent<Canvas>()->constantPixelSize = true;
    w.Step();
    EXPECT_EQ(rt.position(), Vec3(2550, 1070, 0));
}

}  // namespace
}  // namespace sq
