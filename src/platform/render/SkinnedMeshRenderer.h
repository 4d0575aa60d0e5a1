// Draws a body that bends with its skeleton (people, first-person arms): a model whose clips follow the
// animator on this object or above it. Headless runs pose it too, since hit zones ride on its joints.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/SkeletonPose.h"
#include "platform/data/FieldTypes.h"
#include "platform/render/Model.h"
#include "platform/render/Renderer.h"

namespace vantage {

class Animator;

// Each frame (in LateUpdate, or when first asked) the pose is the model's clip named like the animator's
// current state's clip, at the same fraction of its length, crossfaded from the state being left for as
// long as the transition lasts. While the animator is in `WalkInState` and the body moves over the ground
// at walking pace, `WalkClip` fades in over the state's clip. Without an animator, or for a clip the model
// lacks, the body stands at rest. Material slot 0's colour paints the model's tinted parts.
class SkinnedMeshRenderer final : public Renderer {
public:
    static constexpr float kWalkingPace = 0.3f;   // metres a second over the ground
    static constexpr float kWalkFadeTime = 0.2f;  // seconds to fade the walk in or out

    // The model's clip for walking, and the animator state in which the body walks when it moves (none
    // when empty).
    std::string WalkClip = "walk";
    std::string WalkInState;

    Asset<Model> GetModel() const { return model_; }
    void SetModel(Asset<Model> model) { model_ = model; }

    // This frame's matrices, one a joint: the joint in the model's space, and joint times inverse bind.
    // Empty without a model.
    const std::vector<glm::mat4>& JointMatrices() const;
    const std::vector<glm::mat4>& SkinMatrices() const;
    // The joints in the model's space at rest.
    const std::vector<glm::mat4>& RestJointMatrices() const;

    static void Describe(ComponentType& type);

protected:
    void LateUpdate() override;

private:
    void Pose() const;
    void SampleState(const Model& model, const AnimatorController::State& state, double time,
                     std::vector<JointPose>& pose) const;
    float WalkWeight(const Animator& animator, float frameTime) const;

    Asset<Model> model_;
    VANTAGE_FIELDS(model_, WalkClip, WalkInState);

    // The pose is worked out once a frame, by whichever asks first.
    mutable std::uint64_t posedFrame_ = ~std::uint64_t{0};
    mutable const Model* posedModel_ = nullptr;
    mutable std::vector<JointPose> pose_;
    mutable std::vector<JointPose> other_;
    mutable std::vector<glm::mat4> joints_;
    mutable std::vector<glm::mat4> skin_;
    mutable std::vector<glm::mat4> rest_;
    mutable std::vector<glm::mat4> restSkin_;
    mutable glm::vec3 lastPosition_{0.0f};
    mutable bool placed_ = false;
    mutable float walkWeight_ = 0.0f;
    mutable double walkTime_ = 0.0;
};

}  // namespace vantage
