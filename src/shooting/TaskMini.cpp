#include "shooting/TaskMini.h"

#include <glm/geometric.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/data/TypeBuilder.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"

namespace vantage {

namespace {
// The prisoner takes in the shot before he runs.
constexpr float kStartle = 0.5f;
// Units per second of his run.
constexpr float kRunSpeed = 3.0f;
// He is there within this distance, and gone a moment after.
constexpr float kArrival = 1.0f;
constexpr float kVanish = 0.15f;
// Shorter than any frame: the run moves once a frame.
constexpr float kRunStep = 0.005f;
}  // namespace

VANTAGE_COMPONENT(TaskMini);

void TaskMini::Actnow() {
    if (isPrisoner) {
        StartRoutine(Running());
    } else if (Harvest) {
        for (const Ref<MeshRenderer>& mesh : MeshesToBurn) {
            mesh->SetMaterial(BurntMats);
        }
        ExtraThings->SetActive(true);
    }
}

void TaskMini::RunNow() {
    StartRoutine(Running());
}

Routine TaskMini::Running() {
    co_await Seconds(kStartle);
    anim->SetTrigger("Run");
    Transform& self = GetTransform();
    self.LookAt(RunAwayPos->Position());
    // Each test uses the distance measured before the previous move, so he takes one step more than needed.
    float distance = glm::distance(self.Position(), RunAwayPos->Position());
    while (distance > kArrival) {
        distance = glm::distance(self.Position(), RunAwayPos->Position());
        self.SetPosition(
            Mathf::MoveTowards(self.Position(), RunAwayPos->Position(), kRunSpeed * Time::DeltaTime()));
        co_await Seconds(kRunStep);
    }
    co_await Seconds(kVanish);
    GetGameObject().SetActive(false);
}

}  // namespace vantage
