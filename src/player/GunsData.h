// One weapon a player character can hold in a mission: its model, muzzle (or arrow), bullet start and sounds.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

struct AudioClip;

struct GunsData {
    Ref<GameObject> GunObj;
    Ref<GameObject> Muzzle;
    Ref<GameObject> SpawnPoint;
    int MinFov = 0;
    Asset<AudioClip> GunShotClip;
    Asset<AudioClip> ReloadClip;
    VANTAGE_FIELDS(GunObj, Muzzle, SpawnPoint, MinFov, GunShotClip, ReloadClip);
};

}  // namespace vantage
