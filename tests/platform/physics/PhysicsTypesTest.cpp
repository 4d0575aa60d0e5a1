/*
 * Looks up physics component types by name in TypeRegistry and compares the field names each one
 * lists with a table. The names are strings, so renaming or reordering a field fails here.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/TypeRegistry.h"

using namespace vantage;

namespace {

struct TypeCase {
    const char* type;
    std::vector<std::string> fields;
};

TEST(PhysicsTypes, SceneFilesNameEveryFieldOfEveryPhysicsType) {
    const TypeCase cases[] = {
        {"BoxCollider", {"IsTrigger", "Center", "Size"}},
        {"SphereCollider", {"IsTrigger", "Center", "Radius"}},
        {"CapsuleCollider", {"IsTrigger", "Center", "Radius", "Height", "Direction"}},
        {"MeshCollider", {"IsTrigger", "Mesh", "Convex"}},
        {"Rigidbody", {"Mass", "IsKinematic", "UseGravity"}},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.type);
        const ComponentType* type = TypeRegistry::Find(c.type);
        // Stops the test here, since the next lines dereference the type.
        ASSERT_NE(type, nullptr);
        std::vector<std::string> names;
        for (const FieldInfo& field : type->Fields()) {
            names.push_back(field.name);
        }
        // Vector equality compares order and count too, so an added field fails as surely as a
        // missing one.
        EXPECT_EQ(names, c.fields);
    }
    // A choice field spells its allowed values out in its kind, quotes included.
    EXPECT_EQ(TypeRegistry::Find("CapsuleCollider")->FindField("Direction")->kind, R"(one of "x" "y" "z")");
    // The abstract base is no type a scene can add.
    EXPECT_EQ(TypeRegistry::Find("Collider"), nullptr);
}

}  // namespace
