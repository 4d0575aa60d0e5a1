#include "platform/core/ObjectPool.h"

#include <algorithm>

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
    Copies& entry = kept_[origin];
    std::vector<std::unique_ptr<GameObject>>& copies = entry.kept;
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
    ++misses_;
    // The caller makes a fresh copy: room for it among the kept ones, which can never be more than were made,
    // so that destroying copies never reaches the heap. The room doubles, as a vector's would.
    ++entry.made;
    if (copies.capacity() < entry.made) {
        copies.reserve(std::max(entry.made, 2 * copies.capacity()));
    }
    return nullptr;
}

void ObjectPool::Keep(std::unique_ptr<GameObject>& object) {
    if (object->origin_ == nullptr) {
        return;
    }
    const void* origin = object->origin_;
    object->Retire();
    kept_[origin].kept.push_back(std::move(object));
}

void ObjectPool::Clear() {
    kept_.clear();
}

int ObjectPool::KeptCount() const {
    std::size_t count = 0;
    for (const auto& [origin, copies] : kept_) {
        count += copies.kept.size();
    }
    return static_cast<int>(count);
}

}  // namespace vantage
