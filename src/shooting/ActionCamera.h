// The bullet camera: a rig that flies the killing head shot to the last enemy in slow motion, filmed in one
// of three styles, and applies the hit when it lands.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"
#include "platform/time/Routine.h"

namespace vantage {

class Animator;
struct AudioClip;
class Camera;

class ActionCamera : public Component {
public:
    // No is the projectile model: 0 the bullet, 1 the arrow of bow and crossbow missions.
    void StartMoving(Transform& Tar, int No);
    void KillConfirm();
    void OffCamera();
    VANTAGE_OPS(KillConfirm, OffCamera);

    Ref<Transform> CameraTrans;
    Ref<Transform> Target;
    Ref<Transform> bulletCenter;
    Ref<Transform> LookAtObj;
    List<Ref<GameObject>> hitObj;
    List<Ref<GameObject>> Trails;
    float Speed = 0.0f;
    bool MoveNow = false;
    bool once = false;
    Asset<AudioClip> HitImpact;
    Ref<Animator> Anim;
    VANTAGE_FIELDS(CameraTrans, bulletCenter, LookAtObj, hitObj, Trails, Speed, HitImpact, Anim);

    int ActionNo = 0;
    bool OnceCheck = false;

protected:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine TimeSteps();
    Routine TimeSteps2();

    void FilmFromAfar(float dt);
    void FilmUpClose(float dt);
    void TurnTowardTarget(float factor, float dt);
    void Circle(float degreesPerSecond, float dt);
    void WidenView(float dt);
    Camera& View() const;
};

}  // namespace vantage
