/*
 * Decides whether an item or mission is locked, shows it, and sells the item. The lock is not held
 * in the object but read from the stored settings under a key built from MyName and No. A click on
 * a card goes to MyGameManager to preview the item, and the manager's buttons come back through
 * the unlock and select methods.
 */
#include "shop/Mylocker.h"

#include "game/MyGameManager.h"
#include "game/StoredKeys.h"
#include "menu/SfxHandler.h"
#include "platform/core/Log.h"
#include "platform/data/TypeBuilder.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Text.h"

namespace vantage {

VANTAGE_COMPONENT(Mylocker);

std::string Mylocker::UnlockKey() const {
    return StoredKeys::UnlockKey(MyName, No);
}

// The first mission and items priced 0 are open whatever is stored. Otherwise only a stored 1
// unlocks, so a key that was never written means locked.
bool Mylocker::MiLocked() {
    if (IsMission ? No == 0 : PriceAmount == 0) {
        return false;
    }
    return StoredSettings::GetInt(UnlockKey(), 0) != 1;
}

void Mylocker::ShowPreviewed(bool previewed) {
    PreviewMark->SetActive(previewed);
}

void Mylocker::OnEnable() {
    Refresh();
}

void Mylocker::Refresh() {
    const bool locked = MiLocked();
    if (IsMission) {
        // Missions count from 0 but are labelled from 1: No 4 reads "5". An owned shop item keeps
        // the text it had.
        PriceTxt->SetText(std::to_string(No + 1));
    } else if (locked) {
        PriceTxt->SetText(std::to_string(PriceAmount));
    }
    ShowLock(locked);
}

void Mylocker::ShowLock(bool locked) {
    LockImg->SetActive(locked);
    lockBg->SetActive(locked);
}

void Mylocker::OnClickGun() {
    MyGameManager& manager = *MyGameManager::Instance;
    manager.SelectAndUnlockBtnsSet(IsCharacter, MiLocked());
    manager.SelectGun(No);
}

void Mylocker::OnClickCharacter() {
    MyGameManager& manager = *MyGameManager::Instance;
    manager.SelectAndUnlockBtnsSet(IsCharacter, MiLocked());
    manager.SelectCharacter(No);
}

void Mylocker::UnlockMeGun() {
    Purchase();
}

void Mylocker::UnlockMeCharacter() {
    Purchase();
}

void Mylocker::Purchase() {
    // The buy button stays up after a purchase until the next item click: an owned item is not sold again.
    if (!MiLocked()) {
        return;
    }
    // A negative price would pass the balance test below and then pay the player: -100 would add
    // 100 to the bank.
    if (PriceAmount < 0) {
        Log::Error("Mylocker " + GetGameObject().Path() + ": the price " + std::to_string(PriceAmount) +
                   " is below 0; the item stays locked");
        return;
    }
    MyGameManager& manager = *MyGameManager::Instance;
    // A balance equal to the price is enough: 500 buys an item at 500.
    if (manager.CurrentCashBalance() >= PriceAmount) {
        manager.UpdateCashInBank(-PriceAmount);
        StoredSettings::SetInt(UnlockKey(), 1);
        // The lock is read back from the settings, so the card shows what was stored.
        ShowLock(MiLocked());
    } else {
        SfxHandler::PlayClick(2);
        manager.ShowShopNot("Not enough cash.");
    }
}

// Does not test the lock itself; it relies on SelectAndUnlockBtnsSet offering the select button
// only for an open item.
void Mylocker::SelectMeGun() {
    SfxHandler::PlayClick(1);
    MyGameManager& manager = *MyGameManager::Instance;
    manager.UpdateGun(No);
    manager.ShowShopNot("Gun Selected.");
}

void Mylocker::SelectMeCharacter() {
    SfxHandler::PlayClick(1);
    MyGameManager& manager = *MyGameManager::Instance;
    manager.UpdateCharacter(No);
    manager.ShowShopNot("Player Selected.");
}

void Mylocker::OnClickMission() {
    // Number 50 is turned away even when its lock is open.
    if (No != 50 && !MiLocked()) {
        MyGameManager::Instance->PlaySelectiveMission(No);
        return;
    }
    SfxHandler::PlayClick(2);
    MyGameManager::Instance->ShowUnlockNot();
}

}  // namespace vantage
