#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace sq {

class GameObject;
class Scene;

// The root of a screen overlay. Layouts are made for the reference resolution; the canvas scales them by
//   scaleFactor = min(screen width / reference width, screen height / reference height),
// so the canvas, in reference units, is at least the reference size on both axes: anything laid out inside
// 1280×720 stays wholly on screen at 16:9, 4:3 or 21:9, and corner-anchored parts move out to the corners.
// Canvases draw in sortOrder (higher on top; equal orders in scene order). A canvas belongs on a root object;
// one below another object is only a group of its parent canvas.
class Canvas : public Behaviour {
public:
    Vec2 referenceResolution{1280, 720};
    int sortOrder = 0;
    // The same size in points whatever the screen: a canvas unit is a point of the display (a pixel on a
    // desktop, a CSS pixel in a browser, see Input::pixelDensity), for controls sized for a finger.
    bool constantPixelSize = false;

    float scaleFactor() const { return scaleFactor_; }
    // The canvas's size in reference units.
    Vec2 size() const;
    bool isRootCanvas() const;

    // Fits the canvas to a screen of this many pixels and brings its layout up to date.
    void Refresh(Vec2 screenSize);
    // Active objects of the canvas in drawing order: parents before children, siblings in order.
    void CollectDrawOrder(std::vector<GameObject*>& out) const;

    // The active, enabled root canvases of the scene, bottom first.
    static std::vector<Canvas*> InDrawOrder(const Scene& scene);
    static float ScaleFor(Vec2 screenSize, Vec2 referenceResolution);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1.f;
    Vec2 screen_{0, 0};
};

}  // namespace sq
