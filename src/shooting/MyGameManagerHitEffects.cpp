/*
 * Shows impacts by moving and replaying one scene object per effect index, so no effect is created
 * at a hit.
 */
#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/fx/ParticleSystem.h"
#include "shooting/ImpactEffect.h"

namespace vantage {

void MyGameManager::ApplyHitEffect(int HitNo, glm::vec3 Pos) {
    if (LD->IsBowArrow || LD->IsCrossBow) {
        HitNo = ImpactEffect::Arrow;
    }
    PlayHitEffect(HitNo, Pos);
}

void MyGameManager::ApplyTargetActiveEffect(glm::vec3 Pos) {
    // Skips ApplyHitEffect on purpose of the index: in a bow mission that would replace it with
    // Arrow.
    PlayHitEffect(ImpactEffect::TargetAppears, Pos);
}

void MyGameManager::PlayHitEffect(int HitNo, glm::vec3 Pos) {
    // HitNo must be a valid index. Two quick hits of one kind share the object, so the second
    // takes the effect away from the first.
    GameObject& effect = *HitEffects[HitNo];
    effect.GetTransform().SetPosition(Pos);
    if (!effect.ActiveInHierarchy()) {
        effect.SetActive(true);
    } else {
        // A playing effect starts over from its beginning, children included, old particles gone.
        Ref<ParticleSystem> particles = effect.GetComponent<ParticleSystem>();
        particles->Stop(true, true);
        particles->Play(true);
    }
}

}  // namespace vantage
