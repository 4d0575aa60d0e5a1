#include "menu/AdData.h"

#include "platform/data/TypeBuilder.h"
#include "platform/ui/Sprite.h"

namespace vantage {

void AdData::Describe(RecordBuilder<AdData>& record) {
    record.Field("GameTitle", &AdData::GameTitle).Field("Link", &AdData::Link).Field("AdImg", &AdData::AdImg);
}

}  // namespace vantage
