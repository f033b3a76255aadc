/*
 * Builds a GL program from two sources, and turns a failed compile or link into a `FatalError`
 * that carries the driver's log.
 */
#include "Engine/Render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include "Platform/FatalError.h"

namespace {

// Shaders and programs have separate log functions of the same signature, so the caller passes the
// one that suits `name`.
template <class ReadLog>
[[noreturn]] void Fail(GLuint name, ReadLog readLog) {
    char log[1024] = {};
    readLog(name, sizeof log, nullptr, log);
    throw FatalError(std::string("The graphics driver refused a shader: ") + log);
}

void Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    // The version directive has to come before everything else, so the sources must not bring
    // their own.
    const char* parts[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) Fail(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion; it goes with the program.
    glDeleteShader(shader);
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource)
    : program(glCreateProgram()) {
    Attach(program, GL_VERTEX_SHADER, vertexSource);
    Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) Fail(program, glGetProgramInfoLog);
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program); }

void ShaderProgram::Use() const { glUseProgram(program); }

int ShaderProgram::Uniform(const char* name) const { return glGetUniformLocation(program, name); }
