// One linked shader program of the renderer, built from a vertex and a fragment body.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/ShaderSource.h"

namespace vantage {

class GlProgram {
public:
    // Compiles and links, or reads the program back from the current GlProgramCache; throws
    // std::runtime_error with the driver's log when either fails, which is a fault of the build, not of
    // the scene.
    GlProgram(ShaderDialect dialect, std::string_view name, std::string_view vertexBody,
              std::string_view fragmentBody);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint Id() const { return program_; }
    void Use() const { glUseProgram(program_); }
    // -1 for a uniform the program does not have (or that the compiler dropped); GL ignores -1.
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint Compile(GLenum type, const std::string& source);

    std::string name_;
    GLuint program_ = 0;
};

}  // namespace vantage
