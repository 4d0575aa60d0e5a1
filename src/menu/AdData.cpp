#include "menu/AdData.h"

#include "platform/data/TypeBuilder.h"
#include "platform/ui/Sprite.h"

namespace vantage {}  // namespace vantage
