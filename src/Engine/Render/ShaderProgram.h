#pragma once

#include <string>

// A linked pair of GLSL ES 3.00 shaders; the version line is added here. Needs a current GL context, and a
// shader that does not compile is a `FatalError`.
class ShaderProgram {
public:
    ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void Use() const;
    int Uniform(const char* name) const;

private:
    unsigned program;
};
