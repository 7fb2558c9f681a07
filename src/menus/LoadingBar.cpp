#include "menus/LoadingBar.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sq {

namespace {
// A millionth of a percent: what rounding can take off a fill that is meant to be a whole percentage.
constexpr double kCutTolerance = 1e-6;
}  // namespace

std::string LoadingBar::Percent(double fill) {
    return FormatInt(static_cast<long long>(std::floor(fill * 100.0 + kCutTolerance))) + "%";
}

void LoadingBar::Advance(Image& bar, Text& label, float perSecond, float seconds) {
    if (fill_ < 0 || static_cast<float>(fill_) != bar.fillAmount()) fill_ = bar.fillAmount();
    if (fill_ <= 1.0) fill_ = std::min(1.0, fill_ + static_cast<double>(perSecond) * seconds);
    bar.SetFillAmount(static_cast<float>(fill_));
    label.SetText(Percent(fill_));
}

}  // namespace sq
