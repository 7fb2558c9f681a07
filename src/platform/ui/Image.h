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

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0…1; a value that is not a number is refused with an error.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.f;
};

}  // namespace sq
