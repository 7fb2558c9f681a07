#pragma once
// The --input replay: JSON lines of timed input, fed to the engine exactly as the window driver would.
//
//   {"frame": 30, "type": "key_down", "key": "j"}
//   {"time": 1.5, "type": "pointer_down", "x": 200, "y": 150, "finger": 0}
//   {"frame": 90, "type": "click", "path": "HUD/PunchBtn"}
//   {"time": 0, "type": "click", "path": "Panels/LevelCompleteScreen/Card/HomeBtn", "wait": true}
//
// "frame" counts frames from the start; "time" is real (unscaled) seconds from the start, so a paused game
// does not hold the script up. Types: key_down, key_up, pointer_down, pointer_move, pointer_up (finger -1 or
// absent = the mouse), mouse_move (dx, dy), axis (axis 0..3, value), click (a button by object path),
// focus_lost, focus_gained, quit. A click with "wait": true holds the script, and every line after it, until
// its button is shown and clickable, then clicks it: a flow through screens whose moments are not known in
// advance (a level won by the bot) is written as a list of such clicks. As with a finger, such clicks come at
// most one a frame, and never in a scene's first frame, before the scene has set its screens up. A quit with
// "wait": true and a "path" waits the same way for that button, so a run can end as soon as a screen is up.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"

namespace sq {

class Scene;

class InputScript {
public:
    struct Line {
        std::optional<uint64_t> frame;
        std::optional<double> time;
        std::string type;
        InputEvent event{InputEvent::Kind::KeyDown};
        std::string path;
        bool wait = false;  // a click that waits for its button
    };

    // Reads and checks the whole file up front; false with `error` naming the file, line and field.
    bool Load(const std::string& file, std::string& error);
    bool Parse(std::string_view text, const std::string& file, std::string& error);

    // Feeds every line that is due; called at the start of each frame, before input is applied.
    void Feed(uint64_t frame, double unscaledTime, Scene& scene);
    bool finished() const { return next_ >= lines_.size(); }

    // Clicking a button by path is the interface's job.
    void SetClickHandler(std::function<bool(Scene&, std::string_view)> click) { click_ = std::move(click); }
    // Whether a button could be clicked now, for the clicks that wait for theirs.
    void SetClickableCheck(std::function<bool(Scene&, std::string_view)> check) {
        clickable_ = std::move(check);
    }

private:
    std::vector<Line> lines_;
    size_t next_ = 0;
    uint64_t sceneLoads_ = 0, sceneFirstFrame_ = 0;  // the scene the script last saw, and its first frame
    std::function<bool(Scene&, std::string_view)> click_;
    std::function<bool(Scene&, std::string_view)> clickable_;
};

}  // namespace sq
