// Puts a recording silent audio backend into a test's engine, so a test can read what was played.
#pragma once

#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"

namespace vantage::test {

// Replaces the engine's audio system; call before anything plays.
SilentAudioBackend& CaptureAudio(Engine& engine);

}  // namespace vantage::test
