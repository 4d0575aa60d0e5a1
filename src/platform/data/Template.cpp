/*
 * Copies a template's object tree into a scene with activation suspended, so the whole tree is
 * built and its fields are written before activation resumes on the root.
 */
#include "platform/data/Template.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace vantage {

GameObject& Instantiate(const Asset<Template>& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    GameObject& copy = Instantiate(original, parent);
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    return copy;
}

GameObject& Instantiate(const Asset<Template>& original, Transform* parent) {
    const Template& source = *original;
    Engine& engine = Engine::Current();
    // The parent decides the scene, whichever one is active.
    Scene& scene = parent != nullptr ? parent->GetGameObject().GetScene() : engine.Scenes().ActiveScene();
    engine.SuspendActivation();
    ObjectBuild build(scene, ObjectBuild::TemplateCopy{});
    GameObject* root = nullptr;
    try {
        root = &build.Add(source.root, parent);
        build.WriteFields();
    } catch (...) {
        // A failed build must end the suspension too, here with no root to wake.
        engine.ResumeActivation({});
        throw;
    }
    engine.ResumeActivation(*root);
    return *root;
}

}  // namespace vantage
