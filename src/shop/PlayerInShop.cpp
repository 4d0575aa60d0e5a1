/*
 * Swaps the gun of a preview character through timed animation steps. SelectGun draws at once when
 * the hands are empty, or first puts the held gun back and draws two seconds later. EquipingGun
 * drops further picks until CanEquip clears it, two seconds after a direct draw or four after a
 * swap.
 */
#include "shop/PlayerInShop.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

VANTAGE_COMPONENT(PlayerInShop);

void PlayerInShop::SelectGun(int No) {
    if (EquipingGun) {
        return;
    }
    EquipingGun = true;
    GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (AlreadyEquipped()) {
        ChangeGun();
    } else {
        EquipGun();
    }
    // Set in the same call that starts the animation, so that ActiveGun finds the new number when
    // the draw clip calls it.
    CurrentGun = No;
}

bool PlayerInShop::AlreadyEquipped() {
    return Guns[0]->ActiveInHierarchy() || Guns[1]->ActiveInHierarchy();
}

void PlayerInShop::ChangeGun() {
    Anim->SetTrigger("PutBack");
    CancelInvoke("EquipGun");
    Invoke("EquipGun", 2.0f);
}

void PlayerInShop::EquipGun() {
    Anim->SetTrigger("Equip");
    Invoke("CanEquip", 2.0f);
}

void PlayerInShop::CanEquip() {
    EquipingGun = false;
}

void PlayerInShop::ActiveGun() {
    Guns[CurrentGun]->SetActive(true);
}

void PlayerInShop::DeActiveGun() {
    for (const Ref<GameObject>& gun : Guns) {
        gun->SetActive(false);
    }
}

// Returns the character to a fixed place and facing with no gun shown, ready for its next preview.
void PlayerInShop::OnDisable() {
    Transform& transform = GetTransform();
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalPosition({-0.26f, -1.0f, -7.95f});
    DeActiveGun();
}

}  // namespace vantage
