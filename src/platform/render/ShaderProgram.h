#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Math.h"

namespace sq {

// A linked GL program. Shader bodies are written once in the common subset of GLSL 330 and GLSL ES 300; the
// version line that fits the context is put in front of them here.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // False with the compiler's words in `error`.
    bool Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
               std::string& error);
    void Use() const;
    bool valid() const { return program_ != 0; }

    void Set(const char* uniform, float v);
    void Set(const char* uniform, int v);
    void Set(const char* uniform, Vec2 v);
    void Set(const char* uniform, Vec3 v);
    void Set(const char* uniform, Vec4 v);
    void Set(const char* uniform, const Mat4& v);
    // An array's first `count` entries.
    void Set(const char* uniform, const Mat4* first, int count);
    void Set(const char* uniform, const Vec4* first, int count);

private:
    int Location(const char* uniform);
    uint32_t program_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace sq
