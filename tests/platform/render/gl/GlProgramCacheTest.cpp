/*
 * Checks that linked shader programs are kept in files and read back only while everything they
 * depend on still matches. Constructing a GlProgram fills the cache or draws on it; the tests then
 * ask the cache directly through Load, after changing the source or the file's bytes, or watch the
 * file's time stamp. All of it needs a window with a GL context and a driver that offers program
 * binaries, and the tests are skipped where those are lacking.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlProgramCache.h"
#include "platform/render/gl/ShaderSource.h"
#include "support/DesktopFixture.h"
#include "support/TempFolder.h"

using namespace vantage;

namespace {

constexpr const char* kCachedVertex = "void main() { gl_Position = vec4(0.0, 0.0, 0.0, 1.0); }\n";
constexpr const char* kCachedFragment = "out vec4 color;\nvoid main() { color = vec4(0.5); }\n";

// Load takes complete sources while GlProgram takes bodies, so the probe must build them the same
// way, or the stored file would never match.
std::string CachedSource(ShaderStage stage, const char* body) {
    return ShaderSource::Build(ShaderDialect::Glsl330, stage, body);
}

std::vector<char> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncating matters for shortened data, which would otherwise keep its old tail. The temporary
// stream is flushed and closed at the end of the statement, before the cache reads the file.
void WriteBytes(const std::filesystem::path& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A window whose renderer keeps its programs in a folder of its own.
class GlProgramCacheTest : public test::DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked about
        // here before a window is opened.
        if (IsSkipped()) {
            return;
        }
        DesktopOptions options = TestOptions();
        // Set before the window opens, because the renderer already stores its UI program while
        // the window is being made.
        options.programFolder = data_ / "programs";
        OpenWindow(options);
        cache_ = GlProgramCache::Current();
        ASSERT_NE(cache_, nullptr);
        if (!cache_->Keeps()) {
            GTEST_SKIP() << "the driver offers no program binaries";
        }
    }

    // 0 when the file is refused; the program is deleted again.
    bool Loads(const char* fragment = kCachedFragment) {
        const GLuint program = cache_->Load("probe", CachedSource(ShaderStage::Vertex, kCachedVertex),
                                            CachedSource(ShaderStage::Fragment, fragment));
        GLint linked = GL_FALSE;
        if (program != 0) {
            glGetProgramiv(program, GL_LINK_STATUS, &linked);
            glDeleteProgram(program);
        }
        return linked == GL_TRUE;
    }

    test::TempFolder data_;
    GlProgramCache* cache_ = nullptr;
};

TEST_F(GlProgramCacheTest, AProgramIsReadBackOnlyWhileItsDriverSourcesAndBytesAllMatch) {
    // The renderer's own programs go through the cache: the UI's is made with the window.
    EXPECT_TRUE(std::filesystem::exists(cache_->FileOf("ui")));
    // The temporary is destroyed at once; what counts is the file it leaves behind.
    GlProgram(ShaderDialect::Glsl330, "probe", kCachedVertex, kCachedFragment);
    const std::filesystem::path file = cache_->FileOf("probe");
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(Loads());
    // The name is still "probe", so the file is found and only the differing fragment text can
    // refuse it.
    EXPECT_FALSE(Loads("out vec4 color;\nvoid main() { color = vec4(0.25); }\n")) << "a changed source";

    const std::vector<char> good = ReadBytes(file);
    struct Damage {
        const char* what;
        std::function<void(std::vector<char>&)> apply;
    };
    // Flipping bits with XOR changes a byte whatever it held, so these cases do not depend on the
    // driver's name or its binary.
    const Damage damages[] = {
        {"another file format", [](std::vector<char>& b) { b[0] = 'X'; }},
        // The driver's name follows the format's mark and its length.
        {"another driver", [](std::vector<char>& b) { b[12] = static_cast<char>(b[12] ^ 0x20); }},
        {"a byte of the binary changed",
         [](std::vector<char>& b) { b.back() = static_cast<char>(b.back() ^ 1); }},
        {"cut short", [](std::vector<char>& b) { b.resize(b.size() - 9); }},
        {"bytes after the end", [](std::vector<char>& b) { b.push_back('!'); }},
        {"empty", [](std::vector<char>& b) { b.clear(); }},
    };
    for (const Damage& damage : damages) {
        // Each case starts from the good bytes again, so a refusal comes from that one change and
        // not from an earlier one.
        std::vector<char> bytes = good;
        damage.apply(bytes);
        WriteBytes(file, bytes);
        EXPECT_FALSE(Loads()) << damage.what;
    }
    // A refused file is compiled again and written whole.
    GlProgram(ShaderDialect::Glsl330, "probe", kCachedVertex, kCachedFragment);
    EXPECT_TRUE(Loads());
}

TEST_F(GlProgramCacheTest, AProgramReadBackIsNotCompiledOrWrittenAgain) {
    GlProgram(ShaderDialect::Glsl330, "probe", kCachedVertex, kCachedFragment);
    const std::filesystem::path file = cache_->FileOf("probe");
    // Dated a day back so that a rewrite would show: it would move the time to the present,
    // whereas two writes in quick succession could look alike.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(file, old);
    const GlProgram again(ShaderDialect::Glsl330, "probe", kCachedVertex, kCachedFragment);
    GLint linked = GL_FALSE;
    // An unchanged file alone would not show that the second program came out usable.
    glGetProgramiv(again.Id(), GL_LINK_STATUS, &linked);
    EXPECT_EQ(linked, GL_TRUE);
    EXPECT_EQ(std::filesystem::last_write_time(file), old);
}

}  // namespace
