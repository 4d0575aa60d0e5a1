// One gun of the first-person rifle rig: its model, muzzle flash and shot sound.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

struct AudioClip;

struct FPS_GunsData {
    Ref<GameObject> GunObj;
    Ref<GameObject> Muzzle;
    Asset<AudioClip> GunShotClip;
    VANTAGE_FIELDS(GunObj, Muzzle, GunShotClip);
};

}  // namespace vantage
