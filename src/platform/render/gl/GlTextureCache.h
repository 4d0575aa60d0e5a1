// The textures the renderer has sent to GL: content files by name, the font's map, and plain white.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/ImageFile.h"

namespace vantage {

struct GlTexture {
    GLuint id = 0;
    int width = 1;
    int height = 1;
    // Some texel is not fully opaque, so surfaces drawn with it are blended.
    bool translucent = false;
};

// A name is looked up once: a file that is missing or unreadable is logged once and draws as plain white
// from then on. Names without an extension ("water", as materials give them) are tried as .png, then .jpg.
class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    const GlTexture& White() const { return white_; }
    // A texture from the content folder; `folder` is read on a miss only.
    const GlTexture& Find(std::string_view name, const std::filesystem::path& folder);
    // A sky panorama from the content folder as a cube map (SkyCube); a missing or unreadable file is
    // logged once and gives a white cube.
    GLuint FindSky(std::string_view name, const std::filesystem::path& folder);
    // Uploads pixels under a name of the renderer's own (the font map); replaces what had that name.
    const GlTexture& Upload(const std::string& name, const ImagePixels& image, bool mipmaps);

private:
    const GlTexture& Load(std::string_view name, const std::filesystem::path& folder);
    std::optional<ImagePixels> Read(std::string_view name, const std::filesystem::path& folder);

    GlTexture white_;
    std::map<std::string, GlTexture, std::less<>> textures_;
    std::map<std::string, GLuint, std::less<>> skies_;
};

}  // namespace vantage
