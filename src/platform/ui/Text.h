#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace sq {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A label in DejaVu Sans, wrapped to its rectangle's width and placed in it by `alignment`. An outline or a
// shadow keeps it readable over the city.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }  // labels lie over buttons and pads without taking their pointers

    int fontSize = 14;  // in canvas units
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // The outline's and the shadow's own darkness, which the interface bakes into its fonts.
    static constexpr float kOutlineAlpha = 0.85f;
    static constexpr float kShadowAlpha = 0.5f;
    bool outline = false;
    Vec4 outlineColor{0, 0, 0, kOutlineAlpha};
    bool shadow = false;
    Vec4 shadowColor{0, 0, 0, kShadowAlpha};
    Vec2 shadowDistance{1.5f, -1.5f};  // canvas units, y up

    const std::string& text() const { return text_; }
    // A real change shows in the trace.
    void SetText(std::string text);

private:
    std::string text_;
};

}  // namespace sq
