#include "shooting/ObjectMoverAI.h"

#include <glm/geometric.hpp>

#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Mathf.h"
#include "platform/data/TypeBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"
#include "shooting/HitPart.h"

namespace vantage {

namespace {
// A waypoint counts as reached within this distance.
constexpr float kWaypointArrivalDistance = 1.0f;
// Riders within this distance of the vehicle are caught by its blast.
constexpr float kBlastReach = 2.0f;
// The rotor turns this many times faster than wheels would at the same speed.
constexpr float kRotorFactor = 6.0f;
// The wreck burns this long before it goes.
constexpr float kWreckLifetime = 4.0f;
// A rider's death counts this much; with FreezeRot it counts double, so one death is enough.
constexpr int kRidersToExplode = 2;
constexpr int kFinishDelay = 3;
}  // namespace

VANTAGE_COMPONENT(ObjectMoverAI);

void ObjectMoverAI::Update() {
    if (!CanRun) {
        return;
    }
    Transform& self = GetTransform();
    const glm::vec3 point = Path[currentIndex]->Position();
    if (glm::distance(self.Position(), point) < kWaypointArrivalDistance) {
        if (currentIndex < Path.Count() - 1) {
            ++currentIndex;
        } else if (NotLooped) {
            CanRun = false;
        } else {
            currentIndex = 0;
            if (Switchable) {
                self.SetPosition(Path[0]->Position());
            }
        }
    } else {
        if (!FreezeRot) {
            self.LookAt(point);
        }
        self.SetPosition(Mathf::MoveTowards(self.Position(), point, Speed * Time::DeltaTime()));
    }
    // Wheels and rotor turn by the frame, not by the second.
    if (HasTyres) {
        for (const Ref<Transform>& tyre : Tyres) {
            tyre->Rotate({1.0f, 0.0f, 0.0f}, Speed);
        }
    }
    if (IsHeli) {
        Tyres[0]->Rotate({0.0f, 1.0f, 0.0f}, Speed * kRotorFactor);
    }
}

void ObjectMoverAI::ExplodeMe() {
    ++bulletCount;
    switch (Health - bulletCount) {
        case 0:
            Explode(PartCollider::Box);
            if (ContainsEnemy) {
                ExplodeWithForce();
            } else if (IsHeli) {
                MyGameManager::Instance->KillStatus();
            }
            break;
        case 1:
            // Riders keep their vehicle going whatever it takes.
            if (!ContainsEnemy) {
                Speed *= 0.5f;
            }
            break;
        case 2:
            SmokeParticle->SetActive(true);
            if (!ContainsEnemy) {
                Speed /= 3.0f;
            }
            break;
        default:
            break;
    }
}

void ObjectMoverAI::ExplodeMeNow() {
    if (Switchable) {
        return;
    }
    EnemyCount += FreezeRot ? 2 : 1;
    if (EnemyCount < kRidersToExplode) {
        return;
    }
    Explode(PartCollider::BoxOrMesh);
}

void ObjectMoverAI::ExplodeWithForce() {
    for (const Ref<Collider>& collider : Physics::OverlapSphere(GetTransform().Position(), kBlastReach)) {
        if (Ref<HitPart> part = collider->GetComponent<HitPart>()) {
            part->GotExploded();
        }
    }
}

void ObjectMoverAI::OnTriggerEnter(Collider& other) {
    if (!other.GetGameObject().CompareTag("Finish") || Once) {
        return;
    }
    Once = true;
    ++EnemyCount;
    ExplodeMeNow();
    MyGameManager::Instance->MissionEnd(true, kFinishDelay);
}

void ObjectMoverAI::Explode(PartCollider parts) {
    SmokeParticle->SetActive(false);
    ExplodeParticles->SetActive(true);
    CanRun = false;
    for (const Ref<BoxCollider>& own : OwnCols) {
        own->SetEnabled(false);
    }
    for (const Ref<GameObject>& part : Explodables) {
        Ref<BoxCollider> box = part->GetComponent<BoxCollider>();
        if (parts == PartCollider::BoxOrMesh && !box) {
            part->GetComponent<MeshCollider>()->SetEnabled(true);
        } else {
            box->SetEnabled(true);
        }
        part->GetComponent<Rigidbody>()->SetKinematic(false);
    }
    BodyMesh->SetMaterial(BurntMat);
    Destroy(GetGameObject(), kWreckLifetime);
}

}  // namespace vantage
