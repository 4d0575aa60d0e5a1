/*
 * Answers the controls of the settings panel. Each one writes its value to the stored settings,
 * and the two volumes are then passed on to the sound manager, if there is one. Vibration is only
 * stored here and shown by switching between two objects.
 */
#include "game/MyGameManager.h"
#include "game/StoredKeys.h"
#include "menu/SfxHandler.h"
#include "platform/core/GameObject.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Slider.h"

namespace vantage {

void MyGameManager::OnClickSoundBtn() {
    StoredSettings::SetFloat(StoredKeys::kSoundVolume, SoundSlider->Value());
    if (SfxHandler::Instance) {
        // This sets the listener's volume, which scales the music as well; the music slider below
        // changes the music source alone.
        SfxHandler::Instance->SetAllVolume(StoredSettings::GetFloat(StoredKeys::kSoundVolume, 1.0f));
    }
}

void MyGameManager::OnClickMusicBtn() {
    StoredSettings::SetFloat(StoredKeys::kMusicVolume, MusicSlider->Value());
    if (SfxHandler::Instance) {
        SfxHandler::Instance->SetMusicSourceVolume(StoredSettings::GetFloat(StoredKeys::kMusicVolume, 0.1f));
    }
}

void MyGameManager::OnClickVibration() {
    // A setting that was never stored counts as on, so the first press turns vibration off.
    if (StoredSettings::GetInt(StoredKeys::kVibration, 1) != 0) {
        VibOn->SetActive(false);
        VibOff->SetActive(true);
        StoredSettings::SetInt(StoredKeys::kVibration, 0);
    } else {
        VibOn->SetActive(true);
        VibOff->SetActive(false);
        StoredSettings::SetInt(StoredKeys::kVibration, 1);
    }
}

void MyGameManager::OnClickSettings(bool Active) {
    SfxHandler::PlayClick(0);
    SettingsPanel->SetActive(Active);
}

}  // namespace vantage
