// Walking-mission data of a mission record: posts, enemy groups, an extra object and the boss icon.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

struct Sprite;

struct PlayerWalkerMissionData {
    List<Ref<Transform>> NxtStepPos;
    List<Ref<GameObject>> Enemies;
    Ref<GameObject> Extra;
    Asset<Sprite> BossSprite;
    VANTAGE_FIELDS(NxtStepPos, Enemies, Extra, BossSprite);
};

}  // namespace vantage
