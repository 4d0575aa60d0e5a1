/*
 * Passes the question to the current engine's EventSystem and returns its answer.
 */
#include "platform/ui/Ui.h"

#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"

namespace vantage {

bool Ui::IsPointerOverUI(int pointerId) {
    return Engine::Current().Get<EventSystem>().IsPointerOverUI(pointerId);
}

}  // namespace vantage
