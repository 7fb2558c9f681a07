#pragma once
#include <memory>
#include <vector>

namespace sq {

class GameObject;
class Material;

// Puts `look` on a rig: on the parts wearing `replaces`, or on every part when no material is named. False,
// with nothing changed, when `look` is missing.
bool ApplyRigLook(GameObject& rig, const std::shared_ptr<Material>& look,
                  const std::shared_ptr<Material>& replaces);

// Puts entry `index` of a level's list of looks on the rig; nothing for an index below 0 (a level without
// one), and an error naming `field` when the list is too short for it.
void ApplyLevelLook(GameObject& rig, const std::vector<std::shared_ptr<Material>>& list, int index,
                    const std::shared_ptr<Material>& replaces, const char* field);

}  // namespace sq
