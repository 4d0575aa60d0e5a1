// A glTF 2.0 binary file (.glb) read into the few parts a model is made of: nodes, one mesh's parts, skins,
// materials' base colours, animations, and the accessors and buffer views that point into the file's binary
// chunk. Every member read is checked for its JSON type; what the parts mean is GltfReader's to check.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vantage {

struct GlbDocument {
    // An accessor's element kinds, by their number of components.
    static constexpr int kScalar = 1;
    static constexpr int kVec3 = 3;
    static constexpr int kVec4 = 4;
    static constexpr int kMat4 = 16;

    static constexpr int kFloat = 5126;
    static constexpr int kUnsignedByte = 5121;
    static constexpr int kUnsignedShort = 5123;
    static constexpr int kUnsignedInt = 5125;
    static constexpr int kTriangles = 4;

    struct Buffer {
        const unsigned char* data = nullptr;  // inside the bytes given to Parse
        std::size_t size = 0;
    };
    struct BufferView {
        int buffer = -1;
        std::size_t byteOffset = 0;
        std::size_t byteLength = 0;
        std::size_t byteStride = 0;
    };
    struct Accessor {
        int bufferView = -1;
        std::size_t byteOffset = 0;
        int componentType = 0;
        bool normalized = false;
        std::size_t count = 0;
        int type = 0;  // number of components; 0 for a kind no model uses
        bool sparse = false;
    };
    struct Node {
        std::string name;
        std::vector<int> children;
        int mesh = -1;
        int skin = -1;
        std::vector<double> matrix;
        std::vector<double> translation;
        std::vector<double> rotation;
        std::vector<double> scale;
    };
    struct Primitive {
        std::map<std::string, int, std::less<>> attributes;
        int indices = -1;
        int material = -1;
        int mode = kTriangles;
    };
    struct Mesh {
        std::vector<Primitive> primitives;
    };
    struct Skin {
        std::vector<int> joints;
        int inverseBindMatrices = -1;
    };
    struct Material {
        std::string name;
        std::vector<double> baseColorFactor{1.0, 1.0, 1.0, 1.0};
    };
    struct Channel {
        int sampler = -1;
        int targetNode = -1;
        std::string targetPath;
    };
    struct Sampler {
        int input = -1;
        int output = -1;
        std::string interpolation = "LINEAR";
    };
    struct Animation {
        std::string name;
        std::vector<Channel> channels;
        std::vector<Sampler> samplers;
    };

    // Throws LoadError saying what is wrong. The document's buffers point into `bytes`, which must outlive
    // it.
    static GlbDocument Parse(const unsigned char* bytes, std::size_t size);

    std::vector<Buffer> buffers;
    std::vector<BufferView> bufferViews;
    std::vector<Accessor> accessors;
    std::vector<Node> nodes;
    std::vector<Mesh> meshes;
    std::vector<Skin> skins;
    std::vector<Material> materials;
    std::vector<Animation> animations;
};

}  // namespace vantage
