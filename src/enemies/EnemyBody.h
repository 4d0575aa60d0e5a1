// What a soldier's and a zombie's body do alike when shot and when the player has fallen.
#pragma once

namespace vantage {
class Animator;
}

namespace vantage::EnemyBody {

// Takes the damage off the health; while some remains the body flinches and this is true.
bool SurvivesHit(int& health, int damage, Animator& body);
// Stops firing and dances over the fallen player.
void Celebrate(Animator& body);

}  // namespace vantage::EnemyBody
