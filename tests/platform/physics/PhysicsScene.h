// A headless scene for physics tests: builders for colliders and bodies, fixed steps, and a hook recorder.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/time/Time.h"
#include "support/SceneHarness.h"

namespace vantage::test {

// Records the trigger and collision hooks its object gets; `onTrigger` may act from inside the hook.
class HookLog : public Component {
public:
    std::vector<std::string> triggers;  // the entering colliders' object names
    std::vector<Collision> collisions;
    std::function<void(Collider&)> onTrigger;

protected:
    void OnTriggerEnter(Collider& other) override {
        triggers.push_back(other.GetGameObject().Name());
        if (onTrigger) {
            onTrigger(other);
        }
    }
    void OnCollisionEnter(const Collision& collision) override { collisions.push_back(collision); }
};
VANTAGE_COMPONENT(HookLog);

class PhysicsScene : public ::testing::Test {
public:
    Scene& GetScene() { return harness.ActiveScene(); }

    GameObject& Make(const std::string& name, const glm::vec3& position, Transform* parent = nullptr) {
        GameObject& object = GetScene().CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        return object;
    }
    GameObject& Box(const std::string& name, const glm::vec3& position,
                    const glm::vec3& size = glm::vec3(1.0f), Transform* parent = nullptr) {
        GameObject& object = Make(name, position, parent);
        object.AddComponent<BoxCollider>().SetSize(size);
        return object;
    }
    GameObject& Ball(const std::string& name, const glm::vec3& position, float radius = 0.5f) {
        GameObject& object = Make(name, position);
        object.AddComponent<SphereCollider>().SetRadius(radius);
        return object;
    }
    Rigidbody& AddBody(GameObject& object, bool kinematic = false, bool gravity = true) {
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.SetKinematic(kinematic);
        body.SetUseGravity(gravity);
        return body;
    }
    // Frames of exactly one fixed step each.
    void StepFixed(int steps = 1) { harness.Step(steps, Clock::kFixedStep); }

    SceneHarness harness;
};

}  // namespace vantage::test
