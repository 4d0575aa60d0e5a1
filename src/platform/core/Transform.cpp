/*
 * Holds a position, rotation and scale relative to the parent and derives the world values from
 * them. Setters write the local values, converting world input through the parent, then call
 * Moved, which marks the transform and its whole subtree stale; Recompute refills the cached world
 * values and clears the mark. SetParent also keeps the child lists, the scene's roots and the
 * activation in step with the new link.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

namespace vantage {

VANTAGE_COMPONENT(Transform);

namespace {
// Shared by every transform, so that a stamp is never reused.
std::uint64_t moveClock = 1;
}  // namespace

// One stamp serves the whole subtree, as the world values of every descendant depend on this
// transform. Children already stale are visited too, so that their stamps advance.
void Transform::Moved() {
    const std::uint64_t stamp = ++moveClock;
    // Iterative: hierarchies can be deep, and this runs on every change.
    thread_local std::vector<Transform*> pending;
    // The vector keeps its capacity between calls; the loop ends at the size found on entry.
    const std::size_t base = pending.size();
    pending.push_back(this);
    while (pending.size() > base) {
        Transform* t = pending.back();
        pending.pop_back();
        t->stale_ = true;
        t->moveStamp_ = stamp;
        pending.insert(pending.end(), t->children_.begin(), t->children_.end());
    }
}

void Transform::Recompute() const {
    // The same arithmetic as walking up the parents each time, so cached and fresh values are equal bits.
    if (parent_ == nullptr) {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    } else {
        worldPosition_ = parent_->TransformPoint(localPosition_);
        worldRotation_ = glm::normalize(parent_->Rotation() * localRotation_);
        // Scales multiply per axis: a parent's (2, 2, 2) and a local (1, 3, 1) give (2, 6, 2),
        // whatever the rotations.
        worldScale_ = parent_->LossyScale() * localScale_;
    }
    stale_ = false;
}

void Transform::SetPosition(const glm::vec3& position) {
    localPosition_ = parent_ == nullptr ? position : parent_->InverseTransformPoint(position);
    Moved();
}

void Transform::SetRotation(const glm::quat& rotation) {
    // Solves parent * local = rotation for local, hence the inverse on the left.
    localRotation_ =
        glm::normalize(parent_ == nullptr ? rotation : glm::inverse(parent_->Rotation()) * rotation);
    Moved();
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    // As SetPosition then SetRotation, which read only the parent, with one pass over the children.
    if (parent_ == nullptr) {
        localPosition_ = position;
        localRotation_ = glm::normalize(rotation);
    } else {
        localPosition_ = parent_->InverseTransformPoint(position);
        localRotation_ = glm::normalize(glm::inverse(parent_->Rotation()) * rotation);
    }
    Moved();
}

glm::vec3 Transform::EulerAngles() const {
    return Mathf::EulerAngles(Rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(Mathf::Euler(degrees));
}
glm::vec3 Transform::LocalEulerAngles() const {
    return Mathf::EulerAngles(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = Mathf::Euler(degrees);
    Moved();
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}

// With worldPositionStays the local values are recomputed so that the object stays put; without it
// they are kept, and the object moves to the same offsets under its new parent.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // A transform cannot become its own descendant.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
        throw SceneFault("cannot parent " + GetGameObject().Name() + " under its own child");
    }
    // Read before the link changes: afterwards these would be worked out from the new parent.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();

    GameObject& self = GetGameObject();
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
    } else {
        self.GetScene().RemoveRoot(self);
    }
    parent_ = parent;
    // The world values cached in this subtree came from the old parent.
    Moved();
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
        self.MoveToScene(parent_->GetGameObject().GetScene());
    } else {
        self.GetScene().AddRoot(self);
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = parent_ == nullptr ? glm::vec3(1.0f) : parent_->LossyScale();
        // Per axis, a world scale of 2 under a parent scaled by 4 needs a local scale of 0.5.
        localScale_ = worldScale / parentScale;
        Moved();
    }
    self.RefreshActivation(parent_ == nullptr || parent_->GetGameObject().ActiveInHierarchy());
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw SceneFault("child " + std::to_string(index) + " of " + GetGameObject().Name() + ", which has " +
                         std::to_string(ChildCount()));
    }
    return *children_[static_cast<std::size_t>(index)];
}

// A linear search; a root's index is its place among the roots of its scene.
int Transform::SiblingIndex() const {
    if (parent_ == nullptr) {
        const auto& roots = GetGameObject().GetScene().Roots();
        return static_cast<int>(std::find(roots.begin(), roots.end(), &GetGameObject()) - roots.begin());
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}

// The walk starts at this transform itself, so a transform counts as its own child.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 direction = target - Position();
    // The squared length is compared, so a target nearer than about 1e-6 gives no direction and
    // the rotation stays as it is.
    if (glm::dot(direction, direction) < 1e-12f) {
        return;
    }
    SetRotation(Mathf::LookRotation(direction, worldUp));
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space space) {
    const glm::quat turn = Mathf::AngleAxis(degrees, axis);
    if (space == Space::Self) {
        // A turn multiplied on the right is about the transform's own axes; on the left of the
        // world rotation, as below, it is about the world's.
        localRotation_ = glm::normalize(localRotation_ * turn);
        Moved();
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat turn = Mathf::Euler(eulerDegrees);
    if (space == Space::Self) {
        localRotation_ = glm::normalize(localRotation_ * turn);
        Moved();
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat turn = Mathf::AngleAxis(degrees, axis);
    // Turns the offset from the point: half a turn about y around (1, 0, 0) takes (3, 0, 0) to
    // (-1, 0, 0). The rotation then gets the same turn, so the same side keeps facing the point.
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    glm::mat4 local = glm::mat4_cast(LocalRotation());
    // Scaling the rotation's columns applies scale first, then rotation; the fourth column adds
    // the translation.
    local[0] *= LocalScale().x;
    local[1] *= LocalScale().y;
    local[2] *= LocalScale().z;
    local[3] = glm::vec4(LocalPosition(), 1.0f);
    return Parent() == nullptr ? local : Parent()->LocalToWorldMatrix() * local;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    // Scale, then rotation, then translation, repeated up to the root: with position (1, 0, 0),
    // scale 2 and no rotation, (2, 0, 0) becomes (5, 0, 0).
    const glm::vec3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
    return parent_ == nullptr ? inParent : parent_->TransformPoint(inParent);
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    // Undoes TransformPoint from the root down, so the ancestors' steps are removed before this
    // transform's own.
    const glm::vec3 inParent = parent_ == nullptr ? world : parent_->InverseTransformPoint(world);
    const glm::vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    // An axis scaled to zero has no inverse; its coordinate becomes 0 instead of infinity or NaN.
    return {localScale_.x != 0.0f ? unrotated.x / localScale_.x : 0.0f,
            localScale_.y != 0.0f ? unrotated.y / localScale_.y : 0.0f,
            localScale_.z != 0.0f ? unrotated.z / localScale_.z : 0.0f};
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    // Only the rotation applies, so scale and position leave a direction's length alone.
    return Rotation() * local;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(Rotation()) * world;
}

}  // namespace vantage
