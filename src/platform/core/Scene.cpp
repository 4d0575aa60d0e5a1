/*
 * Keeps a scene's objects in two lists: objects_ owns them in no fixed order, while roots_ holds
 * plain pointers to those without a parent, in order. Objects enter through Insert or Adopt and
 * leave through Release, which hands ownership to the caller. An object's stored slot must match
 * its place in objects_, since Release goes straight to it.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace vantage {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // Objects are normally destroyed with their hooks before the scene goes; whatever is left leaves quietly.
    for (auto& object : objects_) {
        // This runs before objects_ is freed, so the components still exist while the engine drops
        // them.
        for (int i = 0; i < object->ComponentCount(); ++i) {
            engine_->RemoveComponent(object->ComponentAt(i));
        }
    }
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    // The parent's scene wins over this one, so that one scene owns both parent and child.
    Scene& home = parent != nullptr ? parent->GetGameObject().GetScene() : *this;
    return home.Insert(std::unique_ptr<GameObject>(new GameObject(home, std::move(name))), parent);
}

GameObject& Scene::Insert(std::unique_ptr<GameObject> made, Transform* parent) {
    GameObject& object = *made;
    object.sceneSlot_ = objects_.size();
    objects_.push_back(std::move(made));
    if (parent != nullptr) {
        object.transform_->parent_ = parent;
        parent->children_.push_back(object.transform_);
        object.activeInHierarchy_ = parent->GetGameObject().ActiveInHierarchy();
    } else {
        roots_.push_back(&object);
        object.activeInHierarchy_ = true;
    }
    return object;
}

GameObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->Name() == rootName) {
            if (slash == std::string_view::npos) {
                return root;
            }
            // For "Canvas/Panel/Label" the root is "Canvas" and FindChild gets "Panel/Label"; when
            // that fails, later roots of the same name are still tried.
            if (GameObject* found = root->FindChild(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    // Each object knows its slot, so that releasing many objects costs no search per object.
    const std::size_t slot = object.sceneSlot_;
    std::unique_ptr<GameObject> released = std::move(objects_[slot]);
    // The last object fills the gap: releasing slot 1 of 4 moves the object in slot 3 to slot 1.
    if (slot + 1 != objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->sceneSlot_ = slot;
    }
    objects_.pop_back();
    if (object.GetTransform().Parent() == nullptr) {
        RemoveRoot(object);
    }
    return released;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    if (object->GetTransform().Parent() == nullptr) {
        roots_.push_back(object.get());
    }
    object->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
}

void Scene::AddRoot(GameObject& object) {
    roots_.push_back(&object);
}

void Scene::RemoveRoot(GameObject& object) {
    // From the back: a scene is taken down from its last root, and recent objects go first.
    const auto it = std::find(roots_.rbegin(), roots_.rend(), &object);
    if (it != roots_.rend()) {
        // The base of a reverse iterator lies one past its element, hence the step; erase keeps
        // the other roots in order.
        roots_.erase(std::next(it).base());
    }
}

}  // namespace vantage
