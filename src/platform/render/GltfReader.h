// Reads a glTF 2.0 binary file (.glb) into a Model, GlbDocument reading the file and this checking what the
// game needs of the data: one skinned triangle mesh, a skeleton of at most Model::kMaxJoints joints, and
// clips that move only those joints.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/Model.h"

namespace vantage {

class GltfReader {
public:
    // Bigger files are refused before they are read.
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

    // Throws LoadError saying what is wrong (the caller adds the file's name); never returns a part-built
    // model.
    static std::unique_ptr<Model> Read(const std::string& name, const std::filesystem::path& path);
    static std::unique_ptr<Model> Parse(const std::string& name, const unsigned char* bytes,
                                        std::size_t size);
};

}  // namespace vantage
