/*
 * Builds a shader program in two steps, compiling both stages and then linking them, and logs the
 * driver's message when a step fails. An id of 0 stands for no program throughout, which lets the
 * destructor and the move operations skip deletion.
 */
#include "view/gl_program.h"

#include <string>

#include "engine/log/log.h"

namespace view {
namespace {

// Returns a shader the caller must delete, or 0 once the error is logged and the failed object
// freed.
GLuint Compile(std::string_view name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    engine::Log::Error("View: the " + std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                       " shader of " + std::string(name) + " does not compile: " + log);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    // Compiled even when the vertex stage failed, so one run logs the errors of both.
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex && fragment) {
        id_ = glCreateProgram();
        glAttachShader(id_, vertex);
        glAttachShader(id_, fragment);
        glLinkProgram(id_);
        GLint ok = GL_FALSE;
        glGetProgramiv(id_, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            char log[2048] = {};
            glGetProgramInfoLog(id_, sizeof log, nullptr, log);
            engine::Log::Error("View: the shader program " + std::string(name) + " does not link: " + log);
            glDeleteProgram(id_);
            id_ = 0;
        }
    }
    // A linked program keeps its attached shaders alive, so these calls only mark them for
    // deletion along with it.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    // Without this check, moving a program onto itself would delete it and leave the id at 0.
    if (this != &other) {
        if (id_) glDeleteProgram(id_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

}  // namespace view
