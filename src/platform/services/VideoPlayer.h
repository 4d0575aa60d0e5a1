// Plays a video on a scene object: the splash clip. Headless, it plays for its length without pictures.
#pragma once

#include "platform/core/Component.h"

namespace vantage {

// Time runs in game time. Disabling the player or deactivating its object stops the video.
class VideoPlayer : public Component {
public:
    static void Describe(ComponentType& type);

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

protected:
    // With playOnAwake the video starts every time the player is enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    double Now() const;

    float length_ = 0.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;

    bool playing_ = false;
    double startedAt_ = 0.0;
};

}  // namespace vantage
