// The dark surround beyond the scope picture's own square, out to the screen's edges on any screen shape: it
// takes the same opacity as the scope picture whenever the scope's fade sets it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class Image;

class ScopeSurround : public Component {
public:
    // Called by the fade's clip events, beside the scope picture's own SetAlpha.
    void SetAlpha(float alpha);
    VANTAGE_OPS(SetAlpha);

    List<Ref<Image>> Parts;
    VANTAGE_FIELDS(Parts);
};

}  // namespace vantage
