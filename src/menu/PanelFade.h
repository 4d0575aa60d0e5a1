// Fades a panel and everything shown on it in as it opens, in real time, so that a panel opened while the
// game is slowed or paused opens all the same; with a rise, the panel also slides up into place from that far
// below it, slowing as it lands. Presses reach its buttons from the first frame, wherever they are drawn.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class Graphic;

class PanelFade : public Component {
public:
    // Seconds from hidden to fully shown.
    float Duration = 0.2f;
    // Canvas units below its place the panel starts from (0: it fades where it is).
    float Rise = 0.0f;
    VANTAGE_FIELDS(Duration, Rise);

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
    // The panel's own height on its anchors, which the rise ends at.
    float restY_ = 0.0f;
};

}  // namespace vantage
