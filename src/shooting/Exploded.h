// A prop that goes off when shot: an explosive barrel that pushes loose bodies and kills the figures its
// blast catches, or a power-up that rewards the player once.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class Material;

class Exploded : public Component {
public:
    void ExplodeWithForce();
    VANTAGE_OPS(ExplodeWithForce);

    Ref<GameObject> Exp;
    Asset<Material> BurntMat;
    Ref<GameObject> Bomb;
    bool JustExploder = false;
    bool JustPowerUp = false;
    float radius = 5.0f;
    float power = 10.0f;
    VANTAGE_FIELDS(Exp, BurntMat, Bomb, JustExploder, JustPowerUp, radius, power);

    bool Once = false;

private:
    void UsePowerUp();
    void Blast();
};

}  // namespace vantage
