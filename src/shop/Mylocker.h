// The lock, price and purchase of one shop item (a gun or a character) or the lock of one mission button.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class Text;

class Mylocker : public Component {
public:
    void OnClickGun();
    void OnClickCharacter();
    void UnlockMeGun();
    void UnlockMeCharacter();
    void SelectMeGun();
    void SelectMeCharacter();
    void OnClickMission();
    // A character card's mark while its character is the shop's preview.
    void ShowPreviewed(bool previewed);
    VANTAGE_OPS(OnClickGun, OnClickCharacter, UnlockMeGun, UnlockMeCharacter, SelectMeGun, SelectMeCharacter,
                OnClickMission);

protected:
    void OnEnable() override;

private:
    bool MiLocked();
    void Refresh();
    void Purchase();
    std::string UnlockKey() const;
    void ShowLock(bool locked);

    std::string MyName;
    int No = 0;
    int PriceAmount = 0;
    Ref<GameObject> LockImg;
    Ref<GameObject> lockBg;
    Ref<Text> PriceTxt;
    bool IsCharacter = false;
    bool IsMission = false;
    Ref<GameObject> PreviewMark;
    VANTAGE_FIELDS(MyName, No, PriceAmount, LockImg, lockBg, PriceTxt, IsCharacter, IsMission, PreviewMark);
};

}  // namespace vantage
