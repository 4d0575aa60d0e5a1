// Fades a panel and everything shown on it in as it opens, in real time, so that a panel opened while the
// game is slowed or paused opens all the same. Presses reach its buttons from the first frame.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vantage {

class Graphic;

class PanelFade : public Component {
public:
    static void Describe(ComponentType& type);

    // Seconds from hidden to fully shown.
    float Duration = 0.2f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Faded {
        Ref<Graphic> graphic;
        float alpha = 1.0f;
    };
    // Each graphic at the opacity it fades up to; empty once the fade is over.
    void Show(float share);

    std::vector<Faded> faded_;
    float elapsed_ = 0.0f;
};

}  // namespace vantage
