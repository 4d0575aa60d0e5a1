/*
 * Turns a .glb file into the engine's Model: one skinned mesh, its joints and its clips, mirrored
 * from the file's right-handed axes to left-handed ones. Read loads the file and hands its bytes
 * to Parse, which makes a GlbDocument and has Builder fill a new Model from it. AccessorData does
 * the reading of binary data and checks the bounds before it touches the first byte. Builder's
 * steps share the tables parents_, fileJoint_ and jointOf_, so they depend on the order in which
 * Build runs them. A problem throws LoadError, and the half-filled Model is freed with its
 * unique_ptr, so no caller gets to see it.
 */
#include "platform/render/GltfReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "platform/data/LoadError.h"
#include "platform/render/GlbDocument.h"

namespace vantage {

namespace {

using Gltf = GlbDocument;

// The message does not say which file it is about. Being noreturn, the call can also stand where a
// value is due, as at the end of AccessorData::Component.
[[noreturn]] void Fail(const std::string& what) {
    throw LoadError(what);
}

// A name in quotes, or the index when it has none.
std::string Quoted(const std::string& name, int index) {
    std::string text(1, name.empty() ? '#' : '"');
    text += name.empty() ? std::to_string(index) : name + '"';
    return text;
}

// The file's right-handed axes to the engine's left-handed ones: x mirrored.
glm::vec3 Mirror(glm::vec3 v) {
    return {-v.x, v.y, v.z};
}
// Mirroring x keeps the part of the axis along x and reverses the other two: a quarter turn about
// y (w 0.707, y 0.707) becomes y -0.707, while a turn about x stays as it is.
glm::quat Mirror(glm::quat q) {
    return {q.w, q.x, -q.y, -q.z};
}
// Computes S * m * S with S = diag(-1, 1, 1, 1), which flips the first row and the first column
// but not the corner they share. A translation of (2, 0, 0) becomes (-2, 0, 0). Since S * S is the
// identity, a product of mirrored matrices equals the mirrored product, so matrices mirrored one
// by one still fit together.
glm::mat4 Mirror(glm::mat4 m) {
    for (int i = 1; i < 4; ++i) {
        m[0][i] = -m[0][i];
        m[i][0] = -m[i][0];
    }
    return m;
}

bool Finite(const float* values, int count) {
    return std::all_of(values, values + count, [](float v) { return std::isfinite(v); });
}

// An accessor's elements as floats (integers converted, normalised ones scaled to 0..1), checked against
// its buffer. `what` names it in errors.
class AccessorData {
public:
    // `type` is both the kind of element asked for and its component count, so kVec3 reads three
    // values each. The checks follow the chain from accessor to view to buffer, testing each index
    // before it is used, because GlbDocument leaves the ranges unchecked.
    AccessorData(const Gltf& gltf, int index, int type, const std::string& what) {
        if (index < 0 || index >= static_cast<int>(gltf.accessors.size())) {
            Fail(what + ": accessor " + std::to_string(index) + " does not exist");
        }
        const Gltf::Accessor& accessor = gltf.accessors[static_cast<std::size_t>(index)];
        if (accessor.type != type) {
            Fail(what + ": accessor " + std::to_string(index) + " holds the wrong kind of element");
        }
        if (accessor.sparse) {
            Fail(what + ": sparse accessors are not read");
        }
        if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(gltf.bufferViews.size())) {
            Fail(what + ": accessor " + std::to_string(index) + " has no buffer view");
        }
        const Gltf::BufferView& view = gltf.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
        if (view.buffer < 0 || view.buffer >= static_cast<int>(gltf.buffers.size())) {
            Fail(what + ": buffer view " + std::to_string(accessor.bufferView) + " has no buffer");
        }
        const Gltf::Buffer& buffer = gltf.buffers[static_cast<std::size_t>(view.buffer)];
        const int componentSize = ComponentSize(accessor.componentType);
        components_ = type;
        if (componentSize <= 0 || components_ <= 0) {
            Fail(what + ": accessor " + std::to_string(index) + " has an unknown component type");
        }
        const std::size_t element = static_cast<std::size_t>(componentSize * components_);
        // Interleaved data gives the distance from one element's start to the next; 0 means that
        // they lie back to back.
        const std::size_t stride = view.byteStride == 0 ? element : view.byteStride;
        const std::size_t count = accessor.count;
        // The last element needs only its own bytes and not a whole stride: offset 12, stride 32
        // and three elements of 12 bytes need 12 + 64 + 12 = 88. Stride and count are each at most
        // 2^30, so with a 64-bit size_t the product cannot wrap.
        const std::size_t needed = count == 0 ? 0 : accessor.byteOffset + stride * (count - 1) + element;
        // The view's offset is compared before it is subtracted, so the difference cannot wrap
        // below zero. Passing these tests also limits count to what the view's bytes can hold,
        // before values_ is sized from it.
        if (stride < element || view.byteOffset > buffer.size ||
            view.byteLength > buffer.size - view.byteOffset || needed > view.byteLength) {
            Fail(what + ": accessor " + std::to_string(index) + " runs past the end of its buffer");
        }
        values_.resize(count * static_cast<std::size_t>(components_));
        const unsigned char* base = buffer.data + view.byteOffset + accessor.byteOffset;
        for (std::size_t i = 0; i < count; ++i) {
            for (int c = 0; c < components_; ++c) {
                values_[i * static_cast<std::size_t>(components_) + static_cast<std::size_t>(c)] = Component(
                    base + i * stride + static_cast<std::size_t>(c * componentSize), accessor, what);
            }
        }
    }

    std::size_t Count() const { return values_.size() / static_cast<std::size_t>(components_); }
    // Points at the element's consecutive floats inside values_, so the pointer is good only as
    // long as this object.
    const float* At(std::size_t i) const {
        return values_.data() + i * static_cast<std::size_t>(components_);
    }

private:
    // The signed kinds have a size here and so pass the layout checks; Component then refuses them
    // by number at the first element. 0 marks a number that is no known kind.
    static int ComponentSize(int componentType) {
        switch (componentType) {
            case 5120:  // byte
            case Gltf::kUnsignedByte:
                return 1;
            case 5122:  // short
            case Gltf::kUnsignedShort:
                return 2;
            case 5124:  // int
            case Gltf::kUnsignedInt:
            case Gltf::kFloat:
                return 4;
            default:
                return 0;
        }
    }

    template <class T>
    static T Load(const unsigned char* at) {
        // memcpy, because an element may lie at any offset in the file's bytes, aligned for T or
        // not.
        T value;
        std::memcpy(&value, at, sizeof(T));
        return value;
    }

    static float Component(const unsigned char* at, const Gltf::Accessor& accessor, const std::string& what) {
        const bool normalized = accessor.normalized;
        switch (accessor.componentType) {
            case Gltf::kFloat:
                return Load<float>(at);
            case Gltf::kUnsignedByte:
                // A normalised byte maps 0..255 to 0..1, so 51 gives 0.2. A plain one keeps its
                // value, as joint indices need.
                return normalized ? Load<std::uint8_t>(at) / 255.0f : Load<std::uint8_t>(at);
            case Gltf::kUnsignedShort:
                return normalized ? Load<std::uint16_t>(at) / 65535.0f : Load<std::uint16_t>(at);
            case Gltf::kUnsignedInt:
                return static_cast<float>(Load<std::uint32_t>(at));
            default:
                Fail(what + ": component type " + std::to_string(accessor.componentType) + " is not read");
        }
    }

    int components_ = 1;
    std::vector<float> values_;
};

std::vector<std::uint32_t> ReadIndices(const Gltf& gltf, int index, const std::string& what) {
    // An index that is out of range leaves this null and goes on to AccessorData, which reports it
    // with the same `what`.
    const Gltf::Accessor* accessor = index >= 0 && index < static_cast<int>(gltf.accessors.size())
                                         ? &gltf.accessors[static_cast<std::size_t>(index)]
                                         : nullptr;
    if (accessor != nullptr && accessor->componentType == Gltf::kUnsignedInt &&
        accessor->count >= (1u << 24)) {
        Fail(what + ": too many indices");
    }
    const AccessorData data(gltf, index, Gltf::kScalar, what);
    std::vector<std::uint32_t> indices(data.Count());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        indices[i] = static_cast<std::uint32_t>(*data.At(i));
    }
    return indices;
}

class Builder {
public:
    Builder(const Gltf& gltf, Model& model) : gltf_(gltf), model_(model) {}

    // ReadSkeleton needs the parents_ that LinkParents fills, and ReadMesh and ReadClip need the
    // joint tables that ReadSkeleton fills. The node, skin and mesh can be looked up without tests
    // here because SkinnedNode has checked all three.
    void Build() {
        LinkParents();
        const int node = SkinnedNode();
        const Gltf::Node& meshNode = gltf_.nodes[static_cast<std::size_t>(node)];
        ReadSkeleton(gltf_.skins[static_cast<std::size_t>(meshNode.skin)]);
        ReadMesh(gltf_.meshes[static_cast<std::size_t>(meshNode.mesh)]);
        for (std::size_t i = 0; i < gltf_.animations.size(); ++i) {
            ReadClip(gltf_.animations[i], static_cast<int>(i));
        }
    }

private:
    std::string NodeName(int node) const {
        return "node " + Quoted(gltf_.nodes[static_cast<std::size_t>(node)].name, node);
    }

    // Turns the lists of children round into parents_, where -1 marks a node without a parent.
    // Later steps rely on what is established here: child indices are in range, a node has at most
    // one parent, and a walk upwards ends.
    void LinkParents() {
        parents_.assign(gltf_.nodes.size(), -1);
        for (std::size_t n = 0; n < gltf_.nodes.size(); ++n) {
            for (int child : gltf_.nodes[n].children) {
                if (child < 0 || child >= static_cast<int>(gltf_.nodes.size())) {
                    Fail(NodeName(static_cast<int>(n)) + " has a child " + std::to_string(child) +
                         " that does not exist");
                }
                // This also catches a child listed twice by the same node, and a node listed as
                // its own child.
                if (parents_[static_cast<std::size_t>(child)] >= 0 || child == static_cast<int>(n)) {
                    Fail(NodeName(child) + " has more than one parent");
                }
                parents_[static_cast<std::size_t>(child)] = static_cast<int>(n);
            }
        }
        // A cycle has no root: walking up from any of its nodes never ends.
        for (std::size_t n = 0; n < gltf_.nodes.size(); ++n) {
            int at = static_cast<int>(n);
            for (std::size_t steps = 0; at >= 0; ++steps) {
                // Among 3 nodes a walk without a loop visits at most 3, so a count of steps above
                // the number of nodes can only come from a loop.
                if (steps > gltf_.nodes.size()) {
                    Fail(NodeName(static_cast<int>(n)) + " is in a loop of parents");
                }
                at = parents_[static_cast<std::size_t>(at)];
            }
        }
    }

    // Goes through all nodes even after a match, so that a second mesh, or one without a skin, is
    // reported and not quietly dropped. Build takes only the mesh and skin numbers from the node
    // found; its own placement is not applied to the vertices, as glTF prescribes for skinned
    // meshes.
    int SkinnedNode() const {
        int found = -1;
        for (std::size_t n = 0; n < gltf_.nodes.size(); ++n) {
            const Gltf::Node& node = gltf_.nodes[n];
            if (node.mesh < 0) {
                continue;
            }
            if (node.mesh >= static_cast<int>(gltf_.meshes.size()) || node.skin < 0 ||
                node.skin >= static_cast<int>(gltf_.skins.size())) {
                Fail(NodeName(static_cast<int>(n)) + " needs a mesh bound to a skin that both exist");
            }
            if (found >= 0) {
                Fail("has more than one mesh; a model is one skinned mesh");
            }
            found = static_cast<int>(n);
        }
        if (found < 0) {
            Fail("has no mesh");
        }
        return found;
    }

    glm::mat4 LocalMatrix(int node) const {
        const Gltf::Node& n = gltf_.nodes[static_cast<std::size_t>(node)];
        // glTF stores a matrix column by column as glm does, so the sixteen numbers go straight
        // in.
        if (n.matrix.size() == 16) {
            glm::dmat4 m;
            std::copy(n.matrix.begin(), n.matrix.end(), glm::value_ptr(m));
            return glm::mat4(m);
        }
        // Builds translation * rotation * scale. Multiplying the rotation's columns by the scale
        // makes the scale act first, along the node's own axes.
        glm::mat4 m = glm::mat4_cast(Rotation(n));
        const glm::vec3 s = Scale(n);
        m[0] *= s.x;
        m[1] *= s.y;
        m[2] *= s.z;
        m[3] = glm::vec4(Translation(n), 1.0f);
        return m;
    }
    static glm::vec3 Translation(const Gltf::Node& n) {
        return n.translation.size() == 3
                   ? glm::vec3(glm::dvec3(n.translation[0], n.translation[1], n.translation[2]))
                   : glm::vec3(0.0f);
    }
    // glTF lists x, y, z, w, while the constructor takes w first. An absent list has size 0 and
    // gives the identity, as it gives Translation 0 and Scale 1.
    static glm::quat Rotation(const Gltf::Node& n) {
        return n.rotation.size() == 4
                   ? glm::normalize(
                         glm::quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                                   static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2])))
                   : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    static glm::vec3 Scale(const Gltf::Node& n) {
        return n.scale.size() == 3 ? glm::vec3(glm::dvec3(n.scale[0], n.scale[1], n.scale[2]))
                                   : glm::vec3(1.0f);
    }

    // Two tables lead from the file to the model: fileJoint_ from node to skin index, jointOf_
    // from skin index to model joint. Say the skin lists nodes 5 and 2, and 2 is the parent of 5.
    // Then fileJoint_[5] is 0 and fileJoint_[2] is 1; the layout order is 2, 5, so jointOf_[1] is
    // 0 and jointOf_[0] is 1. Node 5 becomes model joint 1 with parent jointOf_[fileJoint_[2]] =
    // 0.
    void ReadSkeleton(const Gltf::Skin& skin) {
        const std::size_t count = skin.joints.size();
        if (count == 0 || count > static_cast<std::size_t>(Model::kMaxJoints)) {
            Fail("the skin has " + std::to_string(count) + " joints; a model has 1 to " +
                 std::to_string(Model::kMaxJoints));
        }
        fileJoint_.assign(gltf_.nodes.size(), -1);
        for (std::size_t j = 0; j < count; ++j) {
            const int node = skin.joints[j];
            // The last test refuses a node that the skin lists twice, as fileJoint_ can hold only
            // one skin index for it.
            if (node < 0 || node >= static_cast<int>(gltf_.nodes.size()) ||
                fileJoint_[static_cast<std::size_t>(node)] >= 0) {
                Fail("the skin's joint " + std::to_string(j) + " is not a node of its own");
            }
            fileJoint_[static_cast<std::size_t>(node)] = static_cast<int>(j);
        }
        // The root is the joint whose parent is absent or outside the skin. One is sure to be
        // found, because the skin has at least one joint and LinkParents has ruled out loops; the
        // walk below can therefore index with it.
        int root = -1;
        for (int node : skin.joints) {
            const int parent = parents_[static_cast<std::size_t>(node)];
            if (parent < 0 || fileJoint_[static_cast<std::size_t>(parent)] < 0) {
                if (root >= 0) {
                    Fail("the skin has more than one root joint (" + NodeName(root) + " and " +
                         NodeName(node) + ")");
                }
                root = node;
            }
            // Model joints and clip channels hold translation, rotation and scale separately, and
            // a matrix is not taken apart here.
            if (gltf_.nodes[static_cast<std::size_t>(node)].matrix.size() == 16) {
                Fail("joint " + NodeName(node) +
                     " is given as a matrix; joints need translation, rotation and scale");
            }
        }
        // Gathers the nodes above the root joint, which are no joints themselves but still place
        // the skeleton. Each goes on the left as the walk climbs: with A above the root and B
        // above A, A is multiplied in first and B then stands before it, as B * A.
        for (int at = parents_[static_cast<std::size_t>(root)]; at >= 0;
             at = parents_[static_cast<std::size_t>(at)]) {
            model_.skeletonRoot = LocalMatrix(at) * model_.skeletonRoot;
        }
        // Mirrored after the loop, since the matrices multiplied there are all still in the file's
        // axes.
        model_.skeletonRoot = Mirror(model_.skeletonRoot);

        // When the skin names no matrices the identity stands for each joint, as glTF prescribes.
        std::vector<glm::mat4> inverseBinds(count, glm::mat4(1.0f));
        if (skin.inverseBindMatrices >= 0) {
            const AccessorData data(gltf_, skin.inverseBindMatrices, Gltf::kMat4,
                                    "the skin's inverse bind matrices");
            if (data.Count() != count) {
                Fail("the skin has " + std::to_string(count) + " joints but " + std::to_string(data.Count()) +
                     " inverse bind matrices");
            }
            for (std::size_t j = 0; j < count; ++j) {
                if (!Finite(data.At(j), 16)) {
                    Fail("the skin's inverse bind matrix " + std::to_string(j) + " is not finite");
                }
                inverseBinds[j] = glm::make_mat4(data.At(j));
            }
        }

        // Parents before children: the order in which the joints are laid out in the model.
        jointOf_.assign(count, -1);
        // The list grows while it is walked, breadth first, so it is indexed and not iterated:
        // push_back may move its storage. Children outside the skin are passed over together with
        // whatever hangs below them.
        std::vector<int> order{root};
        for (std::size_t i = 0; i < order.size(); ++i) {
            for (int child : gltf_.nodes[static_cast<std::size_t>(order[i])].children) {
                if (fileJoint_[static_cast<std::size_t>(child)] >= 0) {
                    order.push_back(child);
                }
            }
        }
        if (order.size() != count) {
            Fail("the skin's joints are not one tree under its root joint");
        }
        for (int node : order) {
            const Gltf::Node& n = gltf_.nodes[static_cast<std::size_t>(node)];
            Model::Joint joint;
            joint.name = n.name;
            const int parent = parents_[static_cast<std::size_t>(node)];
            // The parent comes earlier in `order`, so its entry in jointOf_ is already set; a
            // child laid out first would read -1 and look like a root.
            joint.parent =
                node == root
                    ? -1
                    : jointOf_[static_cast<std::size_t>(fileJoint_[static_cast<std::size_t>(parent)])];
            joint.translation = Mirror(Translation(n));
            joint.rotation = Mirror(Rotation(n));
            // Scale is not mirrored, since a stretch along an axis is the same in both directions.
            joint.scale = Scale(n);
            if (!Finite(&joint.translation.x, 3) || !Finite(&joint.rotation.x, 4) ||
                !Finite(&joint.scale.x, 3)) {
                Fail("joint " + NodeName(node) + " has a placement that is not finite");
            }
            // inverseBinds follows the skin's order and not the layout order, hence the way
            // through fileJoint_.
            joint.inverseBind =
                Mirror(inverseBinds[static_cast<std::size_t>(fileJoint_[static_cast<std::size_t>(node)])]);
            jointOf_[static_cast<std::size_t>(fileJoint_[static_cast<std::size_t>(node)])] =
                static_cast<int>(model_.joints.size());
            model_.joints.push_back(std::move(joint));
        }
    }

    int Attribute(const Gltf::Primitive& primitive, const char* name, const std::string& what) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) {
            Fail(what + " has no " + name);
        }
        return found->second;
    }

    // Joins the mesh's parts into one set of vertex arrays and one index list. A part's material
    // becomes a colour on each of its vertices, so the model need not remember where one part ends
    // and the next begins.
    void ReadMesh(const Gltf::Mesh& mesh) {
        for (std::size_t p = 0; p < mesh.primitives.size(); ++p) {
            const Gltf::Primitive& primitive = mesh.primitives[p];
            const std::string what = "mesh part " + std::to_string(p);
            if (primitive.mode != Gltf::kTriangles) {
                Fail(what + " is not made of triangles");
            }
            const AccessorData positions(gltf_, Attribute(primitive, "POSITION", what), Gltf::kVec3,
                                         what + " POSITION");
            const AccessorData normals(gltf_, Attribute(primitive, "NORMAL", what), Gltf::kVec3,
                                       what + " NORMAL");
            const AccessorData joints(gltf_, Attribute(primitive, "JOINTS_0", what), Gltf::kVec4,
                                      what + " JOINTS_0");
            const AccessorData weights(gltf_, Attribute(primitive, "WEIGHTS_0", what), Gltf::kVec4,
                                       what + " WEIGHTS_0");
            const std::size_t count = positions.Count();
            // The four attributes are read with the same v, so a shorter one would be read past
            // its end.
            if (normals.Count() != count || joints.Count() != count || weights.Count() != count) {
                Fail(what + " has attributes of different lengths");
            }
            const glm::vec4 color = Color(primitive.material, what);
            // Taken before this part's vertices are added, so it is the offset from the part's own
            // numbering to the model's.
            const auto first = static_cast<std::uint32_t>(model_.positions.size());
            const std::size_t vertices = model_.positions.size() + count;
            model_.positions.reserve(vertices);
            model_.normals.reserve(vertices);
            model_.colors.reserve(vertices);
            model_.jointIndices.reserve(vertices);
            model_.jointWeights.reserve(vertices);
            for (std::size_t v = 0; v < count; ++v) {
                if (!Finite(positions.At(v), 3) || !Finite(normals.At(v), 3) || !Finite(weights.At(v), 4)) {
                    Fail(what + " vertex " + std::to_string(v) + " is not finite");
                }
                model_.positions.push_back(Mirror(glm::make_vec3(positions.At(v))));
                model_.normals.push_back(Mirror(glm::make_vec3(normals.At(v))));
                model_.colors.push_back(color);
                glm::vec4 index(0.0f);
                glm::vec4 weight = glm::make_vec4(weights.At(v));
                for (int k = 0; k < 4; ++k) {
                    const float fileJoint = joints.At(v)[k];
                    if (weight[k] < 0.0f) {
                        Fail(what + " vertex " + std::to_string(v) + " has a negative weight");
                    }
                    // Only slots that carry weight are looked up; an unused one keeps index 0 with
                    // weight 0, whatever number the file has there. The file counts joints in the
                    // skin's order, and jointOf_ turns that into the model's.
                    if (weight[k] > 0.0f) {
                        if (fileJoint >= static_cast<float>(jointOf_.size())) {
                            Fail(what + " vertex " + std::to_string(v) + " is bound to joint " +
                                 std::to_string(static_cast<int>(fileJoint)) + " but the skin has " +
                                 std::to_string(jointOf_.size()));
                        }
                        index[k] = static_cast<float>(jointOf_[static_cast<std::size_t>(fileJoint)]);
                    }
                }
                const float total = weight.x + weight.y + weight.z + weight.w;
                // Stops a vertex without weights before the division below, which scales the four
                // to a sum of 1: 0.5 and 0.25 become about 0.667 and 0.333.
                if (total <= 1e-6f) {
                    Fail(what + " vertex " + std::to_string(v) + " is bound to no joint");
                }
                model_.jointIndices.push_back(index);
                model_.jointWeights.push_back(weight / total);
            }
            if (primitive.indices < 0) {
                Fail(what + " has no indices");
            }
            const std::vector<std::uint32_t> indices =
                ReadIndices(gltf_, primitive.indices, what + " indices");
            if (indices.size() % 3 != 0) {
                Fail(what + " has " + std::to_string(indices.size()) + " indices, not whole triangles");
            }
            // Compared with this part's own count before `first` is added; afterwards a wrong
            // index could fall among another part's vertices and go unnoticed.
            for (std::uint32_t index : indices) {
                if (index >= count) {
                    Fail(what + " has index " + std::to_string(index) + " past its " + std::to_string(count) +
                         " vertices");
                }
            }
            // Counter-clockwise seen from outside in the file's axes stays counter-clockwise once both the
            // data and the viewer are mirrored; the engine's front faces run clockwise, so each turns over.
            model_.indices.reserve(model_.indices.size() + indices.size());
            // The second and third corners change places: in a part whose `first` is 100, the
            // triangle 0, 1, 2 is stored as 100, 102, 101. The multiple of three checked above
            // keeps i + 2 inside the list.
            for (std::size_t i = 0; i < indices.size(); i += 3) {
                model_.indices.insert(model_.indices.end(),
                                      {first + indices[i], first + indices[i + 2], first + indices[i + 1]});
            }
        }
        if (model_.indices.empty()) {
            Fail("the mesh has no triangles");
        }
    }

    // A part without a material is white.
    glm::vec4 Color(int material, const std::string& what) const {
        if (material < 0) {
            return glm::vec4(1.0f);
        }
        if (material >= static_cast<int>(gltf_.materials.size())) {
            Fail(what + " has a material that does not exist");
        }
        const Gltf::Material& m = gltf_.materials[static_cast<std::size_t>(material)];
        const std::vector<double>& factor = m.baseColorFactor;
        glm::vec4 color(1.0f);
        // Only red, green and blue are taken, each held to 0..1; one that a short list lacks stays
        // 1.
        for (std::size_t i = 0; i < 3 && i < factor.size(); ++i) {
            color[static_cast<int>(i)] = std::clamp(static_cast<float>(factor[i]), 0.0f, 1.0f);
        }
        // w is not the file's fourth factor, which is never read: it is 0 for a material named
        // exactly "Tint" and 1 for others.
        color.w = m.name == "Tint" ? 0.0f : 1.0f;
        return color;
    }

    // Channels are checked one by one and changed to the model's joint numbers and axes. The clip
    // joins the model only when all of them have passed.
    void ReadClip(const Gltf::Animation& animation, int index) {
        Model::Clip clip;
        clip.name = animation.name.empty() ? "clip" + std::to_string(index) : animation.name;
        const std::string what = "clip " + Quoted(animation.name, index);
        // The final name is compared, made-up ones included: an animation named "clip1" in first
        // place clashes with an unnamed one in second place.
        if (model_.FindClip(clip.name) >= 0) {
            Fail("has two clips named \"" + clip.name + "\"");
        }
        for (std::size_t c = 0; c < animation.channels.size(); ++c) {
            const Gltf::Channel& source = animation.channels[c];
            const std::string channelWhat = what + " channel " + std::to_string(c);
            Model::Channel channel;
            const int node = source.targetNode;
            // fileJoint_ is -1 for a node outside the skin, which must not reach the jointOf_
            // lookup below as an index.
            if (node < 0 || node >= static_cast<int>(gltf_.nodes.size()) ||
                fileJoint_[static_cast<std::size_t>(node)] < 0) {
                Fail(channelWhat + " moves something that is not a joint of the skin");
            }
            channel.joint = jointOf_[static_cast<std::size_t>(fileJoint_[static_cast<std::size_t>(node)])];
            // The path decides the kind of element asked of the values: three numbers for
            // translation and scale, four for a rotation.
            int type = Gltf::kVec3;
            if (source.targetPath == "translation") {
                channel.path = Model::Path::Translation;
            } else if (source.targetPath == "rotation") {
                channel.path = Model::Path::Rotation;
                type = Gltf::kVec4;
            } else if (source.targetPath == "scale") {
                channel.path = Model::Path::Scale;
            } else {
                Fail(channelWhat + " animates \"" + source.targetPath +
                     "\"; only joints' translation, rotation and scale are read");
            }
            if (source.sampler < 0 || source.sampler >= static_cast<int>(animation.samplers.size())) {
                Fail(channelWhat + " has no sampler");
            }
            const Gltf::Sampler& sampler = animation.samplers[static_cast<std::size_t>(source.sampler)];
            // Cubic spline keys store three values per time in glTF, which would not fit the one
            // value per time expected below.
            if (sampler.interpolation != "LINEAR" && sampler.interpolation != "STEP") {
                Fail(channelWhat + " is keyed " + sampler.interpolation + "; export linear or step keys");
            }
            channel.step = sampler.interpolation == "STEP";
            const AccessorData times(gltf_, sampler.input, Gltf::kScalar, channelWhat + " times");
            const AccessorData values(gltf_, sampler.output, type, channelWhat + " values");
            if (times.Count() == 0 || times.Count() != values.Count()) {
                Fail(channelWhat + " has " + std::to_string(times.Count()) + " times and " +
                     std::to_string(values.Count()) + " values");
            }
            channel.times.reserve(times.Count());
            channel.values.reserve(times.Count());
            for (std::size_t k = 0; k < times.Count(); ++k) {
                const float t = *times.At(k);
                // Testing k first keeps back() off the still empty list. Two keys at the same time
                // pass; only a step backwards is refused.
                if (!std::isfinite(t) || t < 0.0f || (k > 0 && t < channel.times.back())) {
                    Fail(channelWhat + " key " + std::to_string(k) +
                         " is not at a time after the one before");
                }
                if (!Finite(values.At(k), type == Gltf::kVec4 ? 4 : 3)) {
                    Fail(channelWhat + " key " + std::to_string(k) + " is not finite");
                }
                channel.times.push_back(t);
                const float* v = values.At(k);
                if (channel.path == Model::Path::Rotation) {
                    // The file's x, y, z, w are reordered for the constructor, which takes w
                    // first, and go back to x, y, z, w in the stored vector. Keys are brought to
                    // unit length here.
                    const glm::quat q = Mirror(glm::normalize(glm::quat(v[3], v[0], v[1], v[2])));
                    channel.values.emplace_back(q.x, q.y, q.z, q.w);
                } else {
                    const glm::vec3 xyz = channel.path == Model::Path::Translation ? Mirror(glm::make_vec3(v))
                                                                                   : glm::make_vec3(v);
                    channel.values.emplace_back(xyz, 0.0f);
                }
            }
            // Times never decrease, so the last is the channel's latest, and the clip lasts as
            // long as its longest channel.
            clip.duration = std::max(clip.duration, channel.times.back());
            clip.channels.push_back(std::move(channel));
        }
        model_.clips.push_back(std::move(clip));
    }

    // Both are references: the document and the model belong to GltfReader::Parse and have to
    // outlive the builder.
    const Gltf& gltf_;
    Model& model_;
    // By node: its parent node, or -1.
    std::vector<int> parents_;
    std::vector<int> fileJoint_;  // by node: its index in the skin, or -1
    std::vector<int> jointOf_;    // by skin index: the model's joint
};

}  // namespace

// Uses the error_code forms of the filesystem calls, so that failures come out as LoadError and
// not as filesystem exceptions.
std::unique_ptr<Model> GltfReader::Read(const std::string& name, const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Fail("no such file");
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The size limit is applied before any memory is taken for the file. The shift turns bytes
    // into MiB: 16777216 >> 20 is 16.
    if (error || size > kMaxFileBytes) {
        Fail(error ? "cannot be read" : "is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB");
    }
    // One read of the size already known, in place of a byte at a time through stream iterators.
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that has shrunk since its size was taken ends the read early and is refused. An empty
    // one passes here and fails on its length in Parse.
    if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size())) {
        Fail("cannot be read");
    }
    // The model holds its own copies of names and numbers, so the bytes may go when this returns.
    return Parse(name, bytes.data(), bytes.size());
}

std::unique_ptr<Model> GltfReader::Parse(const std::string& name, const unsigned char* bytes,
                                         std::size_t size) {
    // The length is tested first, so that there are four bytes to compare. GlbDocument::Parse
    // leaves the check of these four to this line.
    if (size < 12 || std::string_view(reinterpret_cast<const char*>(bytes), 4) != "glTF") {
        Fail("is not a glTF binary file");
    }
    // Holds pointers into `bytes` and is read by the builder throughout, so both have to last
    // until Build is done.
    const Gltf gltf = Gltf::Parse(bytes, size);
    auto model = std::make_unique<Model>();
    model->name = name;
    Builder(gltf, *model).Build();
    return model;
}

}  // namespace vantage
