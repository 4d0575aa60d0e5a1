#include "game/GameTypes.h"

#include "camera/ChangeCamState.h"
#include "camera/CursorLockHide.h"
#include "camera/MM_Camera.h"
#include "camera/MouseLook.h"
#include "camera/ThirdPersonOrbitCamBasic.h"
#include "camera/Water.h"
#include "enemies/AiController.h"
#include "enemies/ProjectileMover.h"
#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "game/SplashHandler.h"
#include "menu/BackKey.h"
#include "menu/SfxHandler.h"
#include "platform/core/TypeRegistry.h"
#include "player/FPS_Player.h"
#include "player/PlayerController.h"
#include "shooting/ActionCamera.h"
#include "shooting/HitPart.h"

namespace vantage {

void RegisterGameTypes() {
    TypeRegistry::Of<MyGameManager>();
    TypeRegistry::Of<LevelData>();
    TypeRegistry::Of<SfxHandler>();
    TypeRegistry::Of<BackKey>();
    TypeRegistry::Of<PlayerController>();
    TypeRegistry::Of<FPS_Player>();
    TypeRegistry::Of<AiController>();
    TypeRegistry::Of<ProjectileMover>();
    TypeRegistry::Of<ThirdPersonOrbitCamBasic>();
    TypeRegistry::Of<HitPart>();
    TypeRegistry::Of<ActionCamera>();
    TypeRegistry::Of<SplashHandler>();
    TypeRegistry::Of<ChangeCamState>();
    TypeRegistry::Of<MM_Camera>();
    TypeRegistry::Of<Water>();
    TypeRegistry::Of<CursorLockHide>();
    TypeRegistry::Of<MouseLook>();
}

}  // namespace vantage
