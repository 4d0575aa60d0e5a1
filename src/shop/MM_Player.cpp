#include "shop/MM_Player.h"

#include "platform/audio/AudioSource.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

void MM_Player::Describe(ComponentType& type) {
    TypeBuilder<MM_Player>(type)
        .Field("Smoke", &MM_Player::Smoke)
        .Field("Halo", &MM_Player::Halo)
        .Op("ActiveSmoke", &MM_Player::ActiveSmoke)
        .Op("ActiveHalo", &MM_Player::ActiveHalo)
        .Op("OffHalo", &MM_Player::OffHalo);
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
