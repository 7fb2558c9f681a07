#pragma once
#include <string>

namespace sq {

class Image;
class Text;

// The fill of a loading bar and its percentage label, advanced by frame time. The fill is kept in double
// precision beside the image, so sixty frames of 1/60 s make exactly half a unit: a float sum would stop at
// 49 % after a second and at 99 % after two.
class LoadingBar {
public:
    // Adds `perSecond` × `seconds` while the bar is not past full (never past 1), then writes the fill and
    // "N%" (the fill × 100, cut to a whole number). A fill set on the image from outside is taken up first.
    void Advance(Image& bar, Text& label, float perSecond, float seconds);
    double fill() const { return fill_; }

    static std::string Percent(double fill);

private:
    double fill_ = -1;  // not yet read from the image
};

}  // namespace sq
