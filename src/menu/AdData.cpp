#include "menu/AdData.h"

#include "platform/data/TypeBuilder.h"
#include "platform/ui/Sprite.h"

namespace vantage {

void AdData::Describe(RecordBuilder<AdData>& record) {
    using C = AdData;
    record.Field(VANTAGE_FIELD(GameTitle)).Field(VANTAGE_FIELD(Link)).Field(VANTAGE_FIELD(AdImg));
}

}  // namespace vantage
