/*
 * Registers the label component and describes its fields after those of Graphic.
 */
#include "platform/ui/Text.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

VANTAGE_COMPONENT(Text);

void Text::Describe(ComponentType& type) {
    TypeBuilder<Text>(type).Fields<Graphic>().Fields();
}

}  // namespace vantage
