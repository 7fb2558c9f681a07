#pragma once
// A headless world for tests: the real engine and frame loop, one scene built by the test, frames of exactly
// 1/60 s, and input injected as the window driver would.
#include <functional>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"

namespace sq::test {

class TestWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // Builds scene "Test" (index 0) with `build`, and a second scene "Other" (index 1) with `other`. Empty
    // scenes of the names in `alsoLoadable` follow, for a test that watches which scene a load brings.
    explicit TestWorld(std::function<void(Scene&)> build = {}, std::function<void(Scene&)> other = {},
                       const std::vector<std::string>& alsoLoadable = {});
    ~TestWorld();

    Engine& engine() { return engine_; }
    Scene& scene() { return engine_.scene(); }

    void Step(int frames = 1, double seconds = kFrame);
    void StepSeconds(double seconds);

    GameObject& Create(const std::string& name, Transform* parent = nullptr) {
        return scene().CreateGameObject(name, parent);
    }

    void KeyDown(KeyCode k) { Input::Queue({InputEvent::Kind::KeyDown, k}); }
    void KeyUp(KeyCode k) { Input::Queue({InputEvent::Kind::KeyUp, k}); }
    void PointerDown(int id, Vec2 p) { Input::Queue({InputEvent::Kind::PointerDown, KeyCode::None, id, p}); }
    void PointerMove(int id, Vec2 p) { Input::Queue({InputEvent::Kind::PointerMove, KeyCode::None, id, p}); }
    void PointerUp(int id, Vec2 p) { Input::Queue({InputEvent::Kind::PointerUp, KeyCode::None, id, p}); }

private:
    Engine engine_;
};

}  // namespace sq::test
