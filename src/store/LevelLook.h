#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"

namespace sq {

class Material;

// A rig that wears one of its looks by the level number (levels 1 to 40), over the parts wearing `replaces`
// or over the whole rig. The kinds differ only in their list of looks and its table by level.
class LevelLook : public Behaviour {
public:
    std::shared_ptr<Material> replaces;  // the part material the look goes over; none: the whole rig
    void Start() override;

protected:
    using ByLevel = std::array<int, 40>;
    // The entry of `byLevel` for a level, or -1 outside 1 to 40.
    static int Entry(const ByLevel& byLevel, int level);

private:
    virtual const std::vector<std::shared_ptr<Material>>& Looks() const = 0;
    virtual int IndexOf(int level) const = 0;
    virtual const char* ListName() const = 0;  // the list's field, for the error of a list too short
};

}  // namespace sq
