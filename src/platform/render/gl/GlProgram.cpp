/*
 * Builds a linked program from two shader bodies, taking the shortest way it can. The constructor
 * completes both sources for the dialect and asks the current cache, if there is one, for a ready
 * program; failing that it compiles, links and offers the result to the cache. A failure throws
 * from the constructor, so the destructor does not run and each path frees its own GL objects
 * first.
 */
#include "platform/render/gl/GlProgram.h"

#include <stdexcept>
#include <vector>

#include "platform/render/gl/GlProgramCache.h"

namespace vantage {

namespace {
std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing zero. With no log the single zero byte yields an empty
    // string.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}
}  // namespace

GlProgram::GlProgram(ShaderDialect dialect, std::string_view name, std::string_view vertexBody,
                     std::string_view fragmentBody)
    : name_(name) {
    const std::string vertexSource = ShaderSource::Build(dialect, ShaderStage::Vertex, vertexBody);
    const std::string fragmentSource = ShaderSource::Build(dialect, ShaderStage::Fragment, fragmentBody);
    GlProgramCache* cache = GlProgramCache::Current();
    if (cache != nullptr) {
        program_ = cache->Load(name_, vertexSource, fragmentSource);
        // Zero means the cache had no program to give, and the build goes on from source.
        if (program_ != 0) {
            return;
        }
    }
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    // The vertex shader already exists here and would leak if the fragment shader failed to
    // compile.
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
#ifndef __EMSCRIPTEN__
    // The hint acts at the next link, so it has to be set before glLinkProgram. WebGL 2 has no
    // program binaries, hence the guard.
    if (cache != nullptr && cache->Keeps()) {
        glProgramParameteri(program_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    }
#endif
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion; they go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        // The log must be read before the program that holds it is deleted.
        const std::string log = ProgramLog(program_);
        glDeleteProgram(program_);
        throw std::runtime_error("shader program " + name_ + " does not link: " + log);
    }
    // Reached only after a successful link, so a broken program is never stored.
    if (cache != nullptr) {
        cache->Store(name_, program_, vertexSource, fragmentSource);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

GLuint GlProgram::Compile(GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        const std::string log = ShaderLog(shader);
        glDeleteShader(shader);
        throw std::runtime_error("shader program " + name_ + ": the " +
                                 (type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

}  // namespace vantage
