#include "platform/render/gl/ShaderSource.h"

namespace vantage {

std::string ShaderSource::Prefix(ShaderDialect dialect, ShaderStage stage) {
    if (dialect == ShaderDialect::Glsl330) {
        return "#version 330 core\n";
    }
    // Vertex shaders already default to highp floats; the samplers' default (lowp) is fine for colour.
    return stage == ShaderStage::Fragment ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                          : "#version 300 es\n";
}

std::string ShaderSource::Build(ShaderDialect dialect, ShaderStage stage, std::string_view body) {
    std::string source = Prefix(dialect, stage);
    source.append(body);
    return source;
}

}  // namespace vantage
