// The player's health bar (the manager's PlayerHealthFill): it falls by a fixed share per hit, whatever the
// damage, for the third-person and the first-person player alike.
#pragma once

namespace vantage::HealthBar {

// An enemy bullet, and a zombie's bite on the sniper.
inline constexpr float kDropPerHit = 0.15f;
// A zombie's bite on the rifleman.
inline constexpr float kDropPerRifleBite = 0.1f;

}  // namespace vantage::HealthBar
