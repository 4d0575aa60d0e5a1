/*
 * Plays a list of sprites against the game clock. Play stores a start time, and the position and
 * picture are worked out from it when asked, so there is no frame counter to keep in step.
 * LateUpdate puts the current picture on the surface. A video that runs out leaves playing_ set;
 * only Stop clears it.
 */
#include "platform/services/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/TypeBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace vantage {

VANTAGE_COMPONENT(VideoPlayer);

void VideoPlayer::Play() {
    if (!Enabled() || !GetGameObject().ActiveInHierarchy()) {
        Log::Warning("VideoPlayer on " + GetGameObject().Path() +
                     ": Play refused, the player is disabled or its "
                     "object inactive");
        return;
    }
    if (IsPlaying()) {
        return;
    }
    playing_ = true;
    startedAt_ = Now();
}

void VideoPlayer::Stop() {
    playing_ = false;
}

bool VideoPlayer::IsPlaying() const {
    // Matches the engine's tolerance for waits.
    return playing_ && (loop_ ? length_ > 0.0f : Now() - startedAt_ + 1e-5 < length_);
}

float VideoPlayer::PlayTime() const {
    if (!IsPlaying()) {
        return 0.0f;
    }
    const double elapsed = Now() - startedAt_;
    // A loop counts as playing only with a length above 0, so fmod never divides by zero.
    return static_cast<float>(loop_ ? std::fmod(elapsed, static_cast<double>(length_)) : elapsed);
}

int VideoPlayer::FrameIndex() const {
    if (frames_.Count() == 0) {
        return -1;
    }
    const int last = frames_.Count() - 1;
    if (!IsPlaying()) {
        // playing_ still set here means the video was not stopped but ran out, so its last picture
        // stays; after Stop it is the first.
        return playing_ ? last : 0;
    }
    // At 12 pictures a second, 1.5 seconds gives index 18; with 10 pictures, a loop shows 8 and a
    // single run holds 9.
    const int index = static_cast<int>(PlayTime() * std::max(0.0f, framesPerSecond_));
    return loop_ ? index % frames_.Count() : std::min(index, last);
}

void VideoPlayer::LateUpdate() {
    if (surface_ && frames_.Count() > 0) {
        surface_->SetSprite(frames_[FrameIndex()]);
    }
}

double VideoPlayer::Now() const {
    return GetEngine().GetClock().GameTime();
}

void VideoPlayer::OnEnable() {
    if (playOnAwake_) {
        Play();
    }
}

void VideoPlayer::OnDisable() {
    Stop();
}

}  // namespace vantage
