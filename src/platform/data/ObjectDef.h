// A checked object definition from a scene file: what Instantiate and scene loads build from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/ComponentType.h"

namespace vantage {

class GameObject;
class Scene;
class Transform;

struct ComponentDef {
    const ComponentType* type = nullptr;
    bool enabled = true;
    struct Write {
        FieldWrite write;
        // Paths of a template's fields are read from the template's root, this many levels up;
        // -1: the path starts at the scene's roots.
        int scopeUp = -1;
    };
    std::vector<Write> writes;
};

struct ObjectDef {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::vector<ComponentDef> components;
    std::vector<ObjectDef> children;

    const ObjectDef* FindChild(std::string_view path) const;
};

// Builds definitions into a scene (the caller suspends activation), then writes every field once all of
// them stand.
class ObjectBuild {
public:
    explicit ObjectBuild(Scene& scene) : scene_(scene) {}
    // Template copies: every object is marked for the engine's pool and made from a kept copy when there is
    // one (ObjectPool); the list of fields to write is one kept for the next copy.
    struct TemplateCopy {};
    ObjectBuild(Scene& scene, TemplateCopy);
    ~ObjectBuild();
    ObjectBuild(const ObjectBuild&) = delete;
    ObjectBuild& operator=(const ObjectBuild&) = delete;
    GameObject& Add(const ObjectDef& def, Transform* parent);
    void WriteFields();

    // For builds in pieces, with activation suspended throughout: one object without its children, which
    // follow with it as their parent; and the fields of the next `count` components, true while more wait.
    GameObject& AddAlone(const ObjectDef& def, Transform* parent);
    bool WriteSomeFields(std::size_t count);
    // The share of the pending components whose fields are written, 0 to 1.
    float WrittenShare() const {
        return pending_.empty() ? 1.0f : static_cast<float>(written_) / static_cast<float>(pending_.size());
    }

private:
    struct Pending {
        Component* component;
        const ComponentDef* def;
    };
    GameObject& Create(const ObjectDef& def, Transform* parent);
    void Write(const Pending& p);

    static std::vector<Pending>& SparePending();

    Scene& scene_;
    bool copy_ = false;
    std::vector<Pending> pending_;
    std::size_t written_ = 0;
};

}  // namespace vantage
