// A mission target that neither moves nor fights (a radio mast, a fuel tank): one shot counts it as a kill,
// breaks it into loose pieces and may set off its mini task and kill its linked soldier.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class AiController;
class BoxCollider;
class TaskMini;

class StaticEnemy : public Component {
public:
    void KillMe();
    VANTAGE_OPS(KillMe);

    bool DeadAlready = false;
    List<Ref<BoxCollider>> BC;
    Ref<BoxCollider> OwnCollider;
    Ref<GameObject> flare;
    Ref<TaskMini> Task;
    bool HasEnemy = false;
    Ref<AiController> Ac;
    VANTAGE_FIELDS(BC, OwnCollider, flare, Task, HasEnemy, Ac);
};

}  // namespace vantage
