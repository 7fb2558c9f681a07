/*
 * Compiles and links one GL program, then sends values to its uniforms. Build must succeed first.
 * Use must come before Set, because the glUniform calls write to whichever program is current, not
 * to `program_`. Set finds its uniform through Location, which asks the driver once per name and
 * remembers the answer.
 */
#include "platform/render/ShaderProgram.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace sq {

namespace {

std::string Header() {
    // GLSL ES gives fragment shaders no default precision for float or sampler2DShadow, so both
    // are stated here. The version line has to stay first.
    if (epoxy_is_desktop_gl()) return "#version 330 core\n";
    return "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
}

GLuint Compile(GLenum kind, std::string_view body, std::string& error) {
    std::string source = Header() + std::string(body);
    const char* text = source.c_str();
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one byte, zeroed, so an empty log still reads as a terminated string.
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
    glDeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
                          std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexBody, error);
    // Skipped when the vertex shader failed, so `error` keeps that shader's message. A failed
    // Compile has already deleted its own shader.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragmentBody, error) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        error = std::string(name) + " " + error;
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string(name) + " link: " + log;
        glDeleteProgram(program);
        return false;
    }
    // Set only after a good link, so a failed first Build leaves valid() false.
    program_ = program;
    return true;
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

int ShaderProgram::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    int at = glGetUniformLocation(program_, uniform);
    // A name the program lacks is kept as -1, which glUniform ignores, so setting an unused
    // uniform does nothing.
    locations_.emplace(uniform, at);
    return at;
}

void ShaderProgram::Set(const char* u, float v) {
    glUniform1f(Location(u), v);
}
void ShaderProgram::Set(const char* u, int v) {
    glUniform1i(Location(u), v);
}
void ShaderProgram::Set(const char* u, Vec2 v) {
    glUniform2fv(Location(u), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* u, Vec3 v) {
    glUniform3fv(Location(u), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* u, Vec4 v) {
    glUniform4fv(Location(u), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* u, const Mat4& v) {
    // glm stores matrices by column as GL expects, hence no transpose.
    glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* u, const Mat4* first, int count) {
    glUniformMatrix4fv(Location(u), count, GL_FALSE, glm::value_ptr(*first));
}
void ShaderProgram::Set(const char* u, const Vec4* first, int count) {
    glUniform4fv(Location(u), count, glm::value_ptr(*first));
}

}  // namespace sq
