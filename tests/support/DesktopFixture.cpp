#include "support/DesktopFixture.h"

#include <filesystem>

#include "platform/data/AssetRegistry.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlUiPass.h"
#include "support/VirtualDisplay.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace vantage::test {

namespace {
// One triangle with a program of its own, off screen in effect: the next frame clears it.
void DrawOnce(ShaderDialect dialect) {
    const GlProgram program(dialect, "warm-up", "void main() { gl_Position = vec4(0.0, 0.0, 0.0, 1.0); }\n",
                            "out vec4 color;\nvoid main() { color = vec4(1.0); }\n");
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    program.Use();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glFinish();
    glBindVertexArray(0);
    glDeleteVertexArrays(1, &vertexArray);
}

// A no-op without the sanitizer; its constructor and destructor are user-provided in every build, so the
// guard is never an unused variable.
struct LeakCheckPause {
    LeakCheckPause() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~LeakCheckPause() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    LeakCheckPause(const LeakCheckPause&) = delete;
    LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};
}  // namespace

void DesktopFixture::SetUp() {
    std::string whyNot;
    if (!VirtualDisplay::Ensure(whyNot)) {
        GTEST_SKIP() << "no X server for a window: " << whyNot;
    }
    const std::filesystem::path font = content_ / GlUiPass::kFontFile;
    std::filesystem::create_directories(font.parent_path());
    std::filesystem::copy_file(std::filesystem::path(VANTAGE_CONTENT_DIR) / GlUiPass::kFontFile, font);
    GetEngine().Get<AssetRegistry>().SetContentFolder(content_.Path());
}

void DesktopFixture::TearDown() {
    runner_.reset();
}

DesktopOptions DesktopFixture::TestOptions(bool openGlEs) {
    DesktopOptions options;
    options.title = "Vantage test";
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    options.samples = 0;
    options.sound = false;
    options.openGlEs = openGlEs;
    return options;
}

DesktopRunner& DesktopFixture::OpenWindow(bool openGlEs) {
    return OpenWindow(TestOptions(openGlEs));
}

DesktopRunner& DesktopFixture::OpenWindow(const DesktopOptions& options) {
    {
        // Mesa makes a few one-time allocations as the context opens and at its first draw, and keeps them
        // until the process ends, after its driver is gone: the leak checker cannot tell them from ours.
        LeakCheckPause pause;
        runner_ = std::make_unique<DesktopRunner>(GetEngine(), options);
        DrawOnce(options.openGlEs ? ShaderDialect::GlslEs300 : ShaderDialect::Glsl330);
    }
    return *runner_;
}

ImagePixels DesktopFixture::Screenshot() {
    const std::filesystem::path path = shots_ / ("shot" + std::to_string(++shotNumber_) + ".png");
    EXPECT_TRUE(runner_->SaveScreenshot(path));
    std::string error;
    std::optional<ImagePixels> image = ImageFile::Read(path, error);
    EXPECT_TRUE(image.has_value()) << error;
    return image.value_or(ImagePixels{});
}

void DesktopFixture::WriteTexture(const std::string& name, const ImagePixels& image) {
    std::string error;
    std::filesystem::create_directories((content_ / name).parent_path());
    ASSERT_TRUE(ImageFile::WritePng(content_ / name, image, error)) << error;
}

Color DesktopFixture::PixelColor(const ImagePixels& image, int x, int y) {
    const std::uint32_t p = image.At(x, y);
    return {static_cast<float>(p >> 24) / 255.0f, static_cast<float>((p >> 16) & 0xff) / 255.0f,
            static_cast<float>((p >> 8) & 0xff) / 255.0f, static_cast<float>(p & 0xff) / 255.0f};
}

}  // namespace vantage::test
