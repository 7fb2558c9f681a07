#include "platform/app/WindowDriver.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <thread>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

#include "platform/app/Engine.h"
#include "platform/app/PngFile.h"
#include "platform/app/WebPage.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Rumble.h"
#include "platform/render/RenderScale.h"
#include "platform/render/Renderer.h"
#include "platform/services/Clipboard.h"

namespace sq {

namespace {

// The three ranges are mapped by offset, so KeyCode must keep its letters, Alpha1 to Alpha9 and F1
// to F12 in unbroken runs: D is three past A in SDL and becomes KeyCode::A + 3. A key with no
// match gives None, which Handle drops.
KeyCode KeyOf(SDL_Scancode s) {
    // Scancodes: WASD stays under the same fingers whatever the keyboard layout.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (s - SDL_SCANCODE_F1));
    switch (s) {
        // SDL numbers 0 after 9, so it cannot share the offset from Alpha1.
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_RETURN:
            return KeyCode::Return;
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        default:
            return KeyCode::None;
    }
}

// Buttons not listed, the d-pad and stick clicks among them, give None and never reach Input.
KeyCode ButtonOf(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return KeyCode::JoystickButton0;
        case SDL_CONTROLLER_BUTTON_B:
            return KeyCode::JoystickButton1;
        case SDL_CONTROLLER_BUTTON_X:
            return KeyCode::JoystickButton2;
        case SDL_CONTROLLER_BUTTON_Y:
            return KeyCode::JoystickButton3;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return KeyCode::JoystickButton4;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return KeyCode::JoystickButton5;
        case SDL_CONTROLLER_BUTTON_BACK:
            return KeyCode::JoystickButton6;
        case SDL_CONTROLLER_BUTTON_START:
            return KeyCode::JoystickButton7;
        default:
            return KeyCode::None;
    }
}

}  // namespace

struct WindowDriver::Impl {
    WindowOptions options;
    std::string error;
    std::function<void()> interfaceSetup;
    std::function<void(Scene&, Vec2)> interfaceDraw;
    std::string screenshotPath;
    uint64_t shotEvery = 0;
    std::string shotFolder;
    bool shotFailed = false;
    std::vector<uint8_t> lastFrame;
    int lastFrameWidth = 0, lastFrameHeight = 0;

    bool sdlUp = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool imguiUp = false;
    std::unique_ptr<Renderer> renderer;
    // With a driver that draws on the CPU (the renderer's drawsOnTheCpu), a frame's picture is handed over at
    // the start of the next frame's drawing rather than at its own end, so the next frame's game work runs
    // while the driver's threads still draw this one, as it would beside a GPU; `framePending` is a picture
    // drawn and not yet handed over.
    bool framePending = false;
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    std::map<SDL_FingerID, int> fingers;  // SDL's finger ids → our small pointer ids
    int swapInterval = -2;
    bool closeRequested = false;
    // Focus lost and found again within one batch of events (a page coming back from a background tab,
    // whose frames stopped meanwhile) still gives the game one frame without focus, so the level pauses.
    bool focusLostInBatch = false;
    bool focusGainPending = false;

    // The run in progress: the desktop's loop and the browser's frame callback both step it.
    Engine* engine = nullptr;
    std::optional<uint64_t> maxFrames;
    std::optional<double> maxSeconds;
    std::function<int(int)> atEnd;
    uint64_t framesRun = 0;
    double elapsed = 0;
    Uint64 lastFrameStart = 0;

    ~Impl() { Close(); }

    void Close() {
        if (imguiUp) {
            ImGui_ImplOpenGL3_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
            imguiUp = false;
        }
        Clipboard::SetWriter({});
        Rumble::SetDevice({});
        renderer.reset();  // while its context is still current
        for (auto& [id, c] : controllers) SDL_GameControllerClose(c);
        controllers.clear();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        context = nullptr;
        window = nullptr;
        if (sdlUp) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        sdlUp = false;
    }

    // Lets Open leave with "return d.Fail(...)". Close clears the window pointer, so a later Open
    // starts from the beginning instead of taking a half-built window for an open one.
    bool Fail(std::string message) {
        error = std::move(message);
        Close();
        return false;
    }

    // Size in pixels, which on a high-density display is larger than the window's size in points;
    // 0 by 0 without a window.
    Vec2 Drawable() const {
        int w = 0, h = 0;
        if (window) SDL_GL_GetDrawableSize(window, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }

    // SDL counts window points from the top left; the game counts pixels from the bottom left. This is the
    // one place where the one becomes the other.
    Vec2 ToScreen(float x, float y) const {
        // In a 1280x720 window drawn at 2560x1440 both scales are 2, so the point (100, 50)
        // becomes (200, 1440 - 100) = (200, 1340). The max with 1 keeps a window of no size from
        // dividing by zero.
        int w = 1, h = 1;
        SDL_GetWindowSize(window, &w, &h);
        Vec2 px = Drawable();
        float sx = px.x / static_cast<float>(std::max(w, 1)), sy = px.y / static_cast<float>(std::max(h, 1));
        return {x * sx, px.y - y * sy};
    }
    // SDL gives touches as fractions of the window, so no point scale is needed: a quarter of the
    // way down 1440 pixels is y = 0.75 * 1440 = 1080.
    Vec2 FingerToScreen(float nx, float ny) const {
        Vec2 px = Drawable();
        return {nx * px.x, (1.f - ny) * px.y};
    }

    // Gives a new finger the lowest id not in use: with 0 and 1 down, lifting 0 makes the next
    // touch 0 again. An unknown finger gets -2 unless `create` is set, and Handle skips negative
    // ids.
    int FingerId(SDL_FingerID id, bool create) {
        auto it = fingers.find(id);
        if (it != fingers.end()) return it->second;
        if (!create) return -2;
        int free = 0;
        while (std::any_of(fingers.begin(), fingers.end(), [&](auto& f) { return f.second == free; })) ++free;
        fingers[id] = free;
        return free;
    }

    void UpdateScreenSize() {
        Vec2 px = Drawable();
        Input::SetScreenSize(static_cast<int>(px.x), static_cast<int>(px.y));
        // A browser's window counts CSS pixels, its canvas the display's.
        int w = 0, h = 0;
        if (window) SDL_GetWindowSize(window, &w, &h);
        Input::SetPixelDensity(w > 0 ? px.x / static_cast<float>(w) : 1.f);
    }

    void Handle(const SDL_Event& e);
    void Pace(Uint64 frameStart);
    void DrawFrame(Scene& scene);
    bool Step();
    int Finish();
    void HandOver();  // the picture drawn ahead, if any
#ifdef __EMSCRIPTEN__
    static void BrowserFrame(void* self);
#endif
};

void WindowDriver::Impl::Handle(const SDL_Event& e) {
    if (imguiUp) ImGui_ImplSDL2_ProcessEvent(&e);
    switch (e.type) {
        case SDL_QUIT:
            closeRequested = true;
            break;
        case SDL_WINDOWEVENT:
            // A page the player leaves (another tab, a link opened, the phone locked) stops getting frames:
            // it counts as losing focus, so the level pauses and the sound stops.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                Application::SetFocused(false);
                Input::ReleaseAll();
                fingers.clear();
                focusLostInBatch = true;
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                       e.window.event == SDL_WINDOWEVENT_SHOWN) {
                if (focusLostInBatch)
                    focusGainPending = true;
                else
                    Application::SetFocused(true);
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                UpdateScreenSize();
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) break;
            if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11) {
                bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
            KeyCode k = KeyOf(e.key.keysym.scancode);
            if (k != KeyCode::None)
                Input::Queue(
                    {e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, k});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // fingers come as fingers
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            Vec2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.button.button == SDL_BUTTON_LEFT) {
                Input::Queue({down ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp,
                              KeyCode::None, kMousePointerId, p});
            } else {
                KeyCode k = e.button.button == SDL_BUTTON_RIGHT ? KeyCode::Mouse1 : KeyCode::Mouse2;
                Input::Queue({down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, k});
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            if (Input::cursorLocked()) {
                Input::Queue({InputEvent::Kind::MouseMove, KeyCode::None, kMousePointerId,
                              Vec2(static_cast<float>(e.motion.xrel), static_cast<float>(-e.motion.yrel))});
            } else {
                Input::Queue({InputEvent::Kind::PointerMove, KeyCode::None, kMousePointerId,
                              ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            auto kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown
                        : e.type == SDL_FINGERUP ? InputEvent::Kind::PointerUp
                                                 : InputEvent::Kind::PointerMove;
            Input::Queue({kind, KeyCode::None, id, FingerToScreen(e.tfinger.x, e.tfinger.y)});
            if (e.type == SDL_FINGERUP) fingers.erase(e.tfinger.fingerId);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
                controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
            break;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = controllers.find(e.cdevice.which);
            if (it != controllers.end()) SDL_GameControllerClose(it->second), controllers.erase(it);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            KeyCode k = ButtonOf(e.cbutton.button);
            if (k != KeyCode::None)
                Input::Queue(
                    {e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp,
                     k});
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            int axis = -1;
            float sign = 1;
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    axis = 0;
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    axis = 1, sign = -1;
                    break;  // SDL's sticks point down for +
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    axis = 2;
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    axis = 3, sign = -1;
                    break;
                default:
                    break;
            }
            if (axis < 0) break;
            float v = static_cast<float>(e.caxis.value) / 32767.f;
            constexpr float kDeadZone = 0.15f;  // a resting stick never sits quite at zero
            v = std::abs(v) < kDeadZone ? 0.f : v;
            Input::Queue(
                {InputEvent::Kind::ControllerAxis, KeyCode::None, kMousePointerId, {0, 0}, axis, v * sign});
            break;
        }
        default:
            break;
    }
}

void WindowDriver::Impl::DrawFrame(Scene& scene) {
    HandOver();
    Vec2 size = Drawable();
    renderer->Render(scene, size);

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The interface works in the window's pixels; the backend gave points.
    ImGuiIO& io = ImGui::GetIO();
    Vec2 scale =
        io.DisplaySize.x > 0 ? Vec2(size.x / io.DisplaySize.x, size.y / io.DisplaySize.y) : Vec2(1, 1);
    io.DisplaySize = ImVec2(size.x, size.y);
    io.DisplayFramebufferScale = ImVec2(1, 1);
    if (io.MousePos.x > -1e30f) io.MousePos = ImVec2(io.MousePos.x * scale.x, io.MousePos.y * scale.y);
    ImGui::NewFrame();
    if (interfaceDraw) {
        try {
            interfaceDraw(scene, size);
        } catch (const std::exception& e) {
            Log::Error("the interface failed to draw: {}", e.what());
        }
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    if (renderer->drawsOnTheCpu()) {
        Renderer::Flush();  // the driver's threads start on it now, not when it is handed over
        framePending = true;
    }

    uint64_t frame = Time::frameCount();
    bool sequenceShot = shotEvery > 0 && frame % shotEvery == 0;
    if (!screenshotPath.empty() || sequenceShot) {
        lastFrameWidth = static_cast<int>(size.x), lastFrameHeight = static_cast<int>(size.y);
        lastFrame = renderer->ReadPixels(lastFrameWidth, lastFrameHeight);
    }
    if (sequenceShot && !shotFailed) {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%06llu.png", static_cast<unsigned long long>(frame));
        std::string path = (std::filesystem::path(shotFolder) / name).string();
        if (!PngFile::Write(path, lastFrameWidth, lastFrameHeight, lastFrame)) {
            Log::Error("cannot write the screenshot '{}'", path);
            shotFailed = true;  // one report, and the run ends with 1
        }
    }
}

void WindowDriver::Impl::Pace(Uint64 frameStart) {
    int target = Application::targetFrameRate();
    int wanted = target > 0 ? 0 : (options.vsync ? 1 : 0);
    if (wanted != swapInterval) {
        swapInterval = wanted;
        SDL_GL_SetSwapInterval(wanted);
    }
    if (target <= 0) return;
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 due = frameStart + frequency / static_cast<Uint64>(target);
    // One sleep to the moment: the kernel wakes the thread within a few tens of microseconds of it, while
    // spinning through the last millisecond would cost the main thread that millisecond of CPU every frame.
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < due)
        std::this_thread::sleep_for(
            std::chrono::duration<double>(static_cast<double>(due - now) / static_cast<double>(frequency)));
}

WindowDriver::WindowDriver(WindowOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

// Defined here, where Impl is complete, because the unique_ptr in the header cannot delete an
// incomplete type.
WindowDriver::~WindowDriver() = default;

const WindowOptions& WindowDriver::options() const {
    return impl_->options;
}

void WindowDriver::SetInterfaceHooks(std::function<void()> setup, std::function<void(Scene&, Vec2)> draw) {
    impl_->interfaceSetup = std::move(setup);
    impl_->interfaceDraw = std::move(draw);
}

void WindowDriver::RequestScreenshot(std::string path) {
    impl_->screenshotPath = std::move(path);
}

void WindowDriver::RequestScreenshotEvery(uint64_t every, std::string folder) {
    impl_->shotEvery = every;
    impl_->shotFolder = std::move(folder);
}

const std::string& WindowDriver::error() const {
    return impl_->error;
}

Renderer* WindowDriver::renderer() {
    return impl_->renderer.get();
}

Vec2 WindowDriver::drawableSize() const {
    return impl_->Drawable();
}

bool WindowDriver::Open() {
    Impl& d = *impl_;
    if (d.window) return true;
    auto unset = [](const char* name) { return !std::getenv(name) || !*std::getenv(name); };
#ifdef __EMSCRIPTEN__
    // The page's canvas is the window: SDL's driver for it must be named, there is no display to find.
    setenv("SDL_VIDEODRIVER", "emscripten", 0);
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
#endif
    if (unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("SDL_VIDEODRIVER"))
        return d.Fail("no display to open a window on (DISPLAY is not set); run with --headless");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return d.Fail(std::string("cannot open a window (no display?): ") + SDL_GetError());
    d.sdlUp = true;
    // Without a display SDL may fall back on an off-screen driver; a player asking for a window wants a
    // window.
    std::string videoDriver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((videoDriver == "offscreen" || videoDriver == "dummy") && unset("SDL_VIDEODRIVER"))
        return d.Fail(std::string("cannot reach the display '") +
                      (unset("DISPLAY") ? "" : std::getenv("DISPLAY")) + "'; run with --headless");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Info("no game controllers: {}", SDL_GetError());
#ifdef __EMSCRIPTEN__
    // WebGL 2 is OpenGL ES 3.0; the window takes the canvas's size on the page, and SDL's high-DPI flag
    // makes its drawing buffer that size times the screen's pixel ratio.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    const char* glslVersion = "#version 300 es";
    double cssWidth = 0, cssHeight = 0;
    if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) == EMSCRIPTEN_RESULT_SUCCESS &&
        cssWidth >= 1 && cssHeight >= 1)
        d.options.width = static_cast<int>(cssWidth), d.options.height = static_cast<int>(cssHeight);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    const char* glslVersion = "#version 330 core";
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    int w = std::max(d.options.width, 64), h = std::max(d.options.height, 64);
    d.window = SDL_CreateWindow(d.options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!d.window) return d.Fail(std::string("cannot open a window: ") + SDL_GetError());
    d.context = SDL_GL_CreateContext(d.window);
    if (!d.context) return d.Fail(std::string("cannot make an OpenGL 3.3 core context: ") + SDL_GetError());
    SDL_GL_MakeCurrent(d.window, d.context);
    d.renderer = std::make_unique<Renderer>();
    std::string why;
    if (!d.renderer->Init(why)) return d.Fail("cannot draw: " + why);
    Log::Info("window {}x{}, OpenGL {}", w, h, Renderer::ContextDescription());
    if (d.renderer->drawsOnTheCpu())
        Log::Info("the driver draws on the CPU: each frame is drawn while the next one plays");

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini beside the game
    ImGui_ImplSDL2_InitForOpenGL(d.window, d.context);
    ImGui_ImplOpenGL3_Init(glslVersion);
    d.imguiUp = true;
    if (d.interfaceSetup) d.interfaceSetup();
    d.UpdateScreenSize();
    Clipboard::SetWriter([](const std::string& text) {
        if (SDL_SetClipboardText(text.c_str()) == 0) return true;
        Log::Error("the clipboard refused the text: {}", SDL_GetError());
        return false;
    });
    Rumble::SetDevice([&d](float strength, float seconds) {
        auto motor = static_cast<Uint16>(strength * 0xffff);
        auto ms = static_cast<Uint32>(seconds * 1000.f);
        for (auto& [id, c] : d.controllers) SDL_GameControllerRumble(c, motor, motor, ms);
        WebPage::Vibrate(seconds);  // a phone has no motors of strength, only a buzz of a length
    });
    WebPage::InstallServices();
    return true;
}

bool WindowDriver::Impl::Step() {
    if ((maxFrames && framesRun >= *maxFrames) || (maxSeconds && elapsed >= *maxSeconds - 1e-9) ||
        Application::quitRequested())
        return false;
    if (focusGainPending) Application::SetFocused(true);
    focusGainPending = focusLostInBatch = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    if (closeRequested) return false;
    Uint64 start = SDL_GetPerformanceCounter();
    double dt = lastFrameStart ? static_cast<double>(start - lastFrameStart) /
                                     static_cast<double>(SDL_GetPerformanceFrequency())
                               : 1.0 / 60.0;
    // A run saving its frames plays them 1/60 s apart, as a headless run does, however long each one
    // takes to draw and save: the pictures are the moments of the game, none skipped.
    if (shotEvery > 0) dt = 1.0 / 60.0;
    lastFrameStart = start;
    engine->Frame(dt);
    elapsed += dt;
    ++framesRun;
    if (!renderer->drawsOnTheCpu()) SDL_GL_SwapWindow(window);
    // A picture is handed over once a software rasteriser has drawn it, so this is the frame's work: with
    // drawing ahead, this frame's and the wait for the last one's picture.
    const int target = Application::targetFrameRate();
    RenderScale::Get().Feed(static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
                                static_cast<double>(SDL_GetPerformanceFrequency()),
                            1000.0 / (target > 0 ? target : 60));
#ifndef __EMSCRIPTEN__
    Pace(start);  // the browser paces its own frames
#endif
    return true;
}

void WindowDriver::Impl::HandOver() {
    if (!framePending) return;
    framePending = false;
    SDL_GL_SwapWindow(window);
}

int WindowDriver::Impl::Finish() {
    HandOver();  // the last frame is shown too
    engine->SetRenderHook({});
    int code = Application::exitCode();
    if (shotFailed) code = 1;
    if (!screenshotPath.empty()) {
        if (!PngFile::Write(screenshotPath, lastFrameWidth, lastFrameHeight, lastFrame)) {
            Log::Error("cannot write the screenshot '{}'", screenshotPath);
            code = 1;
        } else {
            Log::Info("screenshot saved to '{}'", screenshotPath);
        }
    }
    return atEnd ? atEnd(code) : code;
}

#ifdef __EMSCRIPTEN__
void WindowDriver::Impl::BrowserFrame(void* self) {
    Impl& d = *static_cast<Impl*>(self);
    if (d.Step()) return;
    emscripten_cancel_main_loop();
    WebPage::Ended(d.Finish());
}
#endif

int WindowDriver::Run(Engine& engine, std::optional<uint64_t> maxFrames, std::optional<double> maxSeconds,
                      std::function<int(int)> atEnd) {
    Impl& d = *impl_;
    d.atEnd = std::move(atEnd);
    if (!Open()) {
        std::fprintf(stderr, "streetquake: %s\n", d.error.c_str());
        int code = d.atEnd ? d.atEnd(1) : 1;
        WebPage::Ended(code);
        return code;
    }
    engine.SetRenderHook([self = &d](Scene& scene) { self->DrawFrame(scene); });
    d.closeRequested = false;
    d.engine = &engine;
    d.maxFrames = maxFrames;
    d.maxSeconds = maxSeconds;
    d.framesRun = 0;
    d.elapsed = 0;
    d.lastFrameStart = 0;
#ifdef __EMSCRIPTEN__
    // The browser calls each frame from its own loop and this call never returns (no frame may block the
    // page); the run ends in Finish, from the last frame. What the caller keeps on its stack stays valid.
    emscripten_set_main_loop_arg(&Impl::BrowserFrame, &d, 0, 1);
    return 0;
#else
    while (d.Step()) {
    }
    return d.Finish();
#endif
}

}  // namespace sq
