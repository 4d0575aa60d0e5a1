#include "platform/core/ObjectPool.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace vantage {

ObjectPool::ObjectPool() = default;
ObjectPool::~ObjectPool() = default;

void ObjectPool::Mark(GameObject& object, const void* origin) {
    object.origin_ = origin;
}

GameObject* ObjectPool::Reuse(const void* origin, Scene& scene, const std::string& name, Transform* parent,
                              Fits fits) {
    const auto found = kept_.find(origin);
    if (found == kept_.end()) {
        return nullptr;
    }
    std::vector<std::unique_ptr<GameObject>>& copies = found->second;
    while (!copies.empty()) {
        std::unique_ptr<GameObject> object = std::move(copies.back());
        copies.pop_back();
        if (!fits(*object, origin)) {
            continue;
        }
        Scene& home = parent != nullptr ? parent->GetGameObject().GetScene() : scene;
        object->Renew(home, name);
        return &home.Insert(std::move(object), parent);
    }
    return nullptr;
}

void ObjectPool::Keep(std::unique_ptr<GameObject>& object) {
    if (object->origin_ == nullptr) {
        return;
    }
    const void* origin = object->origin_;
    object->Retire();
    kept_[origin].push_back(std::move(object));
}

void ObjectPool::Clear() {
    kept_.clear();
}

int ObjectPool::KeptCount() const {
    std::size_t count = 0;
    for (const auto& [origin, copies] : kept_) {
        count += copies.size();
    }
    return static_cast<int>(count);
}

}  // namespace vantage
