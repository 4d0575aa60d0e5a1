/*
 * Lowers the caller's health in place and drives its animator.
 */
#include "enemies/EnemyBody.h"

#include "platform/anim/Animator.h"

namespace vantage::EnemyBody {

bool SurvivesHit(int& health, int damage, Animator& body) {
    health -= damage;
    // Exactly zero is death: 15 health less 15 damage returns false.
    if (health <= 0) {
        return false;
    }
    body.SetTrigger("GotHit");
    return true;
}

void Celebrate(Animator& body) {
    body.SetBool("Shoot", false);
    body.SetTrigger("Dance");
}

}  // namespace vantage::EnemyBody
