/*
 * Names each component class once as a template argument to TypeRegistry::Of and drops the result,
 * so the calls matter only for what they do inside the registry. The long include list serves
 * those calls, as it brings in the class definitions. The work has to be done before the first
 * scene is loaded, because the loader finds components by name.
 */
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
#include "menu/InHouseAds.h"
#include "menu/MissionPages.h"
#include "menu/PanelFade.h"
#include "menu/SfxHandler.h"
#include "menu/ShowinHouseAd.h"
#include "platform/core/TypeRegistry.h"
#include "player/FPS_Player.h"
#include "player/PlayerController.h"
#include "practice/StatePose.h"
#include "practice/TrainingTarget.h"
#include "shooting/ActionCamera.h"
#include "shooting/Exploded.h"
#include "shooting/FlyMe.h"
#include "shooting/HitPart.h"
#include "shooting/HitPartZombie.h"
#include "shooting/ObjectMoverAI.h"
#include "shooting/StaticEnemy.h"
#include "shooting/TargetHitPart.h"
#include "shooting/ScopeSurround.h"
#include "shooting/TaskMini.h"
#include "shop/MM_Player.h"
#include "shop/Mylocker.h"
#include "shop/PlayerInShop.h"
#include "zombies/PrisonerInZombie.h"
#include "zombies/Zombie.h"
#include "zombies/ZombieGait.h"

namespace vantage {

// A new component needs both its include above and a line here. Leaving the line out still
// compiles, so the gap would show only when a scene names the type. A renamed or deleted class, by
// contrast, stops the build at its line.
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
    TypeRegistry::Of<ObjectMoverAI>();
    TypeRegistry::Of<Exploded>();
    TypeRegistry::Of<FlyMe>();
    TypeRegistry::Of<StaticEnemy>();
    TypeRegistry::Of<TaskMini>();
    TypeRegistry::Of<ScopeSurround>();
    TypeRegistry::Of<Mylocker>();
    TypeRegistry::Of<PlayerInShop>();
    TypeRegistry::Of<MM_Player>();
    TypeRegistry::Of<InHouseAds>();
    TypeRegistry::Of<ShowinHouseAd>();
    TypeRegistry::Of<MissionPages>();
    TypeRegistry::Of<PanelFade>();
    TypeRegistry::Of<SplashHandler>();
    TypeRegistry::Of<ChangeCamState>();
    TypeRegistry::Of<MM_Camera>();
    TypeRegistry::Of<Water>();
    TypeRegistry::Of<CursorLockHide>();
    TypeRegistry::Of<MouseLook>();
    // These take their own entries beside HitPart and the others above: an entry covers just the
    // class it names.
    TypeRegistry::Of<HitPartZombie>();
    TypeRegistry::Of<TargetHitPart>();
    TypeRegistry::Of<TrainingTarget>();
    TypeRegistry::Of<Zombie>();
    TypeRegistry::Of<PrisonerInZombie>();
    TypeRegistry::Of<ZombieGait>();
    TypeRegistry::Of<StatePose>();
}

}  // namespace vantage
