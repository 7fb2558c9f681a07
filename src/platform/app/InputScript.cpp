/*
 * Turns JSON lines into a checked list of timed input, then plays that list back frame by frame.
 * Load reads a file and passes its text to Parse, which stops at the first bad line, so faults
 * show up before the run rather than in the middle of it. Feed then walks the list with a cursor
 * that only moves forward between parses, sending clicks to the handlers, focus changes and quits
 * to Application, and other events to Input. Playback follows file order: a line that is not yet
 * due, or is waiting for its button, holds back all lines after it.
 */
#include "platform/app/InputScript.h"

#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace sq {

namespace {

using nlohmann::json;

// `why` is written only on failure. A missing optional field succeeds and leaves `out` untouched,
// so the caller's initial value serves as the default.
bool ReadNumber(const json& j, const char* key, double& out, bool required, std::string& why) {
    auto it = j.find(key);
    if (it == j.end()) {
        if (required) why = std::string("field \"") + key + "\" is missing";
        return !required;
    }
    if (!it->is_number()) {
        why = std::string("field \"") + key + "\": expected a number";
        return false;
    }
    out = it->get<double>();
    if (!std::isfinite(out)) {
        why = std::string("field \"") + key + "\": not a finite number";
        return false;
    }
    return true;
}

}  // namespace

bool InputScript::Load(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read input script '" + file + "'";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), file, error);
}

// Replaces the earlier script and rewinds the cursor; the click handlers stay as they were set.
bool InputScript::Parse(std::string_view text, const std::string& file, std::string& error) {
    lines_.clear();
    next_ = 0;
    std::istringstream in{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // Blank lines are skipped but still counted, so the number in an error matches the file.
        // The \r covers files with Windows line ends.
        if (raw.find_first_not_of(" \t\r") == std::string::npos) continue;
        auto fail = [&](const std::string& why) {
            error = file + ":" + std::to_string(number) + ": " + why;
            return false;
        };
        // With exceptions turned off, malformed text comes back as a discarded value, which the
        // next check turns into an error.
        json j = json::parse(raw, nullptr, false);
        if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
        Line line;
        std::string why;
        double v = 0;
        // When a line has both fields, "frame" wins and "time" is ignored.
        if (j.contains("frame")) {
            // ReadNumber fills `why` whenever it fails, so an empty `why` here means the number
            // was read but is negative.
            if (!ReadNumber(j, "frame", v, true, why) || v < 0)
                return fail(why.empty() ? "field \"frame\": negative" : why);
            // Past 2^53 a double no longer holds every whole frame, and past 2^64 it would not convert.
            if (v > 9007199254740992.0) return fail("field \"frame\": too large");
            line.frame = static_cast<uint64_t>(v);
        } else if (j.contains("time")) {
            if (!ReadNumber(j, "time", v, true, why) || v < 0)
                return fail(why.empty() ? "field \"time\": negative" : why);
            line.time = v;
        } else {
            return fail("needs \"frame\" or \"time\"");
        }
        if (!j.contains("type") || !j["type"].is_string()) return fail("field \"type\": expected text");
        line.type = j["type"].get<std::string>();
        InputEvent& e = line.event;
        const std::string& t = line.type;
        if (t == "key_down" || t == "key_up") {
            if (!j.contains("key") || !j["key"].is_string()) return fail("field \"key\": expected text");
            e.kind = t == "key_down" ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            e.key = KeyFromName(j["key"].get<std::string>());
            if (e.key == KeyCode::None)
                return fail("field \"key\": unknown key '" + j["key"].get<std::string>() + "'");
        } else if (t == "pointer_down" || t == "pointer_move" || t == "pointer_up") {
            // An absent "finger" keeps the mouse's id, as that field is optional.
            double x = 0, y = 0, finger = kMousePointerId;
            if (!ReadNumber(j, "x", x, true, why) || !ReadNumber(j, "y", y, true, why) ||
                !ReadNumber(j, "finger", finger, false, why))
                return fail(why);
            // Checked while still a double, because converting a value outside int's range is
            // undefined.
            if (finger < INT_MIN || finger > INT_MAX) return fail("field \"finger\": out of range");
            e.kind = t == "pointer_down"   ? InputEvent::Kind::PointerDown
                     : t == "pointer_move" ? InputEvent::Kind::PointerMove
                                           : InputEvent::Kind::PointerUp;
            e.pointerId = static_cast<int>(finger);
            e.position = {static_cast<float>(x), static_cast<float>(y)};
        } else if (t == "mouse_move") {
            double dx = 0, dy = 0;
            if (!ReadNumber(j, "dx", dx, true, why) || !ReadNumber(j, "dy", dy, true, why)) return fail(why);
            e.kind = InputEvent::Kind::MouseMove;
            // For this kind, `position` carries the movement, not a place on the screen.
            e.position = {static_cast<float>(dx), static_cast<float>(dy)};
        } else if (t == "axis") {
            double axis = 0, value = 0;
            if (!ReadNumber(j, "axis", axis, true, why) || !ReadNumber(j, "value", value, true, why))
                return fail(why);
            if (axis < 0 || axis > 3) return fail("field \"axis\": 0 to 3");
            e.kind = InputEvent::Kind::ControllerAxis;
            e.axis = static_cast<int>(axis);
            e.value = static_cast<float>(value);
        } else if (t == "click") {
            if (!j.contains("path") || !j["path"].is_string()) return fail("field \"path\": expected text");
            line.path = j["path"].get<std::string>();
            if (j.contains("wait")) {
                if (!j["wait"].is_boolean()) return fail("field \"wait\": expected true or false");
                line.wait = j["wait"].get<bool>();
            }
        } else if (t == "quit") {
            // A quit may wait for a button too: the run ends once that screen is up.
            if (j.contains("wait")) {
                if (!j["wait"].is_boolean()) return fail("field \"wait\": expected true or false");
                line.wait = j["wait"].get<bool>();
                if (line.wait && (!j.contains("path") || !j["path"].is_string()))
                    return fail("field \"path\": a quit that waits names the button it waits for");
                // The path is kept only for a quit that waits; otherwise it is ignored.
                if (line.wait) line.path = j["path"].get<std::string>();
            }
        } else if (t != "focus_lost" && t != "focus_gained") {
            return fail("unknown type '" + t + "'");
        }
        lines_.push_back(std::move(line));
    }
    return true;
}

void InputScript::Feed(uint64_t frame, double unscaledTime, Scene& scene) {
    // A changed load count marks this frame as the new scene's first. If a load finishes at the
    // end of frame 200, frame 201 is recorded here and a waiting line can pass from 202 at the
    // earliest.
    if (uint64_t loads = SceneManager::instance().loads(); loads != sceneLoads_) {
        sceneLoads_ = loads;
        sceneFirstFrame_ = frame;
    }
    bool waitedClickThisFrame = false;
    while (next_ < lines_.size()) {
        const Line& l = lines_[next_];
        // Parse sets exactly one of the two fields, so `time` has a value whenever `frame` has
        // none. The small slack absorbs rounding in summed frame times: a line at 1.5 is already
        // due at 1.4999999995.
        bool due = l.frame ? frame >= *l.frame : unscaledTime + 1e-9 >= *l.time;
        if (!due) break;
        if (l.wait) {
            // Breaking without moving the cursor means the same line is tried again next frame.
            // With no clickable check set, a waiting line never passes.
            if (waitedClickThisFrame || frame == sceneFirstFrame_ || !clickable_ ||
                !clickable_(scene, l.path))
                break;
            // A waiting quit counts here too. Lines without "wait" may still follow in this frame,
            // but the next waiting one has to hold until a later frame.
            waitedClickThisFrame = true;
        }
        // The cursor moves on before the line acts, so a click that finds no button is logged once
        // and not retried.
        ++next_;
        if (l.type == "click") {
            if (!click_ || !click_(scene, l.path))
                Log::Error("input script: no button to click at '{}'", l.path);
        } else if (l.type == "focus_lost") {
            Application::SetFocused(false);
            Input::ReleaseAll();
        } else if (l.type == "focus_gained") {
            Application::SetFocused(true);
        } else if (l.type == "quit") {
            Application::Quit(0);
        } else {
            Input::Queue(l.event);
        }
    }
}

}  // namespace sq
