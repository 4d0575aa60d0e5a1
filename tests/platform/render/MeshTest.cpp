/*
 * Checks triangle meshes, both the built-in primitives and those defined in JSON. A parameterised
 * test runs one set of geometric checks over the shapes, taking from each case the expected bounds
 * and a way to tell outside from inside. The other tests go through Mesh::Define and the asset
 * registry: normals worked out from the winding, primitives that resolve without a definition, and
 * refusals whose message must name the problem. One winding rule holds throughout: for a triangle
 * a, b, c, the cross product of b - a and c - a points out of its face.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "platform/data/AssetRegistry.h"
#include "platform/render/Mesh.h"
#include "support/SceneHarness.h"

using namespace vantage;

namespace {

struct MeshShapeCase {
    PrimitiveShape shape;
    // Opposite corners of the expected bounding box, so -1 to 1 in y means a shape two units high.
    glm::vec3 min;
    glm::vec3 max;
    // Closed shapes are convex around the origin; open ones face one way.
    bool closed;
    // Read for open shapes only; closed ones leave it zero, as the position itself gives their
    // outward direction.
    glm::vec3 facing;
};
// Looks the value up in the enum's name table. The result also names the parameterised tests,
// where gtest wants unique names of letters, digits and underscores.
const char* ShapeName(PrimitiveShape shape) {
    for (const auto& [name, value] : EnumNames<PrimitiveShape>::kTable) {
        if (value == shape) {
            return name;
        }
    }
    return "unnamed";
}
// gtest finds this by argument-dependent lookup, so it must stay in the type's namespace; without
// it a failing case is printed as raw bytes.
void PrintTo(const MeshShapeCase& c, std::ostream* os) {
    *os << ShapeName(c.shape);
}

class PrimitiveMesh : public ::testing::TestWithParam<MeshShapeCase> {};

TEST_P(PrimitiveMesh, HasItsSizeUnitNormalsAndOutwardTriangles) {
    const MeshShapeCase& c = GetParam();
    const Mesh mesh = Mesh::Primitive(c.shape);
    ASSERT_FALSE(mesh.vertices.empty());
    // These are fatal checks because the loops below index normals and uvs by vertex number and
    // read the indices in threes.
    ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
    ASSERT_EQ(mesh.uvs.size(), mesh.vertices.size());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    ASSERT_FALSE(mesh.indices.empty());

    // The bounds start inside out, so the first vertex replaces both.
    glm::vec3 low(1e9f);
    glm::vec3 high(-1e9f);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        low = glm::min(low, mesh.vertices[i]);
        high = glm::max(high, mesh.vertices[i]);
        EXPECT_NEAR(glm::length(mesh.normals[i]), 1.0f, 1e-5f);
        // For a convex shape around the origin, the position points outward: box corner (0.5, 0.5,
        // 0.5) with normal (1, 0, 0) gives 0.5. A flat shape through the origin would give 0 for
        // its own normal, hence the facing.
        const glm::vec3 out = c.closed ? mesh.vertices[i] : c.facing;
        EXPECT_GT(glm::dot(mesh.normals[i], out), 0.0f) << "normal " << i << " points inward";
        EXPECT_GE(mesh.uvs[i].x, 0.0f);
        EXPECT_LE(mesh.uvs[i].y, 1.0f);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(low[axis], c.min[axis], 1e-5f);
        EXPECT_NEAR(high[axis], c.max[axis], 1e-5f);
    }
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
        const glm::vec3& a = mesh.vertices[mesh.indices[i]];
        const glm::vec3& b = mesh.vertices[mesh.indices[i + 1]];
        const glm::vec3& d = mesh.vertices[mesh.indices[i + 2]];
        const glm::vec3 out = c.closed ? (a + b + d) / 3.0f : c.facing;
        // The sign depends on the order of the corners: (0,0,0), (0,0,1), (1,0,0) gives (0,1,0),
        // and swapping the last two gives (0,-1,0). Being strict, the check also rejects triangles
        // without area.
        EXPECT_GT(glm::dot(glm::cross(b - a, d - a), out), 0.0f) << "triangle " << i / 3 << " winds inward";
    }
}

// The last argument names each test after its shape instead of its position in the list, so
// reordering the cases keeps their names.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveMesh,
    ::testing::Values(MeshShapeCase{PrimitiveShape::Box, glm::vec3(-0.5f), glm::vec3(0.5f), true, {}},
                      MeshShapeCase{PrimitiveShape::Sphere, glm::vec3(-0.5f), glm::vec3(0.5f), true, {}},
                      MeshShapeCase{PrimitiveShape::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true, {}},
                      MeshShapeCase{PrimitiveShape::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true, {}},
                      MeshShapeCase{PrimitiveShape::Plane, {-5, 0, -5}, {5, 0, 5}, false, {0, 1, 0}},
                      MeshShapeCase{
                          PrimitiveShape::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, false, {0, 0, -1}}),
    [](const auto& info) { return std::string(ShapeName(info.param.shape)); });

TEST(Mesh, DefinesOwnTrianglesAndWorksOutMissingNormals) {
    // With no normals given, they come from the winding: (0,0,1) cross (1,0,0) is (0,1,0).
    const auto mesh = Mesh::Define("ramp", nlohmann::json::parse(R"({
        "vertices": [[0, 0, 0], [0, 0, 1], [1, 0, 0]], "indices": [0, 1, 2], "uvs": [[0, 0], [0, 1], [1, 0]]})"));
    EXPECT_EQ(mesh->name, "ramp");
    ASSERT_EQ(mesh->normals.size(), 3u);
    // Clockwise seen from above: the face points up.
    EXPECT_NEAR(mesh->normals[0].y, 1.0f, 1e-6f);
    EXPECT_EQ(mesh->uvs[1], glm::vec2(0, 1));

    // The mesh takes the name it is defined under, not that of its shape.
    const auto primitive = Mesh::Define("crate", nlohmann::json::parse(R"({"primitive": "box"})"));
    EXPECT_EQ(primitive->name, "crate");
    EXPECT_EQ(primitive->vertices.size(), Mesh::Primitive(PrimitiveShape::Box).vertices.size());
}

TEST(Mesh, PrimitivesAreAssetsWithoutDefinition) {
    test::SceneHarness harness;
    AssetRegistry& assets = harness.GetEngine().Get<AssetRegistry>();
    EXPECT_EQ(assets.Resolve<Mesh>("mesh:capsule")->name, "capsule");
    assets.Define("mesh", "crate", nlohmann::json::parse(R"({"primitive": "box"})"));
    // A box has 6 faces of 2 triangles with 3 indices each, which makes 36.
    EXPECT_EQ(assets.Resolve<Mesh>("mesh:crate")->indices.size(), 36u);
}

TEST(Mesh, RefusesBadDefinitionsNamingTheProblem) {
    // Element numbers in the messages count from 0, so two vertices allow indices 0 to 1. One
    // vertex used three times is enough to pass the index checks, which lets the normals and uvs
    // cases fail on their own field.
    const std::pair<const char*, const char*> cases[] = {
        {R"([1, 2])", "mesh bad: expected mesh, got array"},
        {R"({})", "needs \"primitive\" or a non-empty \"vertices\""},
        {R"({"faces": []})", "unknown field faces of mesh"},
        {R"({"primitive": "cone"})", "primitive: expected one of \"box\""},
        {R"({"primitive": "box", "indices": [0, 1, 2]})", "a primitive takes no vertices"},
        {R"({"vertices": [[0, 0]], "indices": [0, 0, 0]})", "vertices: element 0: expected vector3"},
        {R"({"vertices": [[0, 0, 0], [1, 0, "x"]], "indices": [0, 1, 1]})",
         "vertices: element 1: expected float"},
        {R"({"vertices": [[0, 0, 0]], "indices": [0, 0]})", "three per triangle"},
        {R"({"vertices": [[0, 0, 0]]})", "three per triangle and at least one"},
        {R"({"vertices": [[0, 0, 0], [1, 0, 0]], "indices": [0, 1, 5]})",
         "indices: element 2 is 5, not a vertex number 0 to 1"},
        {R"({"vertices": [[0, 0, 0]], "indices": [0, -1, 0]})", "indices: element 1 is -1"},
        {R"({"vertices": [[0, 0, 0]], "indices": [0, 0.5, 0]})", "indices: element 1: expected int"},
        {R"({"vertices": [[0, 0, 0]], "indices": [0, 0, 0], "normals": []})", "normals: 0 for 1 vertices"},
        {R"({"vertices": [[0, 0, 0]], "indices": [0, 0, 0], "normals": [[0, 0, 0]]})",
         "normals: element 0 has no length"},
        {R"({"vertices": [[0, 0, 0]], "indices": [0, 0, 0], "uvs": [[0, 0], [1, 1]]})",
         "uvs: 2 for 1 vertices"},
        {R"({"vertices": [[0, 0, 0]], "indices": [0, 0, 0], "uvs": "none"})",
         "uvs: expected list of vector2"},
    };
    for (const auto& [definition, message] : cases) {
        try {
            // Only a LoadError counts as a refusal; an exception of another type leaves the loop
            // and fails the test.
            Mesh::Define("bad", nlohmann::json::parse(definition));
            ADD_FAILURE() << "accepted " << definition;
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos)
                << definition << " gave: " << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("mesh bad: ", 0), 0u) << e.what();
        }
    }
}

}  // namespace
