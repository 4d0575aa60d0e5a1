/*
 * Switches on the menu character's smoke and halo; the halo comes with a sound and goes off after
 * three seconds.
 */
#include "shop/MM_Player.h"

#include "platform/audio/AudioSource.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

VANTAGE_COMPONENT(MM_Player);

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
