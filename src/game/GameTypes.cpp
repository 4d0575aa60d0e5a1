#include "game/GameTypes.h"

namespace vantage {

void RegisterGameTypes() {}

}  // namespace vantage
