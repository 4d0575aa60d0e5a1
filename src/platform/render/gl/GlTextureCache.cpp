/*
 * Reads images by name, sends them to GL and keeps the result, so that a later request for the
 * name is a map lookup. Find and FindSky each have their own map and on a miss get pixels from
 * Read, which logs the reason when there are none. Send creates the 2D textures, while FindSky
 * builds its cube maps itself. Failed 2D names are stored with the id of the shared white texture,
 * so code that deletes textures must check for that id first.
 */
#include "platform/render/gl/GlTextureCache.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/data/ContentPath.h"
#include "platform/data/LoadError.h"
#include "platform/render/gl/SkyCube.h"

namespace vantage {

namespace {
GlTexture Send(const ImagePixels& image, bool mipmaps) {
    GlTexture texture{0, image.width, image.height, false};
    // Alpha is the fourth byte of each texel, at 3, 7, 11 and so on. The first one below 255
    // settles the question.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        if (image.rgba[i] != 255) {
            texture.translucent = true;
            break;
        }
    }
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    // This setting is global to the context, so it is stated before the upload: the rows are
    // packed without padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmaps) {
        // Built here rather than by glGenerateMipmap, which a software driver makes slow at the first draw.
        const ImagePixels* from = &image;
        ImagePixels level;
        // A mipmap filter needs the chain complete down to 1 x 1; a 256 x 64 image gets levels 1
        // to 8. Halved returns a new image before level is overwritten, so from may point at level
        // itself.
        for (int index = 1; from->width > 1 || from->height > 1; ++index) {
            level = from->Halved();
            from = &level;
            glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, level.rgba.data());
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        // GL's default minification expects mipmaps, and a texture without them would count as
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    return texture;
}

// A dot counts only after the last slash: "ui/icon.png" has an extension, "ui.v2/icon" has none.
bool HasExtension(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.rfind('.');
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}
}  // namespace

GlTextureCache::GlTextureCache() {
    white_ = Send(ImagePixels{1, 1, {255, 255, 255, 255}}, false);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [name, texture] : textures_) {
        // Entries for failed names share the white texture's id, which is deleted once, at the
        // end.
        if (texture.id != white_.id) {
            glDeleteTextures(1, &texture.id);
        }
    }
    for (auto& [name, id] : skies_) {
        glDeleteTextures(1, &id);
    }
    glDeleteTextures(1, &white_.id);
}

// The reference stays valid while other names are added, as a std::map does not move its elements.
// Upload under the same name changes the entry in place.
const GlTexture& GlTextureCache::Find(std::string_view name, const std::filesystem::path& folder) {
    auto found = textures_.find(name);
    if (found != textures_.end()) {
        return found->second;
    }
    return Load(name, folder);
}

std::optional<ImagePixels> GlTextureCache::Read(std::string_view name, const std::filesystem::path& folder) {
    std::string error = "not found";
    std::optional<ImagePixels> image;
    const std::string base(name);
    for (const std::string& candidate : HasExtension(name)
                                            ? std::vector<std::string>{base}
                                            : std::vector<std::string>{base + ".png", base + ".jpg"}) {
        try {
            const std::filesystem::path path = ContentPath::Resolve(folder, candidate);
            // With an error code the check does not throw; a path that cannot be examined counts
            // as absent and the next candidate is tried.
            std::error_code missing;
            if (!std::filesystem::exists(path, missing)) {
                continue;
            }
            image = ImageFile::Read(path, error);
        } catch (const LoadError& refused) {
            // A name from game code that is no content path: drawn white like a missing file.
            error = refused.what();
        }
        // The first file that exists decides: if the .png cannot be read, the .jpg is not tried. A
        // refused name ends the search too.
        break;
    }
    if (!image) {
        Log::Warning("texture " + base + ": " + error + "; drawn plain white");
    }
    return image;
}

const GlTexture& GlTextureCache::Load(std::string_view name, const std::filesystem::path& folder) {
    const std::optional<ImagePixels> image = Read(name, folder);
    // Without an image the entry is a copy of white_, GL id included, and that stored entry is
    // what stops a second attempt.
    return textures_.emplace(std::string(name), image ? Send(*image, true) : white_).first->second;
}

GLuint GlTextureCache::FindSky(std::string_view name, const std::filesystem::path& folder) {
    if (auto found = skies_.find(name); found != skies_.end()) {
        return found->second;
    }
    const std::optional<ImagePixels> image = Read(name, folder);
    // A missing panorama becomes a single white texel and takes the same route, so each sky has a
    // cube of its own and the destructor can delete them without a check.
    const std::array<ImagePixels, 6> faces =
        SkyCube::FromPanorama(image ? *image : ImagePixels{1, 1, {255, 255, 255, 255}});
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_CUBE_MAP, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int face = 0; face < 6; ++face) {
        // The six face constants follow one another from positive X, so the faces must come in
        // GL's order: +X, -X, +Y, -Y, +Z, -Z.
        glTexImage2D(static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), 0, GL_RGBA8,
                     faces[face].width, faces[face].height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     faces[face].rgba.data());
    }
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    return skies_.emplace(std::string(name), id).first->second;
}

// Replacing a name deletes its old texture, so an id copied out earlier must not be used
// afterwards. The shared white texture is spared.
const GlTexture& GlTextureCache::Upload(const std::string& name, const ImagePixels& image, bool mipmaps) {
    auto found = textures_.find(name);
    if (found != textures_.end() && found->second.id != white_.id) {
        glDeleteTextures(1, &found->second.id);
    }
    const GlTexture texture = Send(image, mipmaps);
    return textures_.insert_or_assign(name, texture).first->second;
}

}  // namespace vantage
