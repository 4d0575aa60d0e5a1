// The desktop's Esc key: closes the settings panel or the daily reward panel, else pauses and resumes a
// mission in play.
#pragma once

#include "platform/core/Component.h"

namespace vantage {

class BackKey : public Component {
protected:
    void Update() override;

private:
    bool paused = false;
};

}  // namespace vantage
