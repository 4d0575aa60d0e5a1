#include "player/FPS_GunsData.h"

#include "platform/audio/AudioClip.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

void FPS_GunsData::Describe(RecordBuilder<FPS_GunsData>& record) {
    record.Field("GunObj", &FPS_GunsData::GunObj)
        .Field("Muzzle", &FPS_GunsData::Muzzle)
        .Field("GunShotClip", &FPS_GunsData::GunShotClip);
}

}  // namespace vantage
