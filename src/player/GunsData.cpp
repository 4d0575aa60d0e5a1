/*
 * Hands the weapon record's fields to the record builder one by one, in the order in which the
 * struct declares them.
 */
#include "player/GunsData.h"

#include "platform/audio/AudioClip.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

void GunsData::Describe(RecordBuilder<GunsData>& record) {
    using C = GunsData;
    record.Field(VANTAGE_FIELD(GunObj))
        .Field(VANTAGE_FIELD(Muzzle))
        .Field(VANTAGE_FIELD(SpawnPoint))
        .Field(VANTAGE_FIELD(MinFov))
        .Field(VANTAGE_FIELD(GunShotClip))
        .Field(VANTAGE_FIELD(ReloadClip));
}

}  // namespace vantage
