#include "platform/app/WindowDriver.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/app/PngFile.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/RenderScale.h"
#include "platform/render/Renderer.h"
#include "platform/services/Clipboard.h"

namespace sq {

namespace {

KeyCode KeyOf(SDL_Scancode s) {
    // Scancodes: WASD stays under the same fingers whatever the keyboard layout.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (s - SDL_SCANCODE_F1));
    switch (s) {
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
    std::vector<uint8_t> lastFrame;
    int lastFrameWidth = 0, lastFrameHeight = 0;

    bool sdlUp = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool imguiUp = false;
    std::unique_ptr<Renderer> renderer;
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    std::map<SDL_FingerID, int> fingers;  // SDL's finger ids → our small pointer ids
    int swapInterval = -2;
    bool closeRequested = false;

    ~Impl() { Close(); }

    void Close() {
        if (imguiUp) {
            ImGui_ImplOpenGL3_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
            imguiUp = false;
        }
        Clipboard::SetWriter({});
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

    bool Fail(std::string message) {
        error = std::move(message);
        Close();
        return false;
    }

    Vec2 Drawable() const {
        int w = 0, h = 0;
        if (window) SDL_GL_GetDrawableSize(window, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }

    // SDL counts window points from the top left; the game counts pixels from the bottom left. This is the
    // one place where the one becomes the other.
    Vec2 ToScreen(float x, float y) const {
        int w = 1, h = 1;
        SDL_GetWindowSize(window, &w, &h);
        Vec2 px = Drawable();
        float sx = px.x / static_cast<float>(std::max(w, 1)), sy = px.y / static_cast<float>(std::max(h, 1));
        return {x * sx, px.y - y * sy};
    }
    Vec2 FingerToScreen(float nx, float ny) const {
        Vec2 px = Drawable();
        return {nx * px.x, (1.f - ny) * px.y};
    }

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
    }

    void Handle(const SDL_Event& e);
    void Pace(Uint64 frameStart);
    void DrawFrame(Scene& scene);
};

void WindowDriver::Impl::Handle(const SDL_Event& e) {
    if (imguiUp) ImGui_ImplSDL2_ProcessEvent(&e);
    switch (e.type) {
        case SDL_QUIT:
            closeRequested = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Application::SetFocused(false);
                Input::ReleaseAll();
                fingers.clear();
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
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

    if (!screenshotPath.empty()) {
        lastFrameWidth = static_cast<int>(size.x), lastFrameHeight = static_cast<int>(size.y);
        lastFrame = renderer->ReadPixels(lastFrameWidth, lastFrameHeight);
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
    for (Uint64 now = SDL_GetPerformanceCounter(); now < due; now = SDL_GetPerformanceCounter()) {
        double ms = static_cast<double>(due - now) * 1000.0 / static_cast<double>(frequency);
        if (ms > 2.0)
            SDL_Delay(static_cast<Uint32>(ms - 1.0));  // sleep most of it, spin the last millisecond
    }
}

WindowDriver::WindowDriver(WindowOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

WindowDriver::~WindowDriver() = default;

void WindowDriver::SetInterfaceHooks(std::function<void()> setup, std::function<void(Scene&, Vec2)> draw) {
    impl_->interfaceSetup = std::move(setup);
    impl_->interfaceDraw = std::move(draw);
}

void WindowDriver::RequestScreenshot(std::string path) {
    impl_->screenshotPath = std::move(path);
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
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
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

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini beside the game
    ImGui_ImplSDL2_InitForOpenGL(d.window, d.context);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    d.imguiUp = true;
    if (d.interfaceSetup) d.interfaceSetup();
    d.UpdateScreenSize();
    Clipboard::SetWriter([](const std::string& text) {
        if (SDL_SetClipboardText(text.c_str()) == 0) return true;
        Log::Error("the clipboard refused the text: {}", SDL_GetError());
        return false;
    });
    return true;
}

int WindowDriver::Run(Engine& engine, std::optional<uint64_t> maxFrames, std::optional<double> maxSeconds) {
    Impl& d = *impl_;
    if (!Open()) {
        std::fprintf(stderr, "streetquake: %s\n", d.error.c_str());
        return 1;
    }
    engine.SetRenderHook([&d](Scene& scene) { d.DrawFrame(scene); });
    d.closeRequested = false;
    double elapsed = 0;
    Uint64 frequency = SDL_GetPerformanceFrequency(), last = 0;
    for (uint64_t n = 0;; ++n) {
        if ((maxFrames && n >= *maxFrames) || (maxSeconds && elapsed >= *maxSeconds - 1e-9) ||
            Application::quitRequested())
            break;
        SDL_Event e;
        while (SDL_PollEvent(&e)) d.Handle(e);
        if (d.closeRequested) break;
        Uint64 start = SDL_GetPerformanceCounter();
        double dt = last ? static_cast<double>(start - last) / static_cast<double>(frequency) : 1.0 / 60.0;
        last = start;
        engine.Frame(dt);
        elapsed += dt;
        SDL_GL_SwapWindow(d.window);
        // The picture is handed over once the software rasteriser has drawn it, so this is the frame's work.
        const int target = Application::targetFrameRate();
        RenderScale::Get().Feed(
            static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 / static_cast<double>(frequency),
            1000.0 / (target > 0 ? target : 60));
        d.Pace(start);
    }
    engine.SetRenderHook({});

    int code = Application::exitCode();
    if (!d.screenshotPath.empty()) {
        if (!PngFile::Write(d.screenshotPath, d.lastFrameWidth, d.lastFrameHeight, d.lastFrame)) {
            Log::Error("cannot write the screenshot '{}'", d.screenshotPath);
            code = 1;
        } else {
            Log::Info("screenshot saved to '{}'", d.screenshotPath);
        }
    }
    return code;
}

}  // namespace sq
