#pragma once
#include <string_view>

namespace sq {

// How large the 3D view is drawn, as a share of the window in each direction, before it is stretched to the
// window; the interface is always drawn at the window's full size. The player's choice is the "RenderScale"
// setting; with "DynamicResolution" on, the scale goes down (never under kLowest, never over the choice)
// while frames take longer than the frame rate allows, and back up once they have room again.
class RenderScale {
public:
    static constexpr float kLowest = 0.5f;
    static constexpr float kStep = 0.05f;

    static RenderScale& Get();  // the one of the process

    // "0.5" to "1"; false (and `out` unchanged) for anything else.
    static bool Parse(std::string_view text, float& out);
    void SetChoice(float scale);  // clamped to kLowest..1; the scale drawn at follows
    float choice() const { return choice_; }
    void SetDynamic(bool on);
    bool dynamic() const { return dynamic_; }
    // The scale drawn at now.
    float current() const { return current_; }
    // At the lowest level costly extras (reflections, say) stay off.
    bool atLowest() const { return current_ <= kLowest + 1e-4f; }

    // The main thread's work for the last frame (from its start to the picture handed over) against the
    // frame's budget; moves `current` one step when dynamic and the average stays out of its band a while.
    void Feed(double workMs, double budgetMs);

private:
    float choice_ = 1.f, current_ = 1.f;
    bool dynamic_ = false;
    double average_ = 0;
    int settle_ = 0;
};

}  // namespace sq
