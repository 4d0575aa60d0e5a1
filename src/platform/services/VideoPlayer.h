// Plays a video on a scene object: the splash clip. Headless, it plays for its length without pictures.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class Image;
struct Sprite;

// Time runs in game time. Disabling the player or deactivating its object stops the video. A video is a
// list of pictures shown in turn on a UI image at a fixed rate; we make the pictures, so no codec is needed.
class VideoPlayer : public Component {
public:
    float Length() const { return length_; }
    void SetLength(float seconds) { length_ = seconds; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool PlayOnAwake() const { return playOnAwake_; }

    // From the start, unless it is playing already; refused with a log line while disabled or inactive.
    void Play();
    void Stop();
    // Until the length is over, or until stopped when it loops.
    bool IsPlaying() const;
    // Seconds into the video; 0 when stopped.
    float PlayTime() const;
    // The picture the surface shows now: the one for the play time, the last once the video has ended,
    // -1 without pictures.
    int FrameIndex() const;
    VANTAGE_OPS(Play, Stop);

protected:
    // With playOnAwake the video starts every time the player is enabled.
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    double Now() const;

    float length_ = 0.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    List<Asset<Sprite>> frames_;
    float framesPerSecond_ = 12.0f;
    Ref<Image> surface_;
    VANTAGE_FIELDS(length_, loop_, playOnAwake_, frames_, framesPerSecond_, surface_);

    bool playing_ = false;
    double startedAt_ = 0.0;
};

}  // namespace vantage
