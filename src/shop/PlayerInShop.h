// A preview character on the shop's stage: puts the held gun away and draws the chosen one.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class Animator;

class PlayerInShop : public Component {
public:
    void SelectGun(int No);
    void EquipGun();
    void ChangeGun();
    // Called by the draw and put-away clips at the moment the gun reaches or leaves the hands.
    void ActiveGun();
    void DeActiveGun();

protected:
    void OnDisable() override;

private:
    void CanEquip();
    bool AlreadyEquipped();
    VANTAGE_OPS(SelectGun, EquipGun, ChangeGun, ActiveGun, DeActiveGun, CanEquip);

    Ref<Animator> Anim;
    List<Ref<GameObject>> Guns;
    VANTAGE_FIELDS(Anim, Guns);

    int CurrentGun = 0;
    bool EquipingGun = false;
};

}  // namespace vantage
