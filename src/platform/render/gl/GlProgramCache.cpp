/*
 * Keeps linked programs across runs by writing each one to a file behind a header that says when
 * it may be used again. The constructor decides once whether this driver and folder allow it; when
 * they don't, Load answers 0 and Store returns at once. Store writes the fields in the order in
 * which Load takes them, so a change to one needs the same change in the other. Caches on a thread
 * form a stack through `previous_`, so they must be destroyed in the reverse order of their
 * making.
 */
#include "platform/render/gl/GlProgramCache.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"

namespace vantage {

namespace {
thread_local GlProgramCache* currentProgramCache = nullptr;

// Eight characters with no terminating zero, so every use passes `sizeof` as the length.
constexpr char kProgramFileMagic[8] = {'V', 'N', 'T', 'P', 'R', 'O', 'G', '1'};
// Far above any program of ours; a larger file is not one of ours.
constexpr std::uint32_t kLargestProgramBinary = 16u << 20;

// Takes the running hash as an argument, so that several pieces can be chained into one value.
std::uint64_t ProgramHash(std::uint64_t hash, std::string_view bytes) {
    // FNV-1a: enough to tell a changed source or a damaged file; the driver checks its own binary too.
    for (const char c : bytes) {
        // Without the cast a negative `char` would be sign-extended into the high bits, and the
        // hash would depend on the platform's `char`.
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    }
    return hash;
}

constexpr std::uint64_t kProgramHashStart = 0xcbf29ce484222325ull;

// The zero byte between the sources marks where one ends: without it "ab" + "c" and "a" + "bc"
// would hash alike. Its length is given because a view made from "\0" alone would be empty.
std::uint64_t SourcesHash(std::string_view vertex, std::string_view fragment) {
    return ProgramHash(ProgramHash(ProgramHash(kProgramHashStart, vertex), std::string_view("\0", 1)),
                       fragment);
}

// `glGetString` returns null on an error, and a `std::string` must not be built from null.
std::string GlText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text != nullptr ? text : "";
}

// The file's fields in order, read with bounds checks: any short or wrong field refuses the file.
class ProgramFileReader {
public:
    // Holds a reference, and the views it hands out point into the same vector, so the bytes must
    // outlive both.
    explicit ProgramFileReader(const std::vector<char>& bytes) : bytes_(bytes) {}

    template <typename T>
    bool Take(T& value) {
        // `at_` never passes the size, so the subtraction cannot wrap, while `at_ + count` could
        // with a huge length read from a damaged file.
        if (bytes_.size() - at_ < sizeof(T)) {
            return false;
        }
        // Copied rather than cast, since a field after a driver text of odd length is not aligned.
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    bool Take(std::size_t count, std::string_view& out) {
        if (bytes_.size() - at_ < count) {
            return false;
        }
        out = std::string_view(bytes_.data() + at_, count);
        at_ += count;
        return true;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    const std::vector<char>& bytes_;
    std::size_t at_ = 0;
};

template <typename T>
void PutProgramField(std::string& out, const T& value) {
    // Writes the value's bytes in the machine's own order and width, so the type put here must be
    // the very type that Load takes.
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}
}  // namespace

GlProgramCache::GlProgramCache(std::filesystem::path folder)
    : folder_(std::move(folder)), previous_(currentProgramCache) {
    currentProgramCache = this;
#ifndef __EMSCRIPTEN__
    // Stays 0 without a folder, which alone turns keeping off.
    GLint formats = 0;
    if (!folder_.empty()) {
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    }
    keeps_ = formats > 0;
#endif
    if (keeps_) {
        driver_ = GlText(GL_VENDOR) + "\n" + GlText(GL_RENDERER) + "\n" + GlText(GL_VERSION) + "\n" +
                  GlText(GL_SHADING_LANGUAGE_VERSION);
    }
}

GlProgramCache::~GlProgramCache() {
    currentProgramCache = previous_;
}

GlProgramCache* GlProgramCache::Current() {
    return currentProgramCache;
}

// Each byte that is not an ASCII letter or digit becomes a dash: "textured mesh" is kept in
// "textured-mesh.program". Names that differ only in such characters share a file.
std::filesystem::path GlProgramCache::FileOf(std::string_view name) const {
    std::string file;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        file += plain ? c : '-';
    }
    return folder_ / (file + ".program");
}

GLuint GlProgramCache::Load(std::string_view name, std::string_view vertex, std::string_view fragment) const {
    if (!keeps_) {
        return 0;
    }
    const std::filesystem::path path = FileOf(name);
    std::error_code error;
    // The overload with an error code reports a missing file without throwing. The margin of 4096
    // bytes in the test leaves room for the header: 36 bytes of fixed fields plus the driver's
    // text.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Whatever lies there is read whole only when it can be one of ours.
    if (error || size > kLargestProgramBinary + 4096u) {
        return 0;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return 0;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ProgramFileReader file(bytes);
    std::string_view magic;
    std::uint32_t driverLength = 0;
    std::string_view driver;
    std::uint64_t sources = 0;
    std::uint32_t format = 0;
    std::uint32_t length = 0;
    std::uint64_t checksum = 0;
    std::string_view binary;
    // The order matters: each length is read before the bytes it counts, and the checksum, which
    // has to walk the whole binary, comes last. Bytes left over after the binary refuse the file
    // too.
    if (!file.Take(sizeof kProgramFileMagic, magic) ||
        magic != std::string_view(kProgramFileMagic, sizeof kProgramFileMagic) || !file.Take(driverLength) ||
        !file.Take(driverLength, driver) || driver != driver_ || !file.Take(sources) ||
        sources != SourcesHash(vertex, fragment) || !file.Take(format) || !file.Take(length) || length == 0 ||
        length > kLargestProgramBinary || !file.Take(checksum) || !file.Take(length, binary) ||
        !file.AtEnd() || checksum != ProgramHash(kProgramHashStart, binary)) {
        return 0;
    }
#ifdef __EMSCRIPTEN__
    return 0;
#else
    const GLuint program = glCreateProgram();
    glProgramBinary(program, format, binary.data(), static_cast<GLsizei>(binary.size()));
    GLint linked = GL_FALSE;
    // A driver may turn down a binary even when all its texts match, for instance after a change
    // of its own; the link status is where that shows.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        glDeleteProgram(program);
        return 0;
    }
    return program;
#endif
}

// The browser's build keeps nothing (WebGL has no program binaries), so it uses none of the arguments.
void GlProgramCache::Store([[maybe_unused]] std::string_view name, [[maybe_unused]] GLuint program,
                           [[maybe_unused]] std::string_view vertex,
                           [[maybe_unused]] std::string_view fragment) {
    if (!keeps_) {
        return;
    }
#ifndef __EMSCRIPTEN__
    GLint length = 0;
    // A length of 0 means that the driver has no binary to give for this program.
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0 || static_cast<std::uint32_t>(length) > kLargestProgramBinary) {
        return;
    }
    std::string binary(static_cast<std::size_t>(length), '\0');
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, binary.data());
    if (written <= 0) {
        return;
    }
    // The driver may write less than it announced; the length and checksum below must cover only
    // the real bytes.
    binary.resize(static_cast<std::size_t>(written));
    std::string out(kProgramFileMagic, sizeof kProgramFileMagic);
    PutProgramField(out, static_cast<std::uint32_t>(driver_.size()));
    out += driver_;
    PutProgramField(out, SourcesHash(vertex, fragment));
    PutProgramField(out, static_cast<std::uint32_t>(format));
    PutProgramField(out, static_cast<std::uint32_t>(binary.size()));
    PutProgramField(out, ProgramHash(kProgramHashStart, binary));
    out += binary;

    // Written aside and renamed over the old file, so that a run stopped halfway leaves the old file or
    // none, never half of one (the checksum would refuse it, but it would cost every later start).
    const std::filesystem::path path = FileOf(name);
    // In the same folder as the target, so the rename stays within one file system.
    std::filesystem::path aside = path;
    aside += ".new";
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    bool kept = !error;
    if (kept) {
        // The flush brings out a failed write, such as a full disk, before the old file is
        // replaced. The block closes the stream ahead of the rename, which Windows can refuse for
        // an open file.
        std::ofstream file(aside, std::ios::binary | std::ios::trunc);
        kept = file.write(out.data(), static_cast<std::streamsize>(out.size())) && file.flush();
    }
    if (kept) {
        std::filesystem::rename(aside, path, error);
        kept = !error;
    }
    if (!kept) {
        std::filesystem::remove(aside, error);
        if (!warned_) {
            warned_ = true;
            Log::Warning("shader programs cannot be kept in " + folder_.string() +
                         "; the next start compiles them again");
        }
    }
#endif
}

}  // namespace vantage
