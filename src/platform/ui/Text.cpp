#include "platform/ui/Text.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

void Text::Describe(ComponentType& type) {
    TypeBuilder<Text> builder(type);
    DescribeGraphic(builder);
    builder.Field("Text", &Text::text_)
        .Field("FontSize", &Text::fontSize_)
        .Field("Alignment", &Text::alignment_);
}

}  // namespace vantage
