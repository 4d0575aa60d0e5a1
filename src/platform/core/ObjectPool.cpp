#include "platform/core/ObjectPool.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace vantage {

namespace {
constexpr std::size_t kKeptRoom = 32;
}  // namespace

ObjectPool::ObjectPool() = default;
ObjectPool::~ObjectPool() = default;

void ObjectPool::Mark(GameObject& object, const void* origin) {
    object.origin_ = origin;
}

GameObject* ObjectPool::Reuse(const void* origin, Scene& scene, const std::string& name, Transform* parent,
                              Fits fits) {
    const auto found = kept_.find(origin);
    if (found == kept_.end()) {
        ++misses_;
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
    ++misses_;
    return nullptr;
}

void ObjectPool::Keep(std::unique_ptr<GameObject>& object) {
    if (object->origin_ == nullptr) {
        return;
    }
    const void* origin = object->origin_;
    object->Retire();
    std::vector<std::unique_ptr<GameObject>>& copies = kept_[origin];
    // Room for a burst at once, so that keeping seldom reaches the heap.
    copies.reserve(kKeptRoom);
    copies.push_back(std::move(object));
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
