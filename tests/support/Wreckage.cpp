/*
 * Assembles vehicles, explosive props and static targets from plain objects, wiring each behaviour
 * component to the effects, loose parts and burnt material it works with. Effects that belong to
 * an explosion start inactive, and loose parts start kinematic with their colliders off, so a test
 * can tell the state before the blast from the state after it. The returned structs hold
 * references into the scene and own nothing, so they are usable only while those objects live.
 */
#include "support/Wreckage.h"

#include <nlohmann/json.hpp>

#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "shooting/Exploded.h"
#include "shooting/ObjectMoverAI.h"
#include "shooting/StaticEnemy.h"

namespace vantage::test {

namespace {
GameObject& Child(GameObject& parent, const std::string& name, glm::vec3 local, bool active = true) {
    GameObject& child = parent.GetScene().CreateObject(name, &parent.GetTransform());
    child.GetTransform().SetLocalPosition(local);
    child.SetActive(active);
    return child;
}

// A part that comes loose: held by a kinematic body, its collider off until then.
template <class C>
C& LoosePart(GameObject& part) {
    // The kinematic body keeps the part in place under its parent, and the disabled collider keeps
    // it from catching shots meant for the whole object.
    part.AddComponent<Rigidbody>().SetKinematic(true);
    C& collider = part.AddComponent<C>();
    collider.SetEnabled(false);
    return collider;
}

Asset<Mesh> BoxMesh(GameScene& game) {
    return game.GetEngine().Get<AssetRegistry>().Resolve<Mesh>("mesh:box");
}
}  // namespace

GameObject& AddMeshPart(GameScene& game, Vehicle& vehicle) {
    // Built inactive, so that the collider has its mesh before it is first enabled.
    GameObject& panel = Child(vehicle.root, "Panel", {-1.2f, 0, 0}, false);
    MeshCollider& collider = LoosePart<MeshCollider>(panel);
    collider.SetMesh(BoxMesh(game));
    collider.SetConvex(true);
    panel.SetActive(true);
    // Joins the same list as the door, so the mover treats both as parts to throw off.
    vehicle.mover.Explodables.Add(panel);
    return panel;
}

Asset<Material> BurntMaterial(GameScene& game) {
    AssetRegistry& assets = game.GetEngine().Get<AssetRegistry>();
    // Vehicles and props share one definition, so only the first call in an engine defines it and
    // later calls resolve the existing one.
    if (!assets.Find<Material>("material", "burnt_test")) {
        assets.Define("material", "burnt_test", nlohmann::json::parse(R"({"color": "#202020"})"));
    }
    return assets.Resolve<Material>("material:burnt_test");
}

Vehicle AddVehicle(GameScene& game, glm::vec3 position, const std::vector<glm::vec3>& waypoints) {
    Scene& scene = game.ActiveScene();
    GameObject& root = scene.CreateObject("Vehicle");
    root.SetTag("Car");
    root.GetTransform().SetPosition(position);
    BoxCollider& own = root.AddComponent<BoxCollider>();
    own.SetSize({2.0f, 1.0f, 4.0f});
    GameObject& smoke = Child(root, "Smoke", {0, 1, 0}, false);
    GameObject& blast = Child(root, "Blast", {0, 1, 0}, false);
    GameObject& body = Child(root, "Body", {0, 0, 0});
    body.AddComponent<MeshRenderer>().SetMesh(BoxMesh(game));
    GameObject& door = Child(root, "Door", {1.2f, 0, 0});
    // The door spans x 1.15 to 1.25, just outside the vehicle's own box, which ends at x 1.
    LoosePart<BoxCollider>(door).SetSize({0.1f, 0.8f, 1.0f});
    GameObject& seat = Child(root, "Seat", {0, 0.5f, 0});

    ObjectMoverAI& mover = root.AddComponent<ObjectMoverAI>();
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        // Waypoints are scene roots, not children of the vehicle, since children would move along
        // with it and never be reached.
        GameObject& point = scene.CreateObject("Waypoint" + std::to_string(i));
        point.GetTransform().SetPosition(waypoints[i]);
        mover.Path.Add(point.GetTransform());
    }
    // Without waypoints the vehicle stays parked.
    mover.CanRun = !waypoints.empty();
    mover.OwnCols.Add(own);
    mover.Explodables.Add(door);
    mover.SmokeParticle = smoke;
    mover.ExplodeParticles = blast;
    mover.BodyMesh = body.GetComponent<MeshRenderer>();
    mover.BurntMat = BurntMaterial(game);
    // The order must match the struct's members; most are plain object references, so swapping
    // smoke and blast would still compile.
    return {root, mover, smoke, blast, body, door, seat};
}

bool HasExploded(const Vehicle& vehicle) {
    // The blast effect is built inactive, so its own active flag serves as the sign of an
    // explosion.
    return vehicle.blast.ActiveSelf();
}

Exploded& AddProp(GameScene& game, glm::vec3 position) {
    GameObject& prop = game.ActiveScene().CreateObject("Barrel");
    prop.SetTag("Exploder");
    prop.GetTransform().SetPosition(position);
    prop.AddComponent<BoxCollider>();
    prop.AddComponent<MeshRenderer>().SetMesh(BoxMesh(game));
    GameObject& blast = Child(prop, "Blast", {0, 0, 0}, false);
    Exploded& exploded = prop.AddComponent<Exploded>();
    exploded.Exp = blast;
    exploded.BurntMat = BurntMaterial(game);
    return exploded;
}

Target AddStaticTarget(GameScene& game, glm::vec3 position) {
    GameObject& root = game.ActiveScene().CreateObject("Mast");
    root.SetTag("SEnemy");
    root.GetTransform().SetPosition(position);
    BoxCollider& own = root.AddComponent<BoxCollider>();
    GameObject& flare = Child(root, "Flare", {0, 1, 0});
    StaticEnemy& enemy = root.AddComponent<StaticEnemy>();
    enemy.OwnCollider = own;
    enemy.flare = flare;
    std::vector<GameObject*> pieces;
    for (int i = 0; i < 2; ++i) {
        // The pieces are centred at heights 0.25 and 0.75 and are 0.45 tall, which leaves a gap of
        // 0.05 between them so that they do not overlap when their colliders come on.
        GameObject& piece = Child(root, "Piece" + std::to_string(i), {0, 0.25f + 0.5f * i, 0});
        BoxCollider& collider = LoosePart<BoxCollider>(piece);
        collider.SetSize({0.9f, 0.45f, 0.9f});
        enemy.BC.Add(collider);
        pieces.push_back(&piece);
    }
    return {root, enemy, flare, pieces};
}

}  // namespace vantage::test
