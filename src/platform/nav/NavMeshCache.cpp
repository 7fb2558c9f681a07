/*
 * Keeps finished tiles in one process-wide list ordered by use: Find and Store both leave their
 * entry at the back, and the front is evicted first. Tiles are shared pointers, so an evicted one
 * lives on while a caller holds it.
 */
#include "platform/nav/NavMeshCache.h"

#include <algorithm>
#include <utility>

namespace sq {
namespace {

// Most recently used last.
std::vector<std::pair<uint64_t, NavMeshCache::Tile>>& Entries() {
    static std::vector<std::pair<uint64_t, NavMeshCache::Tile>> entries;
    return entries;
}

}  // namespace

NavMeshCache::Tile NavMeshCache::Find(uint64_t key) {
    auto& e = Entries();
    auto it = std::find_if(e.begin(), e.end(), [key](const auto& p) { return p.first == key; });
    if (it == e.end()) return nullptr;
    std::rotate(it, it + 1, e.end());
    return e.back().second;
}

void NavMeshCache::Store(uint64_t key, Tile tile) {
    auto& e = Entries();
    // Removing the same key first means that replacing an entry does not evict another.
    std::erase_if(e, [key](const auto& p) { return p.first == key; });
    if (e.size() >= kCapacity) e.erase(e.begin());
    e.emplace_back(key, std::move(tile));
}

void NavMeshCache::Clear() {
    Entries().clear();
}

}  // namespace sq
