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

// Entry `index` of a level's list of looks; a list too short for it is reported once by the caller's name.
const std::shared_ptr<Material>* LookAt(const std::vector<std::shared_ptr<Material>>& list, int index,
                                        const GameObject& owner, const char* field);

}  // namespace sq
