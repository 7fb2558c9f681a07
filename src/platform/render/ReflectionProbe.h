#pragma once
#include <cstdint>

#include "platform/core/Behaviour.h"

namespace sq {

// A low-resolution cube map of the scene as seen from its object, which shiny materials (a Material's
// `reflectivity`) reflect. It is captured again only when the scene's look changes (the sky, a material put
// on a renderer), never on the frames in between; each refresh is traced (`probe`: path, captures). The
// renderer captures the one probe of the scene that is on, a face a frame, and reflects it once complete.
class ReflectionProbe : public Behaviour {
public:
    int resolution = 64;  // texels a side of each face
    float farClipPlane = 120.f;
    float smallestMesh = 1.5f;  // metres across: smaller things are left out of the picture

    // Whether probes may be on: not while the 3D view is drawn at the render scale's lowest level.
    static bool allowed();

    bool on() const;
    int captures() const { return captures_; }
    // A capture is due: the renderer captures, then calls Captured.
    bool due() const { return due_; }
    void Captured() { due_ = false; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    uint64_t seen_ = 0;
    bool fresh_ = false;  // the capture matches the look it was made for
    bool due_ = false;
    int captures_ = 0;
};

}  // namespace sq
