#include "player/FPS_GunsData.h"

#include "platform/audio/AudioClip.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {}  // namespace vantage
