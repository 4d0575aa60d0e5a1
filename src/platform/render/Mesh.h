// Triangle geometry shared by renderers and mesh colliders: the primitive shapes or a file's own triangles.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/data/FieldTypes.h"

namespace vantage {

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane, Quad };

template <>
struct EnumNames<PrimitiveShape> {
    static constexpr std::pair<const char*, PrimitiveShape> kTable[] = {
        {"box", PrimitiveShape::Box},         {"sphere", PrimitiveShape::Sphere},
        {"capsule", PrimitiveShape::Capsule}, {"cylinder", PrimitiveShape::Cylinder},
        {"plane", PrimitiveShape::Plane},     {"quad", PrimitiveShape::Quad},
    };
};

struct Mesh {
    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;  // three per triangle

    // Shapes centred on the origin: a 1x1x1 box, a sphere of diameter 1, a capsule and a cylinder 2 high
    // and 1 wide along y, a 10x10 plane facing +y and a 1x1 quad facing -z.
    static Mesh Primitive(PrimitiveShape shape);
    // {"primitive": "box"}, or {"vertices": [[x,y,z],...], "indices": [...]} with optional "normals" and
    // "uvs".
    static std::unique_ptr<Mesh> Define(const std::string& name, const nlohmann::json& definition);
};

}  // namespace vantage
