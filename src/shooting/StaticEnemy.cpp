#include "shooting/StaticEnemy.h"

#include "enemies/AiController.h"
#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifetime.h"
#include "platform/data/TypeBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "shooting/TaskMini.h"

namespace vantage {

namespace {
// The pieces lie this long before the target goes.
constexpr float kPiecesLifetime = 3.0f;
// A head shot's worth: the linked soldier dies unless he is sturdier than a fresh one.
constexpr int kLinkedDamage = 120;
}  // namespace

VANTAGE_COMPONENT(StaticEnemy);

void StaticEnemy::KillMe() {
    if (DeadAlready) {
        return;
    }
    DeadAlready = true;
    MyGameManager::Instance->IncreaseTotalKill();
    flare->SetActive(false);
    OwnCollider->SetEnabled(false);
    for (const Ref<BoxCollider>& piece : BC) {
        piece->GetComponent<Rigidbody>()->SetKinematic(false);
        piece->SetEnabled(true);
    }
    Destroy(GetGameObject(), kPiecesLifetime);
    if (Task) {
        Task->Actnow();
    }
    if (HasEnemy) {
        Ac->ApplyDamage(kLinkedDamage, true);
    }
}

}  // namespace vantage
