#include <string>

#include <glm/vec2.hpp>

#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace vantage {

namespace {
// The pop-up floats this many pixels above the hit body.
constexpr float kPopUpRise = 400.0f;
constexpr int kHeadShotScore = 10;

void PlacePopUp(GameObject& popUp, const GameObject& camera, const Transform& over) {
    const glm::vec3 screen = camera.GetComponent<Camera>()->WorldToScreenPoint(over.Position());
    popUp.GetComponent<RectTransform>()->SetScreenPosition({screen.x, screen.y + kPopUpRise});
}
// "+30": appended rather than prefixed, which also keeps g++ 12's -Wrestrict false alarm away.
std::string WithPlus(int amount) {
    std::string text = "+";
    text += std::to_string(amount);
    return text;
}
}  // namespace

void MyGameManager::ActiveScore(Transform& Trans, int ScoreAmount) {
    PlacePopUp(*ScoreObj, *MainCamera, Trans);
    ScoreTxt->SetText(std::to_string(ScoreAmount));
    StartRoutine(ScoreSteps());
    UpdateCashInBank(ScoreAmount);
}

void MyGameManager::ActiveScoreHeadShot(Transform& Trans) {
    headshotTotalScore += kHeadShotScore;
    PlacePopUp(*ScoreObj, *MainCamera, Trans);
    ScoreTxt->SetText(WithPlus(kHeadShotScore));
    StartRoutine(ScoreSteps());
    HeadShotScoreTxt->SetText(WithPlus(headshotTotalScore));
    UpdateCashInBank(kHeadShotScore);
}

void MyGameManager::ActiveHeadShot(Transform&) {
    UpdateCashInBank(kHeadShotScore);
}

// Each pop-up hides the shared object when its own time is up, even over a later one.
Routine MyGameManager::ScoreSteps() {
    ScoreObj->SetActive(true);
    co_await Seconds(0.8f);
    ScoreObj->SetActive(false);
}

}  // namespace vantage
