/*
 * Poses the model's skeleton at most once a frame and caches the matrices. LateUpdate and the
 * matrix getters all go through Pose, so whichever comes first in a frame does the work. Pose
 * samples the Animator's playing state, blends it with a fading one, lays the walk clip over the
 * result while the object walks, and turns the pose into matrices.
 */
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/data/TypeBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace vantage {

VANTAGE_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Describe(ComponentType& type) {
    TypeBuilder<SkinnedMeshRenderer>(type).Fields<Renderer>().Fields();
}

void SkinnedMeshRenderer::LateUpdate() {
    Pose();
}

const std::vector<glm::mat4>& SkinnedMeshRenderer::JointMatrices() const {
    Pose();
    return joints_;
}

const std::vector<glm::mat4>& SkinnedMeshRenderer::SkinMatrices() const {
    Pose();
    return skin_;
}

const std::vector<glm::mat4>& SkinnedMeshRenderer::RestJointMatrices() const {
    Pose();
    return rest_;
}

void SkinnedMeshRenderer::SampleState(const Model& model, const AnimatorController::State& state, double time,
                                      std::vector<JointPose>& pose) const {
    const int clip = model.FindClip(state.clip.name);
    if (clip < 0) {
        SkeletonPose::Rest(model, pose);
        return;
    }
    // The model's clip is stretched to the state's length, so events fire where the keys put them.
    const Model::Clip& keys = model.clips[static_cast<std::size_t>(clip)];
    // With a state of 2 seconds and keys of 1 second, time 0.5 is a fraction of 0.25 and samples
    // the keys at 0.25 seconds.
    const double fraction = time / state.clip.length;
    SkeletonPose::Sample(model, keys, static_cast<float>(fraction * keys.duration), state.clip.loop, pose);
}

// Moves the fade, the walk time and the last position on with each call, though const, so it must
// run only once per posed frame.
float SkinnedMeshRenderer::WalkWeight(const Animator& animator, float frameTime) const {
    const glm::vec3 position = GetTransform().Position();
    // Height is left out, so rising or falling alone does not count as walking.
    const glm::vec2 moved(position.x - lastPosition_.x, position.z - lastPosition_.z);
    const bool walking = placed_ && frameTime > 0.0f && !WalkInState.empty() &&
                         animator.IsInState(WalkInState) && glm::length(moved) > kWalkingPace * frameTime;
    lastPosition_ = position;
    placed_ = true;
    const float step = frameTime / kWalkFadeTime;
    walkWeight_ = std::clamp(walkWeight_ + (walking ? step : -step), 0.0f, 1.0f);
    // Walk time stands still while the weight fades out, so the stride freezes there and later
    // resumes from the same point.
    if (walking) {
        walkTime_ += frameTime;
    }
    return walkWeight_;
}

void SkinnedMeshRenderer::Pose() const {
    const Model* model = model_.Get();
    Engine& engine = GetEngine();
    const std::uint64_t frame = engine.GetClock().FrameCount();
    if (model == nullptr) {
        joints_.clear();
        skin_.clear();
        rest_.clear();
        return;
    }
    // The model is compared too, so one swapped in during a frame is posed at once.
    if (frame == posedFrame_ && model == posedModel_) {
        return;
    }
    if (model != posedModel_) {
        SkeletonPose::Rest(*model, pose_);
        SkeletonPose::Matrices(*model, pose_, rest_, restSkin_);
        walkWeight_ = 0.0f;
        // Forgets the last position, so the new model's first frame cannot count as a step.
        placed_ = false;
    }
    posedFrame_ = frame;
    posedModel_ = model;

    const Ref<Animator> found = GetGameObject().GetComponentInParent<Animator>();
    const Animator* animator = found.Get();
    const AnimatorController::State* state = animator == nullptr ? nullptr : animator->PlayingState();
    if (state == nullptr) {
        SkeletonPose::Rest(*model, pose_);
    } else {
        SampleState(*model, *state, animator->StateTime(), pose_);
        if (const AnimatorController::State* fading = animator->FadingState()) {
            SampleState(*model, *fading, animator->FadingStateTime(), other_);
            // Blend leaves its result in its first argument. The fading pose goes first so that
            // progress leads from it to the playing one; the swap then brings the result into
            // pose_ without copying.
            SkeletonPose::Blend(other_, pose_, animator->TransitionProgress());
            pose_.swap(other_);
        }
        const float walk = WalkWeight(*animator, std::max(0.0f, engine.GetClock().DeltaTime()));
        const int walkClip = model->FindClip(WalkClip);
        if (walk > 0.0f && walkClip >= 0) {
            // Sampled as a loop, since walkTime_ keeps growing. other_ is free again here: the
            // cross-fade's result is already in pose_.
            SkeletonPose::Sample(*model, model->clips[static_cast<std::size_t>(walkClip)],
                                 static_cast<float>(walkTime_), true, other_);
            SkeletonPose::Blend(pose_, other_, walk);
        }
    }
    SkeletonPose::Matrices(*model, pose_, joints_, skin_);
}

}  // namespace vantage
