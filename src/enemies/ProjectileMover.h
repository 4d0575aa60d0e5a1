// An enemy bullet: flashes at the muzzle, flies straight in the physics step, hurts the player it strikes,
// leaves an impact effect and sets its trails free.
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class Rigidbody;
struct Template;

class ProjectileMover : public Component {
public:
    float speed = 15.0f;
    float hitOffset = 0.0f;
    bool UseFirePointRotation = false;
    glm::vec3 rotationOffset{0.0f};
    Asset<Template> hit;
    Asset<Template> flash;

private:
    Ref<Rigidbody> rb;

public:
    List<Ref<GameObject>> Detached;
    VANTAGE_FIELDS(speed, hitOffset, UseFirePointRotation, rotationOffset, hit, flash, Detached);

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace vantage
