// Hides the pointer and keeps it locked while its object is active, where there is nothing to press.
#pragma once

#include "platform/core/Component.h"

namespace vantage {

class CursorLockHide : public Component {
protected:
    void Start() override;
    void Update() override;
    // The pointer comes back when the component goes, so that the screens after it can be used.
    void OnDisable() override;
};

}  // namespace vantage
