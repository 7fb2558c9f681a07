#include "platform/render/RenderScale.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Trace.h"

namespace sq {

namespace {
// Frames left alone after a step, so the average sees the new scale before the next one.
constexpr int kSettleDown = 20;
constexpr int kSettleUp = 90;
// Over this share of the budget the scale drops; under the lower one it rises.
constexpr double kTooSlow = 0.92;
constexpr double kRoomToGrow = 0.65;
}  // namespace

RenderScale& RenderScale::Get() {
    static RenderScale scale;
    return scale;
}

bool RenderScale::Parse(std::string_view text, float& out) {
    double v = 0;
    if (!ParseFixedDecimal(text, v) || v < kLowest - 1e-6 || v > 1.0 + 1e-6) return false;
    out = static_cast<float>(v);
    return true;
}

void RenderScale::SetChoice(float scale) {
    choice_ = std::clamp(std::isfinite(scale) ? scale : 1.f, kLowest, 1.f);
    current_ = choice_;
    settle_ = kSettleDown;
}

void RenderScale::SetDynamic(bool on) {
    dynamic_ = on;
    if (!on) current_ = choice_;
    average_ = 0;
    settle_ = kSettleDown;
}

void RenderScale::Feed(double workMs, double budgetMs) {
    if (!dynamic_ || !(workMs >= 0) || !(budgetMs > 0)) return;
    average_ = average_ > 0 ? average_ * 0.9 + workMs * 0.1 : workMs;
    if (settle_ > 0) {
        --settle_;
        return;
    }
    const float was = current_;
    if (average_ > budgetMs * kTooSlow && current_ > kLowest) {
        current_ = std::max(kLowest, current_ - kStep);
        settle_ = kSettleDown;
    } else if (average_ < budgetMs * kRoomToGrow && current_ < choice_) {
        current_ = std::min(choice_, current_ + kStep);
        settle_ = kSettleUp;
    }
    if (current_ != was)
        Trace::Emit("render_scale", {{"scale", std::round(static_cast<double>(current_) * 100.0) / 100.0}});
}

}  // namespace sq
