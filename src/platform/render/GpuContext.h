#pragma once
#include <cstdint>

namespace sq {

// Which GL context GPU objects belong to. Zero while there is none (every headless run), so meshes and
// textures made then never touch GL; a new context gets a new number, and objects uploaded to an old one
// upload again.
class GpuContext {
public:
    static uint64_t current() { return current_; }
    static void Begin() { current_ = ++last_; }
    static void End() { current_ = 0; }

private:
    static inline uint64_t current_ = 0;
    static inline uint64_t last_ = 0;
};

}  // namespace sq
