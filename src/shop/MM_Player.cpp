#include "shop/MM_Player.h"

#include "platform/audio/AudioSource.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

VANTAGE_COMPONENT(MM_Player);

void MM_Player::Describe(ComponentType& type) {
    using C = MM_Player;
    TypeBuilder<C>(type)
        .Fields()
        .Op("ActiveSmoke", &C::ActiveSmoke)
        .Op("ActiveHalo", &C::ActiveHalo)
        .Op("OffHalo", &C::OffHalo);
}

void MM_Player::ActiveSmoke() {
    Smoke->SetActive(true);
}

void MM_Player::ActiveHalo() {
    Halo->SetActive(true);
    GetComponent<AudioSource>()->Play();
    Invoke("OffHalo", 3.0f);
}

void MM_Player::OffHalo() {
    Halo->SetActive(false);
}

}  // namespace vantage
