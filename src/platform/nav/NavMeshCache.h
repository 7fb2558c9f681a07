#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace sq {

// Built navmesh tiles of this process, keyed by the hash of their input, so a reloaded scene (a level
// restart) skips the Recast build. Holds the few most recent ones.
class NavMeshCache {
public:
    using Tile = std::shared_ptr<const std::vector<uint8_t>>;
    static constexpr size_t kCapacity = 4;

    static Tile Find(uint64_t key);
    static void Store(uint64_t key, Tile tile);
    static void Clear();
};

}  // namespace sq
