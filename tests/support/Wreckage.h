// Vehicles, explosive props and static targets built in code inside a mission in play, for the tests of
// what blows up and falls apart.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/data/Asset.h"
#include "support/GameScene.h"

namespace vantage {
class Exploded;
class Material;
class ObjectMoverAI;
class StaticEnemy;
}  // namespace vantage

namespace vantage::test {

// The material that burnt things show.
Asset<Material> BurntMaterial(GameScene& game);

struct Vehicle {
    GameObject& root;
    ObjectMoverAI& mover;
    GameObject& smoke;
    GameObject& blast;
    GameObject& body;
    // A loose part with a box collider.
    GameObject& door;
    GameObject& seat;
};
// A vehicle tagged "Car" at `position` with a box collider of its own, smoke and blast effects, a body
// mesh, two loose parts and a seat for riders; it drives through `waypoints` from the first frame.
Vehicle AddVehicle(GameScene& game, glm::vec3 position, const std::vector<glm::vec3>& waypoints = {});
bool HasExploded(const Vehicle& vehicle);
// A further loose part that has a mesh collider and no box collider.
GameObject& AddMeshPart(GameScene& game, Vehicle& vehicle);

// An explosive prop tagged "Exploder" with a mesh and a hidden blast effect.
Exploded& AddProp(GameScene& game, glm::vec3 position);

// A target tagged "SEnemy" with its own collider, a flare and two pieces held in place.
struct Target {
    GameObject& root;
    StaticEnemy& enemy;
    GameObject& flare;
    std::vector<GameObject*> pieces;
};
Target AddStaticTarget(GameScene& game, glm::vec3 position);

}  // namespace vantage::test
