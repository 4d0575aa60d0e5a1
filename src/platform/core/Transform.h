// Where an object is: local position, rotation and scale under a parent, and the world placement they give.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace vantage {

enum class Space { Self, World };

class Transform final : public Component {
public:
    glm::vec3 Position() const {
        Refresh();
        return worldPosition_;
    }
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const {
        Refresh();
        return worldRotation_;
    }
    void SetRotation(const glm::quat& rotation);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position) {
        localPosition_ = position;
        Moved();
    }
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation) {
        localRotation_ = glm::normalize(rotation);
        Moved();
    }
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale) {
        localScale_ = scale;
        Moved();
    }
    glm::vec3 LossyScale() const {
        Refresh();
        return worldScale_;
    }

    // Changes whenever this transform's world placement may have changed (its own values, a parent's, or
    // its parent); equal stamps mean it has not moved since. Never 0, so 0 can mean "not seen yet".
    std::uint64_t MoveStamp() const { return moveStamp_; }

    // Degrees, each in 0..360, applied z, then x, then y.
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    Transform* Parent() const { return parent_; }
    // Keeps the world placement when `worldPositionStays`, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Faults on an index past the children.
    Transform& GetChild(int index) const;
    int SiblingIndex() const;
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;

    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});
    void Rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);

    // Object to world: position, rotation and scale of each level, parents last, as TransformPoint places
    // points and as the renderer draws.
    glm::mat4 LocalToWorldMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    friend class TypeRegistry;

    // A pooled copy's transform keeps the room its children took.
    std::vector<Transform*> KeepForReuse() { return std::move(children_); }
    void Reuse(std::vector<Transform*>&& children) {
        children_ = std::move(children);
        children_.clear();
    }

    // Marks this subtree's world placement stale and stamps it moved.
    void Moved();
    // Works the world placement out again from the parent's, when it is stale.
    void Refresh() const {
        if (stale_) {
            Recompute();
        }
    }
    void Recompute() const;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // The world placement, kept until this transform or one above it changes.
    mutable glm::vec3 worldPosition_{0.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    mutable bool stale_ = true;
    std::uint64_t moveStamp_ = 1;
};

}  // namespace vantage
