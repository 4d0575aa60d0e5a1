#include "practice/TrainingTarget.h"

#include "game/MyGameManager.h"
#include "menu/SfxHandler.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

namespace {
constexpr int kHeadPay = 4;
constexpr int kBodyPay = 2;
// The hit target stays up this long for its hit animation.
constexpr float kLeaveDelay = 0.6f;
}  // namespace

VANTAGE_COMPONENT(TrainingTarget);

void TrainingTarget::OnEnable() {
    GotShot = false;
}

void TrainingTarget::GotHit(bool IsHead) {
    // Only the first hit while shown counts.
    if (GotShot) {
        return;
    }
    GotShot = true;
    Log::Info(IsHead ? "Head Got Shot" : "Body Got Shot");
    MyGameManager& manager = *MyGameManager::Instance;
    manager.ActiveNextTargetPracticeMode();
    Anim->SetTrigger("HeadHit");
    Invoke("ActiveNext", kLeaveDelay);
    manager.ActiveScore(GetTransform(), IsHead ? kHeadPay : kBodyPay);
}

void TrainingTarget::ActiveNext() {
    if (SfxHandler::Instance) {
        SfxHandler::Instance->PlayTargetHitPractice();
    }
    GetGameObject().SetActive(false);
}

}  // namespace vantage
