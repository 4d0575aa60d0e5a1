/*
 * Turns a short text request into a JSON string about the running game. AnswerPageQuery picks
 * State, RectOf or PointOf by the request's first word, and each of them reads the active scene,
 * the cameras and the settings afresh, keeping nothing between requests. Lookups that fail still
 * give a JSON answer, with null or "found": false in place of the missing part.
 */
#include "app/PageState.h"

#include <nlohmann/json.hpp>

#include "game/MyGameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/services/Screen.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace vantage {

namespace {
using Json = nlohmann::json;

Json Vector(glm::vec3 v) {
    return Json::array({v.x, v.y, v.z});
}

void AddShownPanels(const Scene& scene, Json& panels) {
    for (GameObject* root : scene.Roots()) {
        // Only a canvas that is itself a root counts, and only its direct children are listed. A
        // panel nested deeper shows up through its parent alone.
        if (!root->GetComponent<Canvas>() || !root->ActiveInHierarchy()) {
            continue;
        }
        for (int i = 0; i < root->GetTransform().ChildCount(); ++i) {
            const GameObject& child = root->GetTransform().GetChild(i).GetGameObject();
            if (child.ActiveInHierarchy()) {
                panels.push_back(child.Path());
            }
        }
    }
}

// The particle systems playing, with their live particles: the shots' and hits' effects.
void AddEffects(const GameObject& object, Json& effects) {
    // An inactive object hides everything below it, so the whole branch can be left here.
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (Ref<ParticleSystem> system = object.GetComponent<ParticleSystem>(); system && system->IsPlaying()) {
        // The path is the key, so of two playing systems with the same path the one visited last
        // gives the count.
        effects[object.Path()] = system->ParticleCount();
    }
    for (int i = 0; i < object.GetTransform().ChildCount(); ++i) {
        AddEffects(object.GetTransform().GetChild(i).GetGameObject(), effects);
    }
}

Json DescribeCamera(const Ref<Camera>& camera) {
    // Null keeps the camera's key in the state when there is no such camera.
    if (!camera) {
        return nullptr;
    }
    const GameObject& object = camera->GetGameObject();
    return {{"path", object.Path()},
            {"fieldOfView", camera->FieldOfView()},
            {"position", Vector(object.GetTransform().Position())},
            {"euler", Vector(object.GetTransform().EulerAngles())}};
}

Json StoredValues(Engine& engine) {
    Json values = Json::object();
    for (const auto& entry : engine.Get<SettingsStore>().Table().Values()) {
        // A setting holds one of several types; the generic visitor stores whichever it is, so
        // each value keeps its own JSON type.
        std::visit([&values, &entry](const auto& v) { values[entry.first] = v; }, entry.second);
    }
    return values;
}

Json State(Engine& engine) {
    Json state = {{"frame", Time::FrameCount()},
                  {"screen", Json::array({Screen::Width(), Screen::Height()})},
                  {"panels", Json::array()}};
    const Scene& scene = engine.Scenes().ActiveScene();
    AddShownPanels(scene, state["panels"]);
    // Made an object before the walk, so that a scene with nothing playing gives {} and not null.
    state["effects"] = Json::object();
    for (const GameObject* root : scene.Roots()) {
        AddEffects(*root, state["effects"]);
    }
    // Null means there is no game manager, which differs from false, a player who is not aiming.
    state["aiming"] = MyGameManager::Instance ? Json(MyGameManager::Instance->PlayerIsAiming) : Json(nullptr);
    state["mainCamera"] = DescribeCamera(Camera::Main());
    state["drawingCamera"] = DescribeCamera(Camera::Drawing());
    state["settings"] = StoredValues(engine);
    return state;
}

Json RectOf(Engine& engine, std::string_view path) {
    Json answer = {{"path", std::string(path)}, {"found", false}};
    GameObject* object = engine.Scenes().ActiveScene().Find(path);
    if (object == nullptr) {
        return answer;
    }
    answer["found"] = true;
    answer["shown"] = object->ActiveInHierarchy();
    // An object without a RectTransform is still found, but its answer has no "rect".
    if (Ref<RectTransform> rect = object->GetComponent<RectTransform>()) {
        const Rect screen = rect->ScreenRect();
        answer["rect"] = Json::array({screen.min.x, screen.min.y, screen.size.x, screen.size.y});
    }
    return answer;
}
Json PointOf(Engine& engine, std::string_view path) {
    Json answer = {{"path", std::string(path)}, {"found", false}};
    GameObject* object = engine.Scenes().ActiveScene().Find(path);
    const Ref<Camera> camera = Camera::Drawing();
    // Without a drawing camera the answer is also "found": false, even when the object exists,
    // because no point can be worked out.
    if (object == nullptr || !camera) {
        return answer;
    }
    answer["found"] = true;
    answer["shown"] = object->ActiveInHierarchy();
    const glm::vec3 position = object->GetTransform().Position();
    answer["position"] = Vector(position);
    answer["point"] = Vector(camera->WorldToScreenPoint(position));
    return answer;
}
}  // namespace

std::string AnswerPageQuery(Engine& engine, std::string_view request) {
    // The trailing space belongs to the prefix: "rect A/B" looks up "A/B", while a bare "rect"
    // falls through to the error. Taking substr from 0 is valid on a shorter request, as it stops
    // at the end.
    constexpr std::string_view kRect = "rect ";
    constexpr std::string_view kPoint = "point ";
    if (request == "state") {
        return State(engine).dump();
    }
    if (request.substr(0, kRect.size()) == kRect) {
        return RectOf(engine, request.substr(kRect.size())).dump();
    }
    if (request.substr(0, kPoint.size()) == kPoint) {
        return PointOf(engine, request.substr(kPoint.size())).dump();
    }
    return Json{{"error", "unknown request: " + std::string(request)}}.dump();
}

}  // namespace vantage
