#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sq {

// Pictures saved to disk: screenshots of the window.
class PngFile {
public:
    // RGBA rows from the top. False when the file cannot be written.
    static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace sq
