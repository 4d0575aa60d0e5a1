#include "player/GunsData.h"

#include "platform/audio/AudioClip.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

void GunsData::Describe(RecordBuilder<GunsData>& record) {
    record.Field("GunObj", &GunsData::GunObj)
        .Field("Muzzle", &GunsData::Muzzle)
        .Field("SpawnPoint", &GunsData::SpawnPoint)
        .Field("MinFov", &GunsData::MinFov)
        .Field("GunShotClip", &GunsData::GunShotClip)
        .Field("ReloadClip", &GunsData::ReloadClip);
}

}  // namespace vantage
