/*
 * Carries out the main menu's buttons: choosers, mission start, notices, reward and store page.
 * The choosers share ShowMenuChooser, which swaps a chooser with the menu behind it. Both ways of
 * starting a mission run SetLevelData as a routine, and picking a mission stores it first. A
 * notice is shown by one method and hidden by a second one, which is invoked by its name after a
 * delay, so the two names must stay in step.
 */
#include <string>

#include "game/MyGameManager.h"
#include "game/StoredKeys.h"
#include "menu/SfxHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/DeploymentSettings.h"
#include "platform/services/UrlOpener.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Text.h"

namespace vantage {

namespace {
// Relies on the notice's layout: its first child must carry the Text.
void SetNoticeText(GameObject& notice, std::string text) {
    notice.GetTransform().GetChild(0).GetGameObject().GetComponent<Text>()->SetText(std::move(text));
}
}  // namespace

void MyGameManager::PlayGame() {
    SfxHandler::PlayClick(0);
    StartRoutine(SetLevelData());
}

void MyGameManager::MM_Lvl_Selection(bool Active) {
    SfxHandler::PlayClick(1);
    ShowMenuChooser(*LevelSelectionPanel, Active);
}

// The arena buttons on the practice and zombie choosers start an arena; these only open and close them.
void MyGameManager::OnClickPracticeMode(bool Active) {
    SfxHandler::PlayClick(1);
    ShowMenuChooser(*PracticeModePanel, Active);
}

void MyGameManager::OnClickZombieMode(bool Active) {
    SfxHandler::PlayClick(1);
    ShowMenuChooser(*ZombieModePanel, Active);
}

// The chooser and the two menu objects are always set to opposite states. Closing also shows the
// stored character again, or character 0 when none was stored.
void MyGameManager::ShowMenuChooser(GameObject& chooser, bool Active) {
    chooser.SetActive(Active);
    MM_data->SetActive(!Active);
    MM_Panel->SetActive(!Active);
    if (!Active) {
        ActiveMM_Character(StoredSettings::GetInt(StoredKeys::kCurrentCharacter, 0));
    }
}

void MyGameManager::PlaySelectiveMission(int LvlNo) {
    // Stored before the start because Play and the chooser's opening page go by the stored
    // mission, not by an argument.
    StoredSettings::SetInt(StoredKeys::kCurrentMission, LvlNo);
    LevelSelectionPanel->SetActive(false);
    StartRoutine(SetLevelData());
}

// Each notice hides two seconds after it was last shown: showing it again restarts the two seconds.
void MyGameManager::ShowUnlockNot() {
    UnlockLvlNot->SetActive(true);
    CancelInvoke("OffUnlockNot");
    Invoke("OffUnlockNot", 2.0f);
}

void MyGameManager::OffUnlockNot() {
    UnlockLvlNot->SetActive(false);
}

void MyGameManager::ShowAdNot(std::string Msg, bool Isplayed) {
    SetNoticeText(*AdNotObj, std::move(Msg));
    AdNotObj->SetActive(true);
    // Set either way, so coins still showing from a notice less than two seconds old vanish when
    // the new one has none.
    CoinsObj->SetActive(Isplayed);
    CancelInvoke("offAdNot");
    Invoke("offAdNot", 2.0f);
}

void MyGameManager::offAdNot() {
    AdNotObj->SetActive(false);
    CoinsObj->SetActive(false);
}

void MyGameManager::ShowShopNot(std::string Msg) {
    SetNoticeText(*ShopNotObj, std::move(Msg));
    ShopNotObj->SetActive(true);
    CancelInvoke("offShopNot");
    Invoke("offShopNot", 2.0f);
}

void MyGameManager::offShopNot() {
    ShopNotObj->SetActive(false);
}

void MyGameManager::ClaimReward() {
    // A headshotTotalScore of 30 gives 2 * 30 + 100 = 160; a score of 0 still gives 100.
    UpdateCashInBank(2 * headshotTotalScore + 100);
    ShowAdNot("Reward added.", true);
}

// There are no video ads in this game: the button only clicks.
void MyGameManager::WatchVideoAdForCash() {
    SfxHandler::PlayClick(0);
}

void MyGameManager::RateUs() {
    SfxHandler::PlayClick(0);
    const std::string& page = DeploymentSettings::StorePage();
    if (page.empty()) {
        Log::Warning("RateUs: the deployment settings name no store page");
        return;
    }
    UrlOpener::Open(page);
}

}  // namespace vantage
