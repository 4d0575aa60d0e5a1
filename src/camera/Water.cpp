#include "camera/Water.h"

#include "platform/data/TypeBuilder.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/time/Time.h"

namespace vantage {

VANTAGE_COMPONENT(Water);

void Water::Update() {
    RotateSky();
}

void Water::RotateSky() {
    // Game time: slow motion slows the scroll and a pause stops it.
    scrollSpeed += Time::DeltaTime() * Multiplier;
    MaterialLibrary::Current().Edit(WaterMat).SetTextureOffset(Material::kMainTexture, {scrollSpeed, 0.0f});
}

}  // namespace vantage
