#include "menu/PanelFade.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/data/TypeBuilder.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace vantage {

VANTAGE_COMPONENT(PanelFade);

void PanelFade::OnEnable() {
    faded_.clear();
    elapsed_ = 0.0f;
    // Hidden children too: they are not yet shown while the panel itself wakes, and any the game shows
    // during the fade fade with the rest.
    std::vector<Graphic*> graphics;
    GetGameObject().GetComponentsInChildren<Graphic>(graphics, true);
    for (Graphic* graphic : graphics) {
        faded_.push_back({Ref<Graphic>(graphic), graphic->GetColor().a});
    }
    if (const Ref<RectTransform> rect = GetGameObject().GetComponent<RectTransform>()) {
        restY_ = rect->AnchoredPosition().y;
    }
    Show(Duration > 0.0f ? 0.0f : 1.0f);
}

void PanelFade::OnDisable() {
    // Closed halfway: the next opening fades up to the full opacities again, not to where this one stopped.
    Show(1.0f);
}

void PanelFade::Update() {
    if (faded_.empty()) {
        return;
    }
    elapsed_ += Time::UnscaledDeltaTime();
    Show(std::min(1.0f, elapsed_ / Duration));
}

void PanelFade::Show(float share) {
    for (const Faded& f : faded_) {
        if (Graphic* graphic = f.graphic.Get()) {
            graphic->SetAlpha(f.alpha * share);
        }
    }
    const Ref<RectTransform> rect = GetGameObject().GetComponent<RectTransform>();
    if (rect && Rise != 0.0f && !faded_.empty()) {
        // Eased out: quick at first, settling gently on its place.
        const float left = 1.0f - share;
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, restY_ - Rise * left * left * left});
    }
    if (share >= 1.0f) {
        faded_.clear();
    }
}

}  // namespace vantage
