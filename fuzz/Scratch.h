#pragma once
// A folder of the fuzzing process's own (in memory when the machine offers one), for readers that take a
// file rather than bytes.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"

namespace sq::fuzz {

inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = [] {
        // Thousands of inputs a second: the log would cost more than the reading.
        Log::SetLevel(LogLevel::Off);
        std::string pattern =
            (std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp") + std::string("/sq-fuzz-XXXXXX");
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    return dir;
}

inline void Put(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace sq::fuzz
