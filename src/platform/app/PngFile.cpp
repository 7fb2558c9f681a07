/*
 * Writes RGBA pixels as a PNG through stb_image_write, whose implementation is compiled here and
 * must be in no other source file.
 */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "platform/app/PngFile.h"

#include <stb_image_write.h>

namespace sq {

bool PngFile::Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return false;
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace sq
