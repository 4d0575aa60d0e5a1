#include "platform/ui/Text.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

VANTAGE_COMPONENT(Text);

void Text::Describe(ComponentType& type) {
    using C = Text;
    TypeBuilder<C> builder(type);
    DescribeGraphic(builder);
    builder.Field(VANTAGE_FIELD(text_)).Field(VANTAGE_FIELD(fontSize_)).Field(VANTAGE_FIELD(alignment_));
}

}  // namespace vantage
