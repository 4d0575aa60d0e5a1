/*
 * Turns checked definitions into live objects in two phases. Making an object sets its placement,
 * tag and components at once but only queues its field writes, because a field may name an object
 * that does not stand yet. Once all objects stand, the queue is worked off in one go or in
 * batches, and the paths in the fields are looked up from the scene's roots or from the root of
 * the template copy they belong to. The queue points into the definitions, so these must outlive
 * the build.
 */
#include "platform/data/ObjectDef.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/FieldParser.h"

namespace vantage {

// Follows the names between slashes, taking the first sibling that matches and never going back to
// try a second one of the same name. An empty path gives this definition itself.
const ObjectDef* ObjectDef::FindChild(std::string_view path) const {
    const ObjectDef* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const ObjectDef* next = nullptr;
        for (const ObjectDef& child : at->children) {
            if (child.name == name) {
                next = &child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

namespace {
// Whether a kept copy still has, in order, the components of its definition.
bool FitsDefinition(const GameObject& object, const void* origin) {
    const auto& components = static_cast<const ObjectDef*>(origin)->components;
    // The object holds one component ahead of those the definition lists, so definition index i is
    // object index i + 1.
    if (object.ComponentCount() != static_cast<int>(components.size()) + 1) {
        return false;
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (&object.ComponentAt(static_cast<int>(i) + 1).Type() != components[i].type) {
            return false;
        }
    }
    return true;
}
}  // namespace

ObjectBuild::ObjectBuild(Scene& scene, TemplateCopy) : scene_(scene), copy_(true) {
    pending_.swap(SparePending());
}

ObjectBuild::~ObjectBuild() {
    if (copy_) {
        // Emptied before the swap, so that the spare list goes back with its storage but without
        // pointers to this build's components.
        pending_.clear();
        SparePending().swap(pending_);
    }
}

std::vector<ObjectBuild::Pending>& ObjectBuild::SparePending() {
    static std::vector<Pending> spare;
    return spare;
}

GameObject& ObjectBuild::Add(const ObjectDef& def, Transform* parent) {
    GameObject& object = Create(def, parent);
    for (const ObjectDef& child : def.children) {
        Add(child, &object.GetTransform());
    }
    object.SetActive(def.active);
    return object;
}

GameObject& ObjectBuild::AddAlone(const ObjectDef& def, Transform* parent) {
    GameObject& object = Create(def, parent);
    object.SetActive(def.active);
    return object;
}

GameObject& ObjectBuild::Create(const ObjectDef& def, Transform* parent) {
    ObjectPool& pool = scene_.GetEngine().Pool();
    GameObject* kept = copy_ ? pool.Reuse(&def, scene_, def.name, parent, &FitsDefinition) : nullptr;
    GameObject& object = kept != nullptr ? *kept : scene_.CreateObject(def.name, parent);
    if (copy_) {
        ObjectPool::Mark(object, &def);
    }
    object.SetTag(def.tag);
    object.SetLayer(def.layer);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(def.position);
    transform.SetLocalRotation(def.rotation);
    transform.SetLocalScale(def.scale);
    // The same order for a new object and a kept one lets index i name the same component in both.
    for (std::size_t i = 0; i < def.components.size(); ++i) {
        const ComponentDef& c = def.components[i];
        Component& component =
            kept != nullptr ? object.ComponentAt(static_cast<int>(i) + 1) : object.AddComponent(*c.type);
        component.SetEnabled(c.enabled);
        pending_.push_back({&component, &c});
    }
    return object;
}

namespace {
// Looks up the objects that checked paths name: from the scene's roots, or from a template copy's root.
class BuildReader : public FieldReader {
public:
    BuildReader(Scene& scene, GameObject* scopeRoot) : scene_(scene), scopeRoot_(scopeRoot) {}

    GameObject& ObjectAt(std::string_view path) const override {
        GameObject* found = nullptr;
        if (scopeRoot_ != nullptr) {
            // The first name in a template path is the template root's own. It is dropped, not
            // compared, because a copy may have been given another name.
            const std::size_t slash = path.find('/');
            found =
                slash == std::string_view::npos ? scopeRoot_ : scopeRoot_->FindChild(path.substr(slash + 1));
        } else {
            found = scene_.Find(path);
        }
        if (found == nullptr) {
            throw SceneFault("no object " + std::string(path));
        }
        return *found;
    }

private:
    Scene& scene_;
    GameObject* scopeRoot_;
};
}  // namespace

void ObjectBuild::WriteFields() {
    for (; written_ < pending_.size(); ++written_) {
        Write(pending_[written_]);
    }
    pending_.clear();
    written_ = 0;
}

bool ObjectBuild::WriteSomeFields(std::size_t count) {
    // With 150 pending and a count of 64, the calls stop at 64, 128 and 150; the last one returns
    // false.
    for (const std::size_t end = std::min(pending_.size(), written_ + count); written_ < end; ++written_) {
        Write(pending_[written_]);
    }
    if (written_ < pending_.size()) {
        return true;
    }
    pending_.clear();
    written_ = 0;
    return false;
}

void ObjectBuild::Write(const Pending& p) {
    for (const ComponentDef::Write& w : p.def->writes) {
        GameObject* scopeRoot = nullptr;
        if (w.scopeUp >= 0) {
            // A component two levels below its template's root has scopeUp 2, so two steps to the
            // parent reach the root of this very copy.
            Transform* t = &p.component->GetTransform();
            for (int up = 0; up < w.scopeUp; ++up) {
                t = t->Parent();
            }
            scopeRoot = &t->GetGameObject();
        }
        w.write(p.component, BuildReader(scene_, scopeRoot));
    }
}

}  // namespace vantage
