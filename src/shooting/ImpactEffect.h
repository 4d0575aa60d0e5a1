// The impact effects a hit shows, by their place in the game manager's HitEffects list (the scene's
// HitEffects/Effect<n> objects); the game never shows index 4.
#pragma once

#include <glm/vec3.hpp>

namespace vantage {

namespace ImpactEffect {
enum Kind : int {
    Scenery = 0,        // any tag the shot has no row for
    Target = 1,         // a static enemy, a bomb, a practice target or a zombie's zone
    Wood = 2,           // wood, a vehicle or an explosive prop
    Tree = 3,           // a tree
    Blood = 5,          // every hit on a body's zone, half a metre above it
    HeadShot = 6,       // a head hit on a soldier or a civilian, at the zone
    Water = 7,          // water
    TargetAppears = 8,  // a practice target coming up
    Arrow = 9,          // every impact of a bow or crossbow mission, whatever was asked
};
// The length of the scene's list.
inline constexpr int kCount = 10;
// Blood shows this far above the zone that was hit, a target's appear effect this far above the target.
inline constexpr glm::vec3 kBloodRise{0.0f, 0.5f, 0.0f};
inline constexpr glm::vec3 kTargetAppearsRise{0.0f, 0.2f, 0.0f};
}  // namespace ImpactEffect

}  // namespace vantage
