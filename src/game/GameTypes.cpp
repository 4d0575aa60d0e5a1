#include "game/GameTypes.h"

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "menu/SfxHandler.h"
#include "platform/core/TypeRegistry.h"
#include "shooting/ActionCamera.h"
#include "shooting/HitPart.h"

namespace vantage {

void RegisterGameTypes() {
    TypeRegistry::Of<MyGameManager>();
    TypeRegistry::Of<LevelData>();
    TypeRegistry::Of<SfxHandler>();
    TypeRegistry::Of<ThirdPersonOrbitCamBasic>();
    TypeRegistry::Of<HitPart>();
    TypeRegistry::Of<ActionCamera>();
}

}  // namespace vantage
