#pragma once
#include "store/LevelLook.h"

namespace sq {

// An enemy's outfit, one of seventeen, chosen by the level number (levels 1 to 40).
class RuntimeMonster : public LevelLook {
public:
    std::vector<std::shared_ptr<Material>> Enemies;

    // The entry of Enemies for a level, or -1 outside 1 to 40.
    static int IndexFor(int level);

private:
    const std::vector<std::shared_ptr<Material>>& Looks() const override { return Enemies; }
    int IndexOf(int level) const override { return IndexFor(level); }
    const char* ListName() const override { return "Enemies"; }
};

}  // namespace sq
