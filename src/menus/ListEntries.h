#pragma once
// What the mission and level lists share: their entries are button objects whose children carry a mark or a
// lock, and a stored count opens the first entries.
#include <vector>

#include "platform/core/Ref.h"

namespace sq {

class GameObject;

namespace list_entries {

// Makes the first `open` entries' buttons usable and hides their child `lockChild`. An entry with no button
// or no such child keeps what it lacks untouched.
void Open(const std::vector<Ref<GameObject>>& entries, int open, int lockChild);

}  // namespace list_entries
}  // namespace sq
