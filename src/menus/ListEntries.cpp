/*
 * Opens entries from the front of a list and never closes one: those past the count stay as the
 * scene has them, so calling it every frame with the same count is harmless repetition.
 */
#include "menus/ListEntries.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace sq::list_entries {

void Open(const std::vector<Ref<GameObject>>& entries, int open, int lockChild) {
    // 0 or less opens nothing; past the list, the whole list.
    const int n = std::clamp(open, 0, static_cast<int>(entries.size()));
    for (int i = 0; i < n; ++i) {
        GameObject& entry = *entries[static_cast<size_t>(i)];
        if (auto* button = entry.GetComponent<Button>()) button->interactable = true;
        if (Transform* lock = entry.transform().GetChild(lockChild)) lock->gameObject().SetActive(false);
    }
}

}  // namespace sq::list_entries
