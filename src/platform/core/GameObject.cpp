/*
 * Keeps a scene object's components and their hooks in line with its active state, and handles
 * naming, lookup, pooling and moves between scenes. SetActive leads to RefreshActivation, which
 * works out the state from the object's own flag and its parent's, syncs this object's components
 * and then goes down to the children. Hooks run in the middle of these walks and may change the
 * same object, so loops go by index and flags are read again after a hook. The transform sits at
 * index 0 of the component list, and loops that concern hooks start at 1.
 */
#include "platform/core/GameObject.h"

#include <cassert>

#include "platform/core/Engine.h"
#include "platform/core/FaultGuard.h"
#include "platform/core/HookRunner.h"
#include "platform/core/Scene.h"

namespace vantage {

// The transform is built by hand, with its owner and type filled in, so that it comes first in the
// list. The object starts inactive in the hierarchy; a later refresh brings it to life.
GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->owner_ = this;
    transform->type_ = &TypeRegistry::Of<Transform>();
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

// An id kept from before no longer matches once the ids are reissued. Clearing the children only
// drops the links; it destroys no child.
void GameObject::Retire() {
    Reissue();
    for (const auto& c : components_) {
        c->Reissue();
    }
    transform_->parent_ = nullptr;
    transform_->children_.clear();
}

void GameObject::Renew(Scene& scene, const std::string& name) {
    scene_ = &scene;
    name_ = name;
    tag_ = "Untagged";
    layer_ = 0;
    activeSelf_ = true;
    // Starting from inactive makes the next refresh with an active parent count as a change, so
    // Awake and OnEnable run again.
    activeInHierarchy_ = false;
    destroying_ = false;
    for (const auto& c : components_) {
        // The type is taken before the component is remade in place; owner and type are then set
        // again before the engine is told of it.
        const ComponentType& type = c->Type();
        type.Renew(*c);
        c->owner_ = this;
        c->type_ = &type;
        scene.GetEngine().AddComponent(*c);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    const Transform* parent = transform_->Parent();
    // A root counts as having an active parent. Under an inactive parent, switching the flag on
    // changes nothing in the hierarchy, and no hook runs until the parent turns active.
    RefreshActivation(parent == nullptr || parent->GetGameObject().ActiveInHierarchy());
}

void GameObject::RefreshActivation(bool parentActive) {
    const bool active = activeSelf_ && parentActive;
    // An unchanged state here means the children's input is unchanged too, so the whole subtree is
    // skipped.
    if (active == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = active;
    if (!active) {
        // Deactivation ends the step routines of this object's components.
        Scheduler& scheduler = scene_->GetEngine().GetScheduler();
        for (std::size_t i = 1; i < components_.size(); ++i) {
            scheduler.StopAllOf(*components_[i]);
        }
    }
    SyncComponents();
    // A hook may have changed this object's state again; children follow what it is now.
    for (int i = 0; i < transform_->ChildCount(); ++i) {
        transform_->GetChild(i).GetGameObject().RefreshActivation(activeInHierarchy_);
    }
}

// Gives each component the hooks it still lacks for the present state. Components already in the
// right state get none, so repeated or nested calls don't repeat hooks.
void GameObject::SyncComponents() {
    if (scene_->GetEngine().ActivationSuspended()) {
        return;
    }
    // Indexed: a hook may add components to this object.
    for (std::size_t i = 1; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (activeInHierarchy_ && !destroying_) {
            if (!HookRunner::IsAwake(c)) {
                HookRunner::Awake(c);
            }
            // The active flag is read again because Awake may have switched this object off.
            if (c.Enabled() && !c.IsActiveAndEnabled() && activeInHierarchy_) {
                HookRunner::OnEnable(c);
            } else if (!c.Enabled() && c.IsActiveAndEnabled()) {
                HookRunner::OnDisable(c);
            }
        } else if (c.IsActiveAndEnabled()) {
            HookRunner::OnDisable(c);
        }
    }
}

// Owner, type and list entry are in place before the engine or a hook sees the component. On an
// active object Awake and OnEnable finish before this returns; otherwise they wait for a later
// sync.
Component& GameObject::AddComponent(const ComponentType& type) {
    std::unique_ptr<Component> made = type.Create();
    assert(made && "abstract component types cannot be added");
    made->owner_ = this;
    made->type_ = &type;
    Component& component = *made;
    components_.push_back(std::move(made));
    scene_->GetEngine().AddComponent(component);
    if (activeInHierarchy_ && !destroying_ && !scene_->GetEngine().ActivationSuspended()) {
        HookRunner::Awake(component);
        if (component.Enabled() && activeInHierarchy_) {
            HookRunner::OnEnable(component);
        }
    }
    return component;
}

// Matches the exact type only, while the GetComponent template also finds derived types.
Component* GameObject::FindComponent(const ComponentType& type) const {
    for (const auto& c : components_) {
        if (&c->Type() == &type) {
            return c.get();
        }
    }
    return nullptr;
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const Transform* t = transform_->Parent(); t != nullptr; t = t->Parent()) {
        path = t->GetGameObject().Name() + "/" + path;
    }
    return path;
}

// For "Panel/Label" the first pass takes "Panel" and leaves "Label", and the second finds no slash
// and takes the rest. The first child of a name wins, with no going back to a later namesake. An
// empty path gives this object.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const Transform* child : at->transform_->children_) {
            if (child->GetGameObject().Name() == name) {
                next = &child->GetGameObject();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

void GameObject::SendOperation(std::string_view operation, const OpArg& arg) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->Type().FindOperation(operation) != nullptr) {
            // Each call has its own guard, so a fault in one component doesn't keep the operation
            // from the others.
            FaultGuard::Run(c, operation, [&] { c->CallOperation(operation, arg); });
        }
    }
}

// Ownership passes from the old scene to the new one through `self`, and the back pointer is
// changed between release and adoption. Children follow one by one, since scenes hold every object
// separately.
void GameObject::MoveToScene(Scene& scene) {
    if (scene_ == &scene) {
        return;
    }
    std::unique_ptr<GameObject> self = scene_->Release(*this);
    scene_ = &scene;
    scene.Adopt(std::move(self));
    for (Transform* child : transform_->children_) {
        child->GetGameObject().MoveToScene(scene);
    }
}

}  // namespace vantage
