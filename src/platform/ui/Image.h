#pragma once
#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Watched.h"

namespace sq {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal fills grow from Left or Right, vertical ones from Bottom or Top; a radial fill starts its sweep
// at the middle of this side.
enum class FillOrigin { Bottom, Right, Top, Left };

// A picture (or a plain colour when it has none) over its rectangle, with a fill that shows a part of it:
// bars, recharge covers, loading bars.
class Image : public Graphic {
public:
    Image();
    Image(const Image& other);  // copies the fields one by one: a new field goes there too

    // Assigned like a shared pointer; a change of picture shows in the trace by the picture's name.
    Watched<std::shared_ptr<Sprite>> sprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;  // radial only
    // The picture keeps its proportions, centred in the rectangle; hit testing still uses the whole
    // rectangle.
    bool preserveAspect = false;
    // A plain rounded rectangle (no picture) with corners of this radius in canvas units, the same however
    // wide or tall the element is; drawn as an anti-aliased shape, so it is never stretched. 0: square.
    float cornerRadius = 0;
    // A darker band of this many canvas units along the bottom edge, the face sitting on it: a button's
    // depth. A pressed button's face sinks onto it.
    float lip = 0;
    // A line of this width (canvas units) and colour just inside the edge; 0: none.
    float borderWidth = 0;
    Vec4 borderColor{1, 1, 1, 0.12f};

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0…1; a value that is not a number is refused with an error.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.f;
};

}  // namespace sq
