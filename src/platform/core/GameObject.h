// A scene object: name, tag, layer, active flag, a transform and the components attached to it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace vantage {

class Scene;

class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // From the start of its destruction hooks on.
    bool IsBeingDestroyed() const { return destroying_; }
    // Runs Awake and OnEnable, or OnDisable, of the components concerned before it returns.
    void SetActive(bool active);

    Transform& GetTransform() const { return *transform_; }
    Scene& GetScene() const { return *scene_; }
    // Names from the scene root down, joined by '/'.
    std::string Path() const;
    // A descendant by a relative path of child names ("Panel/Label"); null when there is none.
    GameObject* FindChild(std::string_view path) const;

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeRegistry::Of<T>()));
    }
    Component& AddComponent(const ComponentType& type);

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& c : components_) {
            if (auto* found = dynamic_cast<T*>(c.get())) {
                return Ref<T>(found);
            }
        }
        return {};
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    Component* FindComponent(const ComponentType& type) const;
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component& ComponentAt(int index) const { return *components_.at(static_cast<std::size_t>(index)); }

    // Calls the named operation on every component of this object that has one of that name.
    void SendOperation(std::string_view operation, const OpArg& arg = {});

private:
    friend class Scene;
    friend class Transform;
    friend class Engine;
    friend class Component;
    friend class SceneManager;
    friend class ObjectPool;

    GameObject(Scene& scene, std::string name);
    // A kept template copy (ObjectPool): new ids for the object and its components, no parent, no children.
    void Retire();
    // Back from the pool as a fresh object of `scene`, not yet in it: every component made afresh in place.
    void Renew(Scene& scene, const std::string& name);
    // Brings OnEnable/OnDisable, Awake and routine stops in line with the active state of this subtree.
    void RefreshActivation(bool parentActive);
    void SyncComponents();
    void MoveToScene(Scene& scene);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    std::size_t sceneSlot_ = 0;     // where the scene keeps it
    const void* origin_ = nullptr;  // the definition of a pooled template copy
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
};

template <class T>
Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return {};
    }
    if (Ref<T> own = GetComponent<T>()) {
        return own;
    }
    for (int i = 0; i < transform_->ChildCount(); ++i) {
        if (Ref<T> found =
                transform_->GetChild(i).GetGameObject().GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return {};
}

template <class T>
Ref<T> GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t != nullptr; t = t->Parent()) {
        if (Ref<T> found = t->GetGameObject().GetComponent<T>()) {
            return found;
        }
    }
    return {};
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    for (const auto& c : components_) {
        if (auto* found = dynamic_cast<T*>(c.get())) {
            out.push_back(found);
        }
    }
    for (int i = 0; i < transform_->ChildCount(); ++i) {
        transform_->GetChild(i).GetGameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
}

template <class T>
Ref<T> Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace vantage
