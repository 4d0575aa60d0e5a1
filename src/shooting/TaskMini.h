// A small scripted consequence of a static target: a prisoner who runs off to a point and vanishes, or a
// field of objects that turn burnt and show what the fire left.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"
#include "platform/time/Routine.h"

namespace vantage {

class Animator;
class Material;
class MeshRenderer;

class TaskMini : public Component {
public:
    void Actnow();
    void RunNow();
    Routine Running();
    VANTAGE_OPS(Actnow, RunNow, Running);

    bool isPrisoner = false;
    bool Harvest = false;
    List<Ref<MeshRenderer>> MeshesToBurn;
    Ref<GameObject> ExtraThings;
    Asset<Material> BurntMats;
    Ref<Animator> anim;
    Ref<Transform> RunAwayPos;
    VANTAGE_FIELDS(isPrisoner, Harvest, MeshesToBurn, ExtraThings, BurntMats, anim, RunAwayPos);
};

}  // namespace vantage
