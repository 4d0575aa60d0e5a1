#include "game/MyGameManager.h"
#include "menu/SfxHandler.h"
#include "platform/core/GameObject.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Slider.h"

namespace vantage {

void MyGameManager::OnClickSoundBtn() {
    StoredSettings::SetFloat("SoundCheck", SoundSlider->Value());
    if (SfxHandler::Instance) {
        SfxHandler::Instance->SetAllVolume(StoredSettings::GetFloat("SoundCheck", 1.0f));
    }
}

void MyGameManager::OnClickMusicBtn() {
    StoredSettings::SetFloat("MusicCheck", MusicSlider->Value());
    if (SfxHandler::Instance) {
        SfxHandler::Instance->SetMusicSourceVolume(StoredSettings::GetFloat("MusicCheck", 0.1f));
    }
}

void MyGameManager::OnClickVibration() {
    if (StoredSettings::GetInt("Vib", 1) != 0) {
        VibOn->SetActive(false);
        VibOff->SetActive(true);
        StoredSettings::SetInt("Vib", 0);
    } else {
        VibOn->SetActive(true);
        VibOff->SetActive(false);
        StoredSettings::SetInt("Vib", 1);
    }
}

void MyGameManager::OnClickSettings(bool Active) {
    if (SfxHandler::Instance) {
        SfxHandler::Instance->PlayBtnSfx(0);
    }
    SettingsPanel->SetActive(Active);
}

}  // namespace vantage
