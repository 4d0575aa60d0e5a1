// A vehicle (car or helicopter) on a loop of waypoints: worn down by shots, blown up by them or by its
// riders' deaths, and a mission's success when it reaches a "Finish" volume.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class BoxCollider;
class Material;
class MeshRenderer;

class ObjectMoverAI : public Component {
public:
    // One shot on the vehicle.
    void ExplodeMe();
    // A rider died, or the vehicle reached "Finish".
    void ExplodeMeNow();
    // The blast on the riders within reach.
    void ExplodeWithForce();
    VANTAGE_OPS(ExplodeMe, ExplodeMeNow, ExplodeWithForce);

    List<Ref<Transform>> Path;
    List<Ref<Transform>> Tyres;
    List<Ref<GameObject>> Explodables;
    List<Ref<BoxCollider>> OwnCols;
    bool HasTyres = false;
    int currentIndex = 0;
    bool CanRun = false;
    bool FreezeRot = false;
    bool Switchable = false;
    bool NotLooped = false;
    bool IsHeli = false;
    float Speed = 2.0f;
    Ref<GameObject> SmokeParticle;
    Ref<GameObject> ExplodeParticles;
    int bulletCount = 0;
    Asset<Material> BurntMat;
    Ref<MeshRenderer> BodyMesh;
    int Health = 3;
    bool ContainsEnemy = false;
    VANTAGE_FIELDS(Path, Tyres, Explodables, OwnCols, HasTyres, CanRun, FreezeRot, Switchable, NotLooped,
                   IsHeli, Speed, SmokeParticle, ExplodeParticles, BurntMat, BodyMesh, Health, ContainsEnemy);

    int EnemyCount = 0;
    bool Once = false;

protected:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    // Shots free each loose part's box collider; riders free its box collider, or its mesh collider.
    enum class PartCollider { Box, BoxOrMesh };
    void Explode(PartCollider parts);
};

}  // namespace vantage
