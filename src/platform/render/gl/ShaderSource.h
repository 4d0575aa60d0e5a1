// The shaders' common source turned into what one GL flavour compiles: GLSL 3.30 core or GLSL ES 3.00.
#pragma once

#include <string>
#include <string_view>

namespace vantage {

enum class ShaderDialect { Glsl330, GlslEs300 };
enum class ShaderStage { Vertex, Fragment };

// Shader bodies are written once, without a #version line, in the subset both languages share; the prefix
// adds the version line and, for ES, the default precisions that its fragment shaders lack.
class ShaderSource {
public:
    static std::string Prefix(ShaderDialect dialect, ShaderStage stage);
    static std::string Build(ShaderDialect dialect, ShaderStage stage, std::string_view body);

    // The fragment body of a pass that writes only depth (the shadow casters, still and skinned).
    static constexpr const char* kDepthOnlyFragment = R"(
out vec4 fragColor;
void main() {
    fragColor = vec4(1.0);
}
)";
};

}  // namespace vantage
