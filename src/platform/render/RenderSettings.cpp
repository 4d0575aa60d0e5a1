/*
 * Reaches the scene-wide look through the current engine, which holds it.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/Engine.h"

namespace vantage {

RenderSettings& RenderSettings::Current() {
    return Engine::Current().Get<RenderSettings>();
}

}  // namespace vantage
