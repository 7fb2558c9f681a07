#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace sq {

class Engine;
class Renderer;
class Scene;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Streetquake";
    bool vsync = true;  // when the game sets no target frame rate
};

// The desktop window: an SDL window with a GL 3.3 core context, its events fed to Input, and the frame loop.
// Each frame draws the 3D scene, then the interface through Dear ImGui, whose coordinates here are the
// window's pixels with the origin at the top left.
class WindowDriver {
public:
    explicit WindowDriver(WindowOptions options = {});
    ~WindowDriver();
    const WindowOptions& options() const;
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    // `setup` runs once, after the interface context exists and before its first frame (fonts go in there);
    // `draw` runs each frame, given the window size in pixels.
    void SetInterfaceHooks(std::function<void()> setup, std::function<void(Scene&, Vec2 windowSize)> draw);
    // Saves a PNG of the last frame when the run ends; a path that cannot be written makes the run exit
    // with 1.
    void RequestScreenshot(std::string path);
    // Saves a PNG of every `every`-th frame into `folder` (frame-000060.png …, numbered by frame), so a
    // shake or a break can be looked at frame by frame; such a run plays frames of exactly 1/60 s, as a
    // headless one, so its pictures skip no moment. The folder must exist; a frame that cannot be written
    // makes the run exit with 1.
    void RequestScreenshotEvery(uint64_t every, std::string folder);

    // Opens the window and its context. False, with a one-line reason in error(), when there is no display or
    // no GL 3.3. Run opens the window itself when needed.
    bool Open();
    const std::string& error() const;
    // Frames until the game quits, the window closes, or a limit is reached; then `atEnd` gets the exit code
    // and gives the run's own. Returns that code. In the browser the page runs the frames and this call does
    // not return: `atEnd` runs after the last frame, and the objects the caller keeps on its stack stay.
    int Run(Engine& engine, std::optional<uint64_t> maxFrames = std::nullopt,
            std::optional<double> maxSeconds = std::nullopt, std::function<int(int)> atEnd = {});

    Renderer* renderer();  // null until Open succeeds
    Vec2 drawableSize() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sq
