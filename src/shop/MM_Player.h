// The character standing in the main menu, with the smoke and the halo its idle animation calls up.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class MM_Player : public Component {
public:
    void ActiveSmoke();
    void ActiveHalo();

private:
    void OffHalo();
    VANTAGE_OPS(ActiveSmoke, ActiveHalo, OffHalo);

    Ref<GameObject> Smoke;
    Ref<GameObject> Halo;
    VANTAGE_FIELDS(Smoke, Halo);
};

}  // namespace vantage
