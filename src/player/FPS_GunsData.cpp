#include "player/FPS_GunsData.h"

#include "platform/audio/AudioClip.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

void FPS_GunsData::Describe(RecordBuilder<FPS_GunsData>& record) {
    using C = FPS_GunsData;
    record.Field(VANTAGE_FIELD(GunObj)).Field(VANTAGE_FIELD(Muzzle)).Field(VANTAGE_FIELD(GunShotClip));
}

}  // namespace vantage
