#include "game/GameTypes.h"

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "game/MyGameManager.h"
#include "menu/SfxHandler.h"
#include "platform/core/TypeRegistry.h"

namespace vantage {

void RegisterGameTypes() {
    TypeRegistry::Of<MyGameManager>();
    TypeRegistry::Of<ThirdPersonOrbitCamBasic>();
    TypeRegistry::Of<SfxHandler>();
}

}  // namespace vantage
