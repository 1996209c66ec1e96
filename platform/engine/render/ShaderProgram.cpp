/*
 * Compiles a vertex and a fragment body into one GL program and owns its name. build() puts the
 * prelude for the context in front of both bodies, compiles and links them, and stores the name
 * only when everything succeeded. A failed step is logged with GL's info log, and the object is
 * left without a program. Ownership moves with the object, and the destructor deletes what is
 * left.
 */
#include "platform/engine/render/ShaderProgram.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <utility>
#include <vector>

#include "platform/engine/base/Log.h"

namespace cb {

namespace {

constexpr std::string_view kDesktopPrelude = "#version 330 core\n";
constexpr std::string_view kGlesPrelude = "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\n";

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so an object without a log (length 0) gives an empty string.
    std::vector<char> text(size_t(std::max(length, 1)), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

GLuint compile(std::string_view name, GLenum stage, std::string_view body, bool gles) {
    // GLSL wants the version directive before any other code, so the prelude goes first and the
    // body must not bring its own.
    const std::string source = std::string(gles ? kGlesPrelude : kDesktopPrelude) + std::string(body);
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    logLine("shader " + std::string(name) + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
            " does not compile: " + infoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}

} // namespace

ShaderProgram::~ShaderProgram() { release(); }

// The source is left with 0, so its destructor does not delete the program that moved here.
ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept : program_(std::exchange(other.program_, 0)) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    if (this != &other) {
        release();
        program_ = std::exchange(other.program_, 0);
    }
    return *this;
}

void ShaderProgram::use() const { glUseProgram(program_); }

int ShaderProgram::uniform(const char* name) const { return glGetUniformLocation(program_, name); }

void ShaderProgram::release() {
    if (program_) glDeleteProgram(program_);
    program_ = 0;
}

bool ShaderProgram::build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
                          bool gles) {
    // The old program goes first, so after a failed rebuild valid() is false rather than true for
    // outdated code.
    release();
    const GLuint vs = compile(name, GL_VERTEX_SHADER, vertexBody, gles);
    // The fragment stage is skipped once the vertex stage has failed, so a build logs at most one
    // error.
    const GLuint fs = vs ? compile(name, GL_FRAGMENT_SHADER, fragmentBody, gles) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The shaders are still attached, so GL only marks them here and frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        logLine("shader " + std::string(name) + " does not link: " + infoLog(program, true));
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    return true;
}

} // namespace cb
