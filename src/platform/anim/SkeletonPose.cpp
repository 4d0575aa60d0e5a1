/*
 * Turns a model's clips into the joint matrices that skin its mesh. Sample lays a clip's channels
 * over the rest pose, Blend can mix one pose into another, and Matrices multiplies the result out
 * from the skeleton's root. A pose is a vector that shares its indices with model.joints. Nothing
 * is kept between calls: the caller owns the vectors, and Rest and Matrices set their size.
 */
#include "platform/anim/SkeletonPose.h"

#include <algorithm>
#include <cmath>

namespace vantage {

namespace {
// Equals translation * rotation * scale without the full products: scaling the rotation's columns
// applies the scale first, and the last column holds the offset.
glm::mat4 Compose(const JointPose& joint) {
    glm::mat4 m = glm::mat4_cast(joint.rotation);
    m[0] *= joint.scale.x;
    m[1] *= joint.scale.y;
    m[2] *= joint.scale.z;
    m[3] = glm::vec4(joint.translation, 1.0f);
    return m;
}

// Channel values are ordered x, y, z, w, while the constructor takes w first.
glm::quat AsQuat(const glm::vec4& v) {
    return {v.w, v.x, v.y, v.z};
}

// Normalised linear blend by the shorter way: for keys a frame or so apart it is as good as slerp.
glm::quat Nlerp(const glm::quat& a, glm::quat b, float t) {
    // q and -q are the same rotation, so flipping one end on a negative dot product picks the
    // shorter arc.
    if (glm::dot(a, b) < 0.0f) {
        b = -b;
    }
    return glm::normalize(a * (1.0f - t) + b * t);
}

// Needs at least one key, with times in ascending order.
glm::vec4 SampleChannel(const Model::Channel& channel, float time) {
    const std::vector<float>& times = channel.times;
    if (time <= times.front()) {
        return channel.values.front();
    }
    if (time >= times.back()) {
        return channel.values.back();
    }
    // The returns above guarantee a key on either side. With keys at 0, 1 and 2 and a time of 1,
    // `after` is 2 and `before` is 1.
    const auto after =
        static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const std::size_t before = after - 1;
    if (channel.step) {
        return channel.values[before];
    }
    const float span = times[after] - times[before];
    const float t = span > 0.0f ? (time - times[before]) / span : 0.0f;
    if (channel.path == Model::Path::Rotation) {
        const glm::quat q = Nlerp(AsQuat(channel.values[before]), AsQuat(channel.values[after]), t);
        return {q.x, q.y, q.z, q.w};
    }
    return channel.values[before] + (channel.values[after] - channel.values[before]) * t;
}
}  // namespace

void SkeletonPose::Rest(const Model& model, std::vector<JointPose>& pose) {
    pose.resize(model.joints.size());
    for (std::size_t j = 0; j < model.joints.size(); ++j) {
        pose[j] = {model.joints[j].translation, model.joints[j].rotation, model.joints[j].scale};
    }
}

void SkeletonPose::Sample(const Model& model, const Model::Clip& clip, float time, bool loop,
                          std::vector<JointPose>& pose) {
    Rest(model, pose);
    float at = std::isfinite(time) ? time : 0.0f;
    if (clip.duration > 0.0f) {
        // floor brings negative times into range too: in a 2 s clip, 5 wraps to 1 and -0.5 to 1.5.
        at = loop ? at - std::floor(at / clip.duration) * clip.duration : std::clamp(at, 0.0f, clip.duration);
    } else {
        at = 0.0f;
    }
    for (const Model::Channel& channel : clip.channels) {
        JointPose& joint = pose[static_cast<std::size_t>(channel.joint)];
        const glm::vec4 value = SampleChannel(channel, at);
        switch (channel.path) {
            case Model::Path::Translation:
                joint.translation = glm::vec3(value);
                break;
            case Model::Path::Rotation:
                joint.rotation = AsQuat(value);
                break;
            case Model::Path::Scale:
                joint.scale = glm::vec3(value);
                break;
        }
    }
}

void SkeletonPose::Blend(std::vector<JointPose>& into, const std::vector<JointPose>& toward, float weight) {
    const float w = std::clamp(weight, 0.0f, 1.0f);
    for (std::size_t j = 0; j < into.size() && j < toward.size(); ++j) {
        into[j].translation += (toward[j].translation - into[j].translation) * w;
        into[j].rotation = Nlerp(into[j].rotation, toward[j].rotation, w);
        into[j].scale += (toward[j].scale - into[j].scale) * w;
    }
}

void SkeletonPose::Matrices(const Model& model, const std::vector<JointPose>& pose,
                            std::vector<glm::mat4>& joints, std::vector<glm::mat4>& skin) {
    joints.resize(model.joints.size());
    skin.resize(model.joints.size());
    for (std::size_t j = 0; j < model.joints.size(); ++j) {
        const int parent = model.joints[j].parent;
        // Relies on parents standing before their children in model.joints, so the parent's matrix
        // is already final. The reference holds because joints got its size before the loop.
        const glm::mat4& above = parent < 0 ? model.skeletonRoot : joints[static_cast<std::size_t>(parent)];
        joints[j] = above * Compose(pose[j]);
        skin[j] = joints[j] * model.joints[j].inverseBind;
    }
}

}  // namespace vantage
