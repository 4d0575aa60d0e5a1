#include "game/SplashHandler.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/data/TypeBuilder.h"
#include "platform/services/Analytics.h"
#include "platform/services/Screen.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace vantage {

namespace {
// The intro plays this long, whatever the video's own length.
constexpr float kSplashSeconds = 3.0f;
}  // namespace

VANTAGE_COMPONENT(SplashHandler);

void SplashHandler::Awake() {
    Time::SetTimeScale(1.0f);
    // The screen never dims or locks by itself while the game runs.
    Screen::SetSleepTimeout(Screen::kNeverSleep);
}

void SplashHandler::Start() {
    Invoke("VideoOff", kSplashSeconds);
}

void SplashHandler::VideoOff() {
    LoadingPanel->SetActive(true);
    VideoImage->SetActive(false);
    Analytics::Initialize(*this, &SplashHandler::Nextscene);
}

void SplashHandler::Nextscene() {
    asyncOp = GetEngine().Scenes().LoadSceneAsync(NextSceneIndex);
}

void SplashHandler::Update() {
    if (asyncOp) {
        Fill->SetFillAmount(asyncOp->Progress());
    }
}

}  // namespace vantage
