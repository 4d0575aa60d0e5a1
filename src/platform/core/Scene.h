// One loaded scene: it owns its game objects and knows its roots in order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantage {

class Engine;
class GameObject;
class Transform;

class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    Engine& GetEngine() const { return *engine_; }

    // A new active object, at the end of the roots or of the parent's children.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    const std::vector<GameObject*>& Roots() const { return roots_; }
    // By a path of names from a root ("Canvas/Panel/Label"); null when there is none.
    GameObject* Find(std::string_view path) const;
    int ObjectCount() const { return static_cast<int>(objects_.size()); }

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;

    friend class ObjectPool;

    // Takes a new or renewed object in, at the end of the roots or of the parent's children.
    GameObject& Insert(std::unique_ptr<GameObject> made, Transform* parent);
    std::unique_ptr<GameObject> Release(GameObject& object);
    void Adopt(std::unique_ptr<GameObject> object);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);

    Engine* engine_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
};

}  // namespace vantage
