#pragma once
// A screen-overlay canvas in a headless world, with helpers to place elements by their screen rectangles.
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace sq::test {

// Writes every pointer event it takes as "down 0", "drag 0 @x,y", "up 0", "click 0".
class PointerProbe : public Behaviour, public PointerHandler {
public:
    std::vector<std::string> seen;
    void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
    void OnDrag(const PointerEventData& e) override {
        Note("drag", e);
        seen.back() += " @" + std::to_string(static_cast<int>(e.position.x)) + "," +
                       std::to_string(static_cast<int>(e.position.y));
    }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Note("click", e); }

private:
    void Note(const char* what, const PointerEventData& e) {
        seen.push_back(std::string(what) + " " + std::to_string(e.pointerId));
    }
};

class UiWorld : public TestWorld {
public:
    UiWorld() : TestWorld([](Scene& s) { s.CreateGameObject("HUD").AddComponent<Canvas>(); }) {}

    GameObject& canvas() { return *scene().Find("HUD"); }

    // An image whose rectangle covers [min, min + size) in screen pixels at canvas scale 1.
    GameObject& AddImage(const std::string& name, Vec2 min, Vec2 size, Transform* parent = nullptr) {
        GameObject& o = Create(name, parent ? parent : &canvas().transform());
        o.AddComponent<Image>();
        RectTransform& rt = RectTransform::Of(o);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(min);
        return o;
    }
    PointerProbe& AddProbe(const std::string& name, Vec2 min, Vec2 size) {
        return AddImage(name, min, size).AddComponent<PointerProbe>();
    }
    Button& AddButton(const std::string& name, Vec2 min, Vec2 size, int* clicks) {
        Button& b = AddImage(name, min, size).AddComponent<Button>();
        b.AddListener([clicks] { ++*clicks; });
        return b;
    }
    EventSystem& events() { return scene().Service<EventSystem>(); }
};

}  // namespace sq::test
