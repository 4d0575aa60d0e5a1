/*
 * Builds mesh geometry either from a primitive shape or from the arrays in a definition. The Add
 * functions describe shapes mostly as grids of position and normal over u and v; MeshBuilder
 * appends them to the mesh and settles the winding. A definition's own triangles go through
 * FillMesh instead, which checks them and keeps their corner order as given. Define picks the path
 * and puts the mesh's name on errors raised along it.
 */
#include "platform/render/Mesh.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>

#include "platform/data/AssetDefinition.h"

namespace vantage {

namespace {

constexpr int kSegments = 24;  // around the y axis
constexpr int kRings = 16;     // pole to pole

// Builds triangles whose winding follows the vertex normals: seen from the side the normals point to,
// the corners run clockwise, so cross(b - a, c - a) points along the outward normal.
class MeshBuilder {
public:
    explicit MeshBuilder(Mesh& mesh) : mesh_(mesh) {}

    std::uint32_t Vertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
        mesh_.vertices.push_back(position);
        mesh_.normals.push_back(normal);
        mesh_.uvs.push_back(uv);
        return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
    }

    // The corners' vertices must be in the mesh already, because their positions and normals are
    // read back from it.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const glm::vec3 facing =
            glm::cross(mesh_.vertices[b] - mesh_.vertices[a], mesh_.vertices[c] - mesh_.vertices[a]);
        // Triangles that collapse at a pole draw nothing.
        if (glm::dot(facing, facing) < 1e-12f) {
            return;
        }
        const glm::vec3 normal = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
        if (glm::dot(facing, normal) < 0.0f) {
            // Swapping two corners turns the triangle over: the -1 faces of AddBox need this,
            // their +1 twins do not.
            std::swap(b, c);
        }
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }

    // Corners in order around the quad.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // A grid of (columns + 1) x (rows + 1) vertices from `at(u, v)`, u and v in 0..1.
    template <class F>
    void Grid(int columns, int rows, F&& at) {
        // Numbering starts after the vertices already there, so one mesh can take several grids:
        // the second face of AddBox begins at vertex 4.
        const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
        for (int row = 0; row <= rows; ++row) {
            // On round shapes the last column stands where the first does but has u = 1 instead of
            // 0, so a texture does not run backwards across the last segment.
            for (int column = 0; column <= columns; ++column) {
                const glm::vec2 uv(static_cast<float>(column) / static_cast<float>(columns),
                                   static_cast<float>(row) / static_cast<float>(rows));
                const auto [position, normal] = at(uv.x, uv.y);
                Vertex(position, normal, uv);
            }
        }
        const auto stride = static_cast<std::uint32_t>(columns + 1);
        for (std::uint32_t row = 0; row < static_cast<std::uint32_t>(rows); ++row) {
            for (std::uint32_t column = 0; column < static_cast<std::uint32_t>(columns); ++column) {
                // Vertices lie row by row. In the sphere, with 25 to a row, row 2 column 3 starts
                // at 2 * 25 + 3 = 53, and its quad is 53, 54, 79, 78.
                const std::uint32_t corner = first + row * stride + column;
                Quad(corner, corner + 1, corner + stride + 1, corner + stride);
            }
        }
    }

private:
    Mesh& mesh_;
};

struct Point {
    glm::vec3 position;
    glm::vec3 normal;
};

// A point on a circle around y: u = 0 lies towards +x, u = 0.25 towards +z. With y = cos and
// radius = sin of one angle it is a unit vector.
glm::vec3 Around(float u, float y, float radius) {
    const float angle = u * glm::two_pi<float>();
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// Each face has four vertices of its own, 24 in all: a corner shared between faces would have to
// share a normal, and the edges would shade as if rounded.
void AddBox(MeshBuilder& build) {
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {1.0f, -1.0f}) {
            const glm::vec3 normal = axes[axis] * side;
            const glm::vec3 u = axes[(axis + 1) % 3];
            const glm::vec3 v = axes[(axis + 2) % 3];
            build.Grid(1, 1, [&](float s, float t) {
                return Point{normal * 0.5f + u * (s - 0.5f) + v * (t - 0.5f), normal};
            });
        }
    }
}

// v runs from the top pole to the bottom one. The first and last rows each sit on one point, so 48
// of the 768 triangles collapse and are dropped.
void AddSphere(MeshBuilder& build) {
    build.Grid(kSegments, kRings, [](float u, float v) {
        const float polar = v * glm::pi<float>();
        const glm::vec3 normal = Around(u, std::cos(polar), std::sin(polar));
        return Point{normal * 0.5f, normal};
    });
}

void AddCapsule(MeshBuilder& build) {
    // Two half spheres of radius 0.5 whose equators sit at y = +-0.5, joined by the band between them.
    const int half = kRings / 2;
    // One row more than the sphere, since the equator appears twice: rows 0 to 8 form the upper
    // half, 9 to 17 the lower.
    build.Grid(kSegments, 2 * half + 1, [&](float u, float v) {
        // Rounding recovers the whole row number from v, which float division may have left
        // slightly off.
        const int row = static_cast<int>(std::lround(v * static_cast<float>(2 * half + 1)));
        const bool top = row <= half;
        // Rows 8 and 9 both give 8 / 16 of pi, the equator, at y = 0.5 and y = -0.5. Their normals
        // are equal and level, so the band shades as a straight wall.
        const float polar =
            static_cast<float>(top ? row : row - 1) / static_cast<float>(2 * half) * glm::pi<float>();
        const glm::vec3 normal = Around(u, std::cos(polar), std::sin(polar));
        return Point{normal * 0.5f + glm::vec3(0.0f, top ? 0.5f : -0.5f, 0.0f), normal};
    });
}

void AddCylinder(MeshBuilder& build) {
    build.Grid(kSegments, 1, [](float u, float v) {
        const glm::vec3 normal = Around(u, 0.0f, 1.0f);
        return Point{Around(u, 1.0f - 2.0f * v, 0.5f), normal};
    });
    // The caps add their own rim vertices instead of using the side's, whose normals point
    // outwards rather than along y.
    for (float side : {1.0f, -1.0f}) {
        const glm::vec3 normal(0.0f, side, 0.0f);
        const std::uint32_t centre = build.Vertex(normal, normal, {0.5f, 0.5f});
        std::uint32_t previous = 0;
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float u = static_cast<float>(segment) / kSegments;
            const glm::vec3 rim = Around(u, side, 0.5f);
            const std::uint32_t at = build.Vertex(rim, normal, {0.5f + rim.x, 0.5f + rim.z});
            if (segment > 0) {
                build.Triangle(centre, previous, at);
            }
            previous = at;
        }
    }
}

void AddPlane(MeshBuilder& build) {
    build.Grid(10, 10, [](float u, float v) {
        return Point{{10.0f * u - 5.0f, 0.0f, 10.0f * v - 5.0f}, {0, 1, 0}};
    });
}

void AddQuad(MeshBuilder& build) {
    build.Grid(1, 1, [](float u, float v) { return Point{{u - 0.5f, v - 0.5f, 0.0f}, {0, 0, -1}}; });
}

std::vector<glm::vec3> SmoothNormals(const Mesh& mesh);

// A mesh's definition: a primitive shape, or its own vertices and triangles.
struct MeshDefinition {
    static constexpr const char* kKind = "mesh";
    // Optional, so that Define can refuse arrays beside a primitive and FillMesh can fill in
    // absent normals and uvs.
    std::optional<PrimitiveShape> primitive;
    std::optional<List<glm::vec3>> vertices;
    std::optional<List<int>> indices;
    std::optional<List<glm::vec3>> normals;
    std::optional<List<glm::vec2>> uvs;
    VANTAGE_FIELDS(primitive, vertices, indices, normals, uvs);
};

template <class X>
std::vector<X> Items(const std::optional<List<X>>& list) {
    return list ? std::vector<X>(list->begin(), list->end()) : std::vector<X>();
}

std::string Elements(std::size_t count, std::size_t vertices) {
    return std::to_string(count) + " for " + std::to_string(vertices) + " vertices";
}

void FillMesh(Mesh& mesh, const MeshDefinition& read) {
    mesh.vertices = Items(read.vertices);
    if (mesh.vertices.empty()) {
        throw LoadError("needs \"primitive\" or a non-empty \"vertices\" array");
    }
    const std::size_t count = mesh.vertices.size();
    const std::vector<int> indices = Items(read.indices);
    if (indices.empty() || indices.size() % 3 != 0) {
        throw LoadError("indices: expected three per triangle and at least one triangle, got " +
                        std::to_string(indices.size()));
    }
    // Checked while still signed: converted first, -1 would become a huge index and be reported as
    // that. With 4 vertices the allowed numbers are 0 to 3.
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= count) {
            throw LoadError("indices: element " + std::to_string(i) + " is " + std::to_string(indices[i]) +
                            ", not a vertex number 0 to " + std::to_string(count - 1));
        }
        mesh.indices.push_back(static_cast<std::uint32_t>(indices[i]));
    }
    if (read.normals) {
        mesh.normals = Items(read.normals);
        if (mesh.normals.size() != count) {
            throw LoadError("normals: " + Elements(mesh.normals.size(), count));
        }
        // Normals of other lengths are accepted and scaled to 1, but one near zero has no
        // direction to keep.
        for (std::size_t i = 0; i < count; ++i) {
            glm::vec3& n = mesh.normals[i];
            if (glm::dot(n, n) < 1e-12f) {
                throw LoadError("normals: element " + std::to_string(i) + " has no length");
            }
            n = glm::normalize(n);
        }
    } else {
        mesh.normals = SmoothNormals(mesh);
    }
    if (read.uvs) {
        mesh.uvs = Items(read.uvs);
        if (mesh.uvs.size() != count) {
            throw LoadError("uvs: " + Elements(mesh.uvs.size(), count));
        }
    } else {
        mesh.uvs.assign(count, glm::vec2(0.0f));
    }
}

// Directions follow the winding, so triangles listed the other way round get normals on the other
// side. Vertices that share a place but not an index are not joined, which keeps that edge hard.
std::vector<glm::vec3> SmoothNormals(const Mesh& mesh) {
    std::vector<glm::vec3> sums(mesh.vertices.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i];
        const std::uint32_t b = mesh.indices[i + 1];
        const std::uint32_t c = mesh.indices[i + 2];
        const glm::vec3 face =
            glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        // The cross product is as long as twice the triangle's area, so larger faces count for
        // more: a right triangle with legs 2 and 1 adds a vector of length 2.
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    for (glm::vec3& n : sums) {
        // A vertex that no triangle uses, or whose faces cancel out, has no direction; it gets +y,
        // where normalizing would divide by zero.
        n = glm::dot(n, n) > 1e-20f ? glm::normalize(n) : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    return sums;
}

}  // namespace

Mesh Mesh::Primitive(PrimitiveShape shape) {
    Mesh mesh;
    MeshBuilder build(mesh);
    switch (shape) {
        case PrimitiveShape::Box:
            mesh.name = "box";
            AddBox(build);
            break;
        case PrimitiveShape::Sphere:
            mesh.name = "sphere";
            AddSphere(build);
            break;
        case PrimitiveShape::Capsule:
            mesh.name = "capsule";
            AddCapsule(build);
            break;
        case PrimitiveShape::Cylinder:
            mesh.name = "cylinder";
            AddCylinder(build);
            break;
        case PrimitiveShape::Plane:
            mesh.name = "plane";
            AddPlane(build);
            break;
        case PrimitiveShape::Quad:
            mesh.name = "quad";
            AddQuad(build);
            break;
    }
    return mesh;
}

std::unique_ptr<Mesh> Mesh::Define(const std::string& name, const nlohmann::json& definition) {
    const std::string what = "mesh " + name;
    const auto read = ReadAssetDefinition<MeshDefinition>(what, definition);
    auto mesh = std::make_unique<Mesh>();
    try {
        if (read.primitive) {
            if (read.vertices || read.indices || read.normals || read.uvs) {
                throw LoadError("a primitive takes no vertices, indices, normals or uvs");
            }
            *mesh = Primitive(*read.primitive);
        } else {
            FillMesh(*mesh, read);
        }
    } catch (const LoadError& e) {
        throw LoadError(what + ": " + e.what());
    }
    // Set last, because Primitive leaves the shape's own name, such as "box", in the mesh.
    mesh->name = name;
    return mesh;
}

}  // namespace vantage
