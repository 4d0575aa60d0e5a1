#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace vantage {

namespace {
// How long the hit marker stays up after a hit, in seconds of game time.
constexpr float kHitMarkerTime = 0.3f;

// The index of the mission's weapon kind in WeaponCrossHairs.
int WeaponKind(const LevelData& mission) {
    if (mission.IsRiffle) {
        return 1;
    }
    if (mission.IsBowArrow) {
        return 2;
    }
    return mission.IsCrossBow ? 3 : 0;
}
}  // namespace

void MyGameManager::ShowWeaponCrossHair() {
    CrossHairobj->GetComponent<Image>()->SetSprite(WeaponCrossHairs[WeaponKind(*LD)]);
}

void MyGameManager::ShowHitMarker(bool Head) {
    HitMarker->SetColor(Head ? Color{1.0f, 0.25f, 0.2f, 1.0f} : Color{1.0f, 1.0f, 1.0f, 1.0f});
    HitMarker->GetGameObject().SetActive(true);
    // A second hit within the time keeps the marker up for the full time again.
    CancelInvoke("HideHitMarker");
    Invoke("HideHitMarker", kHitMarkerTime);
}

void MyGameManager::HideHitMarker() {
    HitMarker->GetGameObject().SetActive(false);
}

void MyGameManager::HideHudForBulletCamera() {
    Gp_Panel->SetActive(false);
}

// The kill that ended the mission has put up its result instead.
void MyGameManager::ShowHudAfterBulletCamera() {
    if (MissionContinue) {
        Gp_Panel->SetActive(true);
    }
}

}  // namespace vantage
