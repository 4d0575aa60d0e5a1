// A person as the art pipeline makes them: a mesh bound to a skeleton, and the animation clips keyed on
// that skeleton, read from a glTF binary file in the content folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

namespace vantage {

// Everything is in the engine's axes (left-handed, y up, the figure facing +z): the file's right-handed
// glTF data is mirrored across x as it is read, and its triangles turned over so that they run clockwise
// seen from outside, as the engine's front faces do.
struct Model {
    // The GL renderer's skinning shader holds this many joint matrices.
    static constexpr int kMaxJoints = 32;

    struct Joint {
        std::string name;
        int parent = -1;  // always an earlier joint
        glm::vec3 translation{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        glm::mat4 inverseBind{1.0f};
    };
    enum class Path { Translation, Rotation, Scale };
    struct Channel {
        int joint = 0;
        Path path = Path::Rotation;
        bool step = false;              // else linear
        std::vector<float> times;       // seconds, rising
        std::vector<glm::vec4> values;  // xyz, or a rotation's x, y, z, w
    };
    struct Clip {
        std::string name;
        float duration = 0.0f;
        std::vector<Channel> channels;
    };

    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    // The part's own colour; alpha 0 where the part takes the renderer's material colour (a glTF material
    // named "Tint").
    std::vector<glm::vec4> colors;
    std::vector<glm::vec4> jointIndices;  // four joints a vertex, as floats for the shader
    std::vector<glm::vec4> jointWeights;  // adding up to 1
    std::vector<std::uint32_t> indices;   // three per triangle, clockwise seen from outside
    std::vector<Joint> joints;
    // Where the skeleton stands in the model: the nodes above its root joint.
    glm::mat4 skeletonRoot{1.0f};
    std::vector<Clip> clips;

    // -1 when there is none of that name.
    int FindJoint(std::string_view jointName) const;
    int FindClip(std::string_view clipName) const;

    // {"file": "models/soldier_a.glb"}. Throws LoadError naming the model, the file and what is wrong.
    static std::unique_ptr<Model> Define(const std::string& name, const nlohmann::json& definition,
                                         const std::filesystem::path& contentFolder);
};

}  // namespace vantage
