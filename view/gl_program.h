#pragma once
// A linked OpenGL shader program made from GLSL 3.30 core vertex and fragment sources; owns the program object.
// A source that fails to compile or link is logged with the driver's message and leaves the program empty
// (id 0: drawing with it draws nothing).
#include <epoxy/gl.h>

#include <string_view>

namespace view {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint Id() const { return id_; }
    bool Ok() const { return id_ != 0; }
    // -1 (which GL ignores) for a name the program does not use.
    GLint Uniform(const char* name) const { return id_ ? glGetUniformLocation(id_, name) : -1; }

private:
    GLuint id_ = 0;
};

}  // namespace view
