/*
 * Runs the shop screen: opening and closing it, previewing characters and guns, and storing the
 * choice. CurrentGunNo and CurrentCharacterNo hold what is being previewed, and the select and
 * unlock buttons act on that item through the Mylocker on its card. Previewing stores nothing; the
 * settings change when Mylocker calls UpdateGun or UpdateCharacter.
 */
#include "game/MyGameManager.h"
#include "game/StoredKeys.h"
#include "menu/SfxHandler.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSettings.h"
#include "platform/storage/StoredSettings.h"
#include "platform/time/Random.h"
#include "shop/Mylocker.h"
#include "shop/PlayerInShop.h"

namespace vantage {

void MyGameManager::SelectCurrentGun() {
    GunsBtns[CurrentGunNo]->GetComponent<Mylocker>()->SelectMeGun();
}

void MyGameManager::UnlockCurrentGun() {
    GunsBtns[CurrentGunNo]->GetComponent<Mylocker>()->UnlockMeGun();
}

void MyGameManager::SelectCurrentCharacter() {
    CharacterBtns[CurrentCharacterNo]->GetComponent<Mylocker>()->SelectMeCharacter();
}

void MyGameManager::UnlockCurrentCharacter() {
    CharacterBtns[CurrentCharacterNo]->GetComponent<Mylocker>()->UnlockMeCharacter();
}

// Leaves one of the four buttons showing: a character that is not locked, for example, gets
// SelectCharacterBtn and the other three go off.
void MyGameManager::SelectAndUnlockBtnsSet(bool IsCharacter, bool IsLocked) {
    GameObject& shown = IsCharacter ? (IsLocked ? *UnlockCharacterbtn : *SelectCharacterBtn)
                                    : (IsLocked ? *UnlockGunBtn : *SelectGunBtn);
    for (GameObject* button :
         {SelectGunBtn.Get(), UnlockGunBtn.Get(), SelectCharacterBtn.Get(), UnlockCharacterbtn.Get()}) {
        if (button != &shown) {
            button->SetActive(false);
        }
    }
    // Off and on again, so that the shown button refreshes even when it was already showing.
    shown.SetActive(false);
    shown.SetActive(true);
}

void MyGameManager::OnClickShop(bool Active) {
    SfxHandler::PlayClick(1);
    if (Active) {
        // Character 0 is free, so its select button can be shown without asking its lock.
        SelectCharacter(0);
        SelectAndUnlockBtnsSet(true, false);
        RenderSettings::Current().SetSkybox(SkyBoxes[1]);
        const Transform& place = *ShopTempPos[Random::Range(0, ShopTempPos.Count())];
        ShopData->GetTransform().SetPositionAndRotation(place.Position(), place.Rotation());
    } else {
        // The menu goes back to the stored character, not the one last previewed, and to 0 when
        // none was stored.
        ActiveMM_Character(StoredSettings::GetInt(StoredKeys::kCurrentCharacter, 0));
        RenderSettings::Current().SetSkybox(SkyBoxes[0]);
    }
    ShopData->SetActive(Active);
    ShopPanel->SetActive(Active);
    MM_data->SetActive(!Active);
    MM_Panel->SetActive(!Active);
}

void MyGameManager::SelectCharacter(int No) {
    SfxHandler::PlayClick(1);
    // Switching off the character on stage runs its OnDisable, which resets its pose and hides its
    // guns, even when the same one is picked again.
    for (const Ref<GameObject>& character : CharactersInShop) {
        character->SetActive(false);
    }
    CurrentCharacterNo = No;
    CharactersInShop[No]->SetActive(true);
    for (int i = 0; i < CharacterBtns.Count(); ++i) {
        CharacterBtns[i]->GetComponent<Mylocker>()->ShowPreviewed(i == No);
    }
}

void MyGameManager::SelectGun(int No) {
    SfxHandler::PlayClick(1);
    CurrentGunNo = No;
    // The gun goes to the previewed character, whose own list of guns must cover this number.
    CharactersInShop[CurrentCharacterNo]->GetComponent<PlayerInShop>()->SelectGun(No);
}

void MyGameManager::UpdateCharacter(int No) {
    StoredSettings::SetInt(StoredKeys::kCurrentCharacter, No);
}

void MyGameManager::UpdateGun(int No) {
    StoredSettings::SetInt(StoredKeys::kCurrentGun, No);
}

}  // namespace vantage
