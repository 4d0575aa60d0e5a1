// A named object definition that is copied into the scene on demand: bullets, effects, skeletons.
#pragma once

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/data/Asset.h"
#include "platform/data/ObjectDef.h"

namespace vantage {

class GameObject;
class Transform;

struct Template {
    std::string name;
    ObjectDef root;
};

// A fresh copy of the template in the active scene (or under `parent`), placed at the world position and
// rotation; its Awake and OnEnable have run when this returns, its Start waits for the next frame.
GameObject& Instantiate(const Asset<Template>& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
// At the template's own placement.
GameObject& Instantiate(const Asset<Template>& original, Transform* parent = nullptr);

}  // namespace vantage
