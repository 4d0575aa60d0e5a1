// Template copies kept after their destruction, so that the next copy of the same definition reuses the
// object, its components and their buffers instead of allocating them again. Invisible to game code: a kept
// object has new ids at once (references to it go stale), sits in no scene, and comes back renewed, every
// component made afresh in place, with Awake and OnEnable still to run as for a new copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vantage {

class GameObject;
class Scene;
class Transform;

class ObjectPool {
public:
    // Whether a kept object still has the components of the definition it is asked for.
    using Fits = bool (*)(const GameObject& object, const void* origin);

    ObjectPool();
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Marks an object as a copy of `origin` (an object definition), to be kept when it is destroyed.
    static void Mark(GameObject& object, const void* origin);

    // A kept copy of `origin`, renewed: named `name`, at the end of the roots of `scene` or of the children
    // of `parent`, its components enlisted for the frame and not yet awake. Null when none is kept; a kept
    // one that `fits` refuses (game code added or removed components) is freed.
    GameObject* Reuse(const void* origin, Scene& scene, const std::string& name, Transform* parent,
                      Fits fits);

    // For the engine, once a destroyed object is out of its scene: keeps it if it is a marked copy (its links
    // to parent and children cut, new ids), else leaves it to be freed.
    void Keep(std::unique_ptr<GameObject>& object);

    // Frees everything kept; with the scenes that the copies came from.
    void Clear();
    int KeptCount() const;
    // Copies asked for when none was kept, each then made fresh: how often the pool has grown.
    std::uint64_t MissCount() const { return misses_; }

private:
    struct Copies {
        std::vector<std::unique_ptr<GameObject>> kept;
        // Copies of the origin made fresh since the pool was last cleared.
        std::size_t made = 0;
    };
    std::unordered_map<const void*, Copies> kept_;
    std::uint64_t misses_ = 0;
};

}  // namespace vantage
