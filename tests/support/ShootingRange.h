// Shooting tests on the game fixture: a mission in play, a line of sight far from the fixture's objects,
// targets and soldiers placed on it, and a counter of the shots that alert the enemies.
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "support/GameScene.h"

namespace vantage {
class AiController;
class HitPart;
}  // namespace vantage

namespace vantage::test {

// A mission of the fixture with no vehicle, prop or target of its own, for tests that bring theirs.
inline constexpr int kPlainMission = 2;

// Sets mission `mission` up and steps past its briefing, as a retry or next-mission reload does.
void PlayMission(GameScene& game, int mission);

// Where shots start: the main camera is put here looking along +z, away from everything else.
inline constexpr glm::vec3 kRangeOrigin{0.0f, 200.0f, 0.0f};
inline constexpr glm::vec3 kRangeAhead{0.0f, 0.0f, 1.0f};

// Puts the main camera at kRangeOrigin looking along the range; the orbit camera moves it at the next frame,
// so a test aims just before it shoots.
void AimAlongRange(GameScene& game);
// Aims along the range, raises the scope and lifts the finger: one shot along the line of sight.
void FireAlongRange(GameScene& game);
// The point `distance` ahead on the line of sight.
glm::vec3 OnRange(float distance);

// A tagged box of one unit whose near face is `distance` ahead on the line of sight. Physics sees it from
// the next fixed step; Settle() steps that far.
GameObject& AddTarget(GameScene& game, const std::string& tag, float distance);

enum class Zone { Head, Body };
struct Soldier {
    GameObject& root;
    AiController& ai;
    HitPart& head;
    HitPart& body;
};
// A soldier (or civilian) standing `distance` ahead with `aimed`'s centre on the line of sight; his head
// and body zones are tagged "Enemy". A shooter is alerted by shots and counts as a kill when he dies.
Soldier AddSoldier(GameScene& game, float distance, Zone aimed, bool civilian = false, int health = 100);

// Lets physics take in new colliders and soldiers run their Start.
void Settle(GameScene& game);

// Subscribes to the manager's Fired list and counts its raises.
class FiredCounter : public Component {
public:
    void Listen();
    void Count() { ++count; }
    int count = 0;
};
FiredCounter& CountFired(GameScene& game);

}  // namespace vantage::test
