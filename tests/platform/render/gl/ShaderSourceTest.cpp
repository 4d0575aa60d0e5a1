/*
 * Checks that ShaderSource::Build returns the prefix for the dialect and stage followed by the
 * unchanged body, for both dialects and both stages.
 */
#include <gtest/gtest.h>

#include "platform/render/gl/ShaderSource.h"

using namespace vantage;

TEST(ShaderSource, PutsTheVersionLineFirstAndEsPrecisionsInFragmentShaders) {
    struct Case {
        ShaderDialect dialect;
        ShaderStage stage;
        const char* prefix;
    };
    // Only the ES fragment row expects precision lines: GLSL ES gives fragment shaders no default
    // float precision, while its vertex shaders have one.
    const Case cases[] = {
        {ShaderDialect::Glsl330, ShaderStage::Vertex, "#version 330 core\n"},
        {ShaderDialect::Glsl330, ShaderStage::Fragment, "#version 330 core\n"},
        {ShaderDialect::GlslEs300, ShaderStage::Vertex, "#version 300 es\n"},
        {ShaderDialect::GlslEs300, ShaderStage::Fragment,
         "#version 300 es\nprecision highp float;\nprecision highp int;\n"},
    };
    const std::string body = "out vec4 fragColor;\nvoid main() { fragColor = vec4(1.0); }\n";
    for (const Case& c : cases) {
        // GLSL wants #version before anything else, comments and blank lines included.
        EXPECT_EQ(ShaderSource::Build(c.dialect, c.stage, body), c.prefix + body);
    }
}
