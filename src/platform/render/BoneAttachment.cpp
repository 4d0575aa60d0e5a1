/*
 * Keeps an object at a fixed place on one joint of a skinned body. Bind finds the body and, when
 * the model is new to it, stores the object's placement as offset_ in the joint's space;
 * LateUpdate calls Bind first and then carries that offset back through the joint's present
 * matrix. Only position and rotation are written.
 */
#include "platform/render/BoneAttachment.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/data/TypeBuilder.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace vantage {

namespace {
// Position and rotation only: the attached object keeps its own scale.
glm::mat4 ToWorld(const Transform& transform) {
    glm::mat4 m = glm::mat4_cast(transform.Rotation());
    m[3] = glm::vec4(transform.Position(), 1.0f);
    return m;
}

}  // namespace

VANTAGE_COMPONENT(BoneAttachment);

// Runs on every LateUpdate, so a body or model that is absent now is looked for again the next
// time.
bool BoneAttachment::Bind() {
    const SkinnedMeshRenderer* body = body_.Get();
    if (body == nullptr) {
        const Transform* parent = GetTransform().Parent();
        if (parent != nullptr) {
            body_ = parent->GetGameObject().GetComponentInChildren<SkinnedMeshRenderer>();
            body = body_.Get();
        }
    }
    const Model* model = body == nullptr ? nullptr : body->GetModel().Get();
    if (model == nullptr) {
        return false;
    }
    // Once per model: taking the offset again later would mistake the already moved object for its
    // rest placement.
    if (model != boundModel_) {
        boundModel_ = model;
        joint_ = model->FindJoint(Bone);
        if (joint_ >= 0) {
            // Placed at rest relative to the body's object; that placement is kept in the joint's space.
            const glm::mat4 inBody =
                glm::inverse(body->GetTransform().LocalToWorldMatrix()) * ToWorld(GetTransform());
            // Solves rest * offset = inBody, so a joint in its rest pose puts the object back
            // exactly here.
            offset_ = glm::inverse(body->RestJointMatrices()[static_cast<std::size_t>(joint_)]) * inBody;
        } else if (!warned_) {
            warned_ = true;
            Log::Warning("bone attachment " + GetGameObject().Path() + ": model \"" + model->name +
                         "\" has no joint \"" + Bone + "\"");
        }
    }
    return joint_ >= 0;
}

void BoneAttachment::LateUpdate() {
    if (!Bind()) {
        return;
    }
    const SkinnedMeshRenderer& body = *body_;
    const glm::mat4 world = body.GetTransform().LocalToWorldMatrix() *
                            body.JointMatrices()[static_cast<std::size_t>(joint_)] * offset_;
    // Dividing each column by its length takes out the scale, since quat_cast needs a pure
    // rotation.
    const glm::mat3 turn(glm::normalize(glm::vec3(world[0])), glm::normalize(glm::vec3(world[1])),
                         glm::normalize(glm::vec3(world[2])));
    GetTransform().SetPositionAndRotation(glm::vec3(world[3]), glm::normalize(glm::quat_cast(turn)));
}

}  // namespace vantage
