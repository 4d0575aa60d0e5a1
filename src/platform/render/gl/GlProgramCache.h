// Linked shader programs kept between runs as the driver's own binaries (GL_ARB_get_program_binary): the
// first compile of a run costs about 10 ms on Mesa's software renderer, a program read back well under one.
// One file a program, named after it; a file is used only when it names this driver (vendor, renderer and
// version) and both of the program's sources, its checksum holds and the driver links it. Anything else,
// and the program is compiled from source and its file written again.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/render/gl/GlApi.h"

namespace vantage {

class GlProgramCache {
public:
    // Made while the GL context is current; with no folder, or a driver that offers no binary format, it
    // keeps nothing. The folder is made when the first program is written.
    explicit GlProgramCache(std::filesystem::path folder);
    ~GlProgramCache();
    GlProgramCache(const GlProgramCache&) = delete;
    GlProgramCache& operator=(const GlProgramCache&) = delete;

    // The cache the programs built on this thread use, if any: the renderer's while it lives (one GL
    // context at a time, as the window is one at a time).
    static GlProgramCache* Current();

    bool Keeps() const { return keeps_; }
    // A linked program read from the program's file, or 0 when there is none that fits.
    GLuint Load(std::string_view name, std::string_view vertex, std::string_view fragment) const;
    // Writes the linked program's binary as its file (replacing it whole); a failure is logged once and
    // only costs the next run its compile.
    void Store(std::string_view name, GLuint program, std::string_view vertex, std::string_view fragment);
    // The file a program is kept in.
    std::filesystem::path FileOf(std::string_view name) const;

private:
    std::filesystem::path folder_;
    std::string driver_;
    bool keeps_ = false;
    [[maybe_unused]] bool warned_ = false;  // written only where programs are kept (not in the browser)
    GlProgramCache* previous_ = nullptr;
};

}  // namespace vantage
