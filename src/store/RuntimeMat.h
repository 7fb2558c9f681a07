#pragma once
#include "store/LevelLook.h"

namespace sq {

// A rig of the scene takes one of six looks from the level number (levels 1 to 40).
class RuntimeMat : public LevelLook {
public:
    std::vector<std::shared_ptr<Material>> NewMaterial;

    // The entry of NewMaterial for a level, or -1 outside 1 to 40.
    static int IndexFor(int level);

private:
    const std::vector<std::shared_ptr<Material>>& Looks() const override { return NewMaterial; }
    int IndexOf(int level) const override { return IndexFor(level); }
    const char* ListName() const override { return "NewMaterial"; }
};

}  // namespace sq
