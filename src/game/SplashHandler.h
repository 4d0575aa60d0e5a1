// The splash scene's driver: the intro video, then the loading screen while the analytics service starts,
// then the game scene loaded in the background behind the progress bar.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class AsyncLoad;
class Image;

class SplashHandler : public Component {
public:
protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void VideoOff();
    void Nextscene();
    VANTAGE_OPS(VideoOff, Nextscene);

    // Nothing reads it: the splash lasts a fixed 3 seconds.
    int DelayTime = 0;
    int NextSceneIndex = 0;
    Ref<GameObject> LoadingPanel;
    Ref<GameObject> VideoImage;
    Ref<Image> Fill;
    VANTAGE_FIELDS(DelayTime, NextSceneIndex, LoadingPanel, VideoImage, Fill);

    std::shared_ptr<const AsyncLoad> asyncOp;
};

}  // namespace vantage
