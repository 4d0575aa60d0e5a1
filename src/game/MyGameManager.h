// The hub of the game scene: every panel, label and effect, the player rig, the camera and the mission state.
#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"
#include "platform/time/CallbackList.h"
#include "platform/time/Routine.h"

namespace vantage {

class Animator;
class AnimatorController;
struct AudioClip;
class AudioSource;
class HitPart;
class Image;
class LevelData;
class Material;
class PlayerController;
class RectTransform;
class Slider;
struct Sprite;
class Text;
class ThirdPersonOrbitCamBasic;
struct Template;

class MyGameManager : public Component {
public:
    MyGameManager();

    // Operations by topic, each group defined in the file it names. Those marked "by name" are declared in
    // VANTAGE_OPS after the groups: buttons, animation clips and delayed calls reach them by their names.

    // Saved progress and cash (MyGameManagerCash.cpp).
    void UpdateCashInBank(int amount);  // by name
    int CurrentCashBalance();           // by name

    // Sound, music, vibration and the settings panel (menu/MyGameManagerSettings.cpp).
    void OnClickSoundBtn();             // by name
    void OnClickMusicBtn();             // by name
    void OnClickVibration();            // by name
    void OnClickSettings(bool Active);  // by name

    // Daily rewards (shop/MyGameManagerDailyReward.cpp).
    void OnClickDailyReward(bool Active);  // by name
    void DailyRewardCollect(int i);        // by name

    // Main menu: the choosers, the notices and the result reward (menu/MyGameManagerMainMenu.cpp).
    void PlayGame();                        // by name
    void MM_Lvl_Selection(bool Active);     // by name
    void OnClickPracticeMode(bool Active);  // by name
    void OnClickZombieMode(bool Active);    // by name
    void PlaySelectiveMission(int LvlNo);   // by name
    void ShowUnlockNot();                   // by name
    void OffUnlockNot();                    // by name
    void ShowAdNot(std::string Msg, bool Isplayed);
    void offAdNot();                    // by name
    void ShowShopNot(std::string Msg);  // by name
    void offShopNot();                  // by name
    void ClaimReward();                 // by name
    void WatchVideoAdForCash();         // by name
    void RateUs();                      // by name

    // Shop: the lockers' action buttons, the shop screen and its preview (shop/MyGameManagerShop.cpp).
    void SelectCurrentGun();        // by name
    void UnlockCurrentGun();        // by name
    void SelectCurrentCharacter();  // by name
    void UnlockCurrentCharacter();  // by name
    void SelectAndUnlockBtnsSet(bool IsCharacter, bool IsLocked);
    void OnClickShop(bool Active);  // by name
    void SelectCharacter(int No);   // by name
    void SelectGun(int No);         // by name
    void UpdateCharacter(int No);   // by name
    void UpdateGun(int No);         // by name

    // Mission set-up (MyGameManagerMissionSetup.cpp) and the briefing ticker (MyGameManagerBriefing.cpp).
    bool PlayerHasParent();             // by name
    void ShowMassage(std::string Msg);  // by name
    void CloseBriefing();               // by name

    // Aim and fire input (shooting/MyGameManagerAim.cpp).
    void leftSideOfScreenTouched(bool Check);    // by name
    void RightSideOfScreenTouched(bool Check);   // by name
    void BottomSideOfScreenTouched(bool Check);  // by name
    void UpdatedCameraAngle(float Val);          // by name
    float GetCameraH();                          // by name
    void AimDown();                              // by name
    void OnReleaseTap();                         // by name
    void ResetRotate();                          // by name
    void OnCross();                              // by name
    void ShakeCamEffect();                       // by name
    void SetSmooth(float Smt);                   // by name
    void Release();                              // by name
    void ONTap();                                // by name

    // Shot resolution (shooting/MyGameManagerShot.cpp).
    void ShellSound();         // by name
    void ApplyBulletImpact();  // by name
    bool CanShootActionBullet(HitPart& HP);
    void ShootProjectile();  // by name

    // Score pop-ups (shooting/MyGameManagerScore.cpp) and hit effects (shooting/MyGameManagerHitEffects.cpp).
    void ActiveScoreHeadShot(Transform& Trans);
    void ActiveScore(Transform& Trans, int ScoreAmount);
    void ActiveHeadShot(Transform& trans);
    void ApplyHitEffect(int HitNo, glm::vec3 Pos);
    void ApplyTargetActiveEffect(glm::vec3 Pos);

    // The HUD's aim marks: the small crosshair of the mission's weapon kind and the mark that flashes on a
    // hit, red on a head (shooting/MyGameManagerHud.cpp).
    void ShowWeaponCrossHair();
    void ShowHitMarker(bool Head);
    void HideHitMarker();  // by name
    // The HUD steps aside for the bullet camera's flight and comes back to a mission that goes on.
    void HideHudForBulletCamera();
    void ShowHudAfterBulletCamera();

    // Damage feedback (player/MyGameManagerDamageFeedback.cpp).
    void ZombieDamageEffect();
    void LateOffZombieAttackPng();  // by name
    void DamageIndicator(Transform& target);
    void OffBllodSplash();  // by name

    // Kill tracking and mission end (MyGameManagerMissionEnd.cpp).
    void KillStatus();
    void IncreaseTotalKill();
    void BossKilled();
    void KillStatusPlayerMover();
    void LateMissionFailed();  // by name
    void YouDied();
    void MissionEnd(bool Status, int delay);
    void ResetMission();  // by name
    void Home();          // by name

    // Walking missions: the walk to the next post (MyGameManagerWalking.cpp).
    void MovePlayerToNextPosition(Transform& Dest);

    // Free-play arenas: the start-up and the practice range (practice/MyGameManagerPractice.cpp), zombie
    // mode's zombies, pick-ups, prisoners and blast skeletons (zombies/MyGameManagerZombies.cpp).
    void SetPracticeModeOn(int No);       // by name
    void ActiveNextTargetPracticeMode();  // by name
    void CreateRandomZombie(glm::vec3 TempPos);
    void CreateNumberZombie(glm::vec3 TempPos, int No);
    void ActiveNextZombie();           // by name
    void ActiveNumberZombie(int No);   // by name
    void CreateNextZombieWave();       // by name
    void ZombieKillStatus();           // by name
    void ZombiePrisonerKillCounter();  // by name
    void RevivePrisoner();             // by name
    void PlayerGotPower();             // by name
    void CreateSkeleton(Transform& Trans);
    // The next start of the game scene opens arena No instead of the menu (the command line's --arena).
    static void OpenArenaAtStart(int No);

    // The operations marked "by name" above, called by buttons, animation clips and delayed calls.
    VANTAGE_OPS(OffBllodSplash, LateOffZombieAttackPng, UpdateCashInBank, CurrentCashBalance, OnClickSoundBtn,
                OnClickMusicBtn, OnClickVibration, OnClickSettings, OnClickDailyReward, DailyRewardCollect,
                PlayGame, MM_Lvl_Selection, OnClickPracticeMode, OnClickZombieMode, PlaySelectiveMission,
                ShowUnlockNot, OffUnlockNot, offAdNot, ShowShopNot, offShopNot, ClaimReward,
                WatchVideoAdForCash, RateUs, SelectCurrentGun, UnlockCurrentGun, SelectCurrentCharacter,
                UnlockCurrentCharacter, OnClickShop, SelectCharacter, SelectGun, UpdateCharacter, UpdateGun,
                ResetMission, Home, PlayerHasParent, ShowMassage, CloseBriefing, leftSideOfScreenTouched,
                RightSideOfScreenTouched, BottomSideOfScreenTouched, UpdatedCameraAngle, GetCameraH, AimDown,
                OnReleaseTap, ResetRotate, OnCross, ShakeCamEffect, SetSmooth, Release, ONTap, ShellSound,
                ApplyBulletImpact, ShootProjectile, HideHitMarker, LateMissionFailed, SetPracticeModeOn,
                ActiveNextTargetPracticeMode, ActiveNextZombie, ActiveNumberZombie, CreateNextZombieWave,
                ZombieKillStatus, ZombiePrisonerKillCounter, RevivePrisoner, PlayerGotPower);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Start-up (MyGameManager.cpp): stored mission, gun and character numbers that fit none of the scene's
    // lists are read as the nearest valid ones before any component reads them
    // (MyGameManagerStoredChoices.cpp), and the menu's character is shown
    // (shop/MyGameManagerMenuCharacter.cpp).
    void CorrectStoredChoices();
    void ActiveMM_Character(int No);
    // Opens a chooser over the main menu, or closes it and shows the menu again
    // (menu/MyGameManagerMainMenu.cpp).
    void ShowMenuChooser(GameObject& chooser, bool Active);

    // Mission set-up and the briefing ticker.
    Routine SetLevelData();
    Routine PlayText(std::string Msg);

    // Shot resolution: the receiver chosen by the hit object's tag, then the rules of particular missions.
    void DispatchShot(GameObject& target, glm::vec3 point);
    void ApplyMissionRules(GameObject& target);
    Routine BulletImpactSteps();
    Routine ScoreSteps();
    void PlayHitEffect(int HitNo, glm::vec3 Pos);

    Routine MissionEndSteps(bool Status, int delay);
    Routine ResetmissionSteps(int Delay);
    Routine MovingPlayerSteps(Ref<Transform> Dest);
    Routine SetPractiseMode(int No);
    static int ArenaAtStart;

    // Fields, all set by the scene unless they start with a value: in the class's declared order, each with
    // the access that other components rely on.
public:
    static Ref<MyGameManager> Instance;

    Ref<GameObject> Player;
    Ref<GameObject> PlayerCharacter;
    Ref<GameObject> MainCamera;
    Ref<GameObject> CrossHair;
    Ref<GameObject> ScoreObj;
    Ref<GameObject> M_AssignObj;
    Ref<GameObject> IA_Cars;
    Ref<GameObject> MM_data;
    Ref<GameObject> ShopData;

private:
    Ref<Transform> PlayerRefPos;
    List<Ref<GameObject>> Characters;
    List<Ref<GameObject>> MM_Characters;
    List<Ref<GameObject>> Missions;
    List<Ref<GameObject>> PracticeModes;
    List<Ref<GameObject>> MC_ProgressionSprites;
    List<Ref<GameObject>> CharactersInShop;
    List<Ref<GameObject>> CharacterBtns;
    List<Ref<GameObject>> GunsBtns;

public:
    List<Asset<Template>> EnemyBulletPrefabs;
    List<Asset<Sprite>> CrosshairSprites;

private:
    Asset<Template> ActionBulletPrefab;
    Asset<Template> SkeletonPrefab;
    List<Ref<GameObject>> BloodPngs;

public:
    List<Ref<Transform>> TargetsForEnemy;

private:
    List<Asset<Sprite>> BossPreviewSprites;

public:
    Ref<Text> MissionDesText;
    Ref<Text> ScoreTxt;
    Ref<GameObject> TapObj;
    Ref<GameObject> TapImg;
    Ref<GameObject> Gp_Panel;
    Ref<GameObject> completePanel;
    Ref<GameObject> failPanel;
    Ref<GameObject> HealthBar;
    Ref<GameObject> VibOn;
    Ref<GameObject> VibOff;
    Ref<GameObject> LoadingPanel;
    Ref<GameObject> HandObj;
    Ref<GameObject> KillCountBossObj;
    Ref<GameObject> MM_Panel;
    Ref<GameObject> ShopPanel;
    Ref<GameObject> AdNotObj;
    Ref<GameObject> ShopNotObj;
    Ref<GameObject> PracticeModePanel;
    Ref<GameObject> CoinsObj;
    Ref<GameObject> M_PlayNow;
    Ref<GameObject> ZombieAttackPng;
    Ref<GameObject> YouDiedPanel;
    Asset<Template> ExplosivePrafab;
    Asset<Template> PowerupPrefab;
    Ref<GameObject> ZombieModePanel;
    Ref<GameObject> UnlockGunBtn;
    Ref<GameObject> SelectGunBtn;
    Ref<GameObject> UnlockCharacterbtn;
    Ref<GameObject> SelectCharacterBtn;
    Ref<GameObject> DailyRewardPanel;
    Ref<GameObject> LevelSelectionPanel;
    Ref<GameObject> UnlockLvlNot;

private:
    Ref<RectTransform> ProgressionIcon;
    Ref<ThirdPersonOrbitCamBasic> ML;

public:
    Ref<LevelData> LD;
    CallbackList Fired;
    CallbackList PlayerDied;
    List<std::string> MissionTextsStrings;
    List<std::string> BaseNameStrings;
    List<Ref<Text>> CashTxt;

private:
    List<int> PiX;

public:
    Ref<GameObject> SettingBtn;
    Ref<Text> MissionNoTxt;
    Ref<Text> KillCountTxt;
    Ref<Text> KillCountBossTxt;
    Ref<Text> HeadShotScoreTxt;
    Ref<Text> TotalScoreTxt;
    Ref<Text> BaseNameTxt;
    int EnemyKillCounter = 0;
    int TotalEnemyKillCounter = 0;
    int ZombieKillCount = 0;
    int ZombiePrisonerKillCount = 0;
    Ref<GameObject> RiffleGun;
    Ref<GameObject> CrossHairobj;

private:
    Ref<Slider> MusicSlider;
    Ref<Slider> SoundSlider;

public:
    Ref<GameObject> PlayerBloodDrip;
    Ref<GameObject> BulletBloodImpact;

private:
    List<Ref<GameObject>> HitEffects;
    List<Asset<AudioClip>> ShellSfx;
    Ref<AudioSource> ShellSource;

public:
    Ref<Image> PlayerHealthFill;
    Ref<Image> BossPreviewMcL;
    Ref<Image> BossPreviewMcR;
    Ref<Image> leftSideImg;
    Ref<Image> RightSideImg;
    Ref<Image> BottomSideImg;

private:
    bool PlayercanRotate = false;
    glm::quat P_TargetRotation{1.0f, 0.0f, 0.0f, 0.0f};

public:
    int CurrentCharacterNo = 0;
    int CurrentGunNo = 0;

private:
    int CurrentMissionNo = 0;
    bool MissionContinue = false;
    Ref<Animator> PlayerAnim;
    Ref<PlayerController> PC;

public:
    bool PlayerMoverMission = false;
    Asset<AnimatorController> SniperController;
    Asset<AnimatorController> BowArrowController;

private:
    List<Ref<GameObject>> ArrowCountIcons;
    Ref<RectTransform> DirectionArrow;

public:
    glm::vec3 Dirc{0.0f};

private:
    List<Asset<Template>> ZombiePrefabs;
    List<Asset<Material>> SkyBoxes;
    List<Ref<Transform>> ShopTempPos;
    int MissionNoEvent = 0;
    int headshotTotalScore = 0;
    bool CanShootAgain = false;

public:
    bool PlayerIsAiming = false;
    // The settings panel, closed until its button opens it; its own close button or Esc closes it.
    Ref<GameObject> SettingsPanel;
    // The HUD's small crosshairs, one per weapon kind (sniper, rifle, bow, crossbow, in that order), and the
    // hit marker.
    List<Asset<Sprite>> WeaponCrossHairs;
    Ref<Image> HitMarker;
    VANTAGE_FIELDS(Player, MainCamera, CrossHair, ScoreObj, M_AssignObj, IA_Cars, MM_data, ShopData,
                   PlayerRefPos, Characters, MM_Characters, Missions, PracticeModes, MC_ProgressionSprites,
                   CharactersInShop, CharacterBtns, GunsBtns, EnemyBulletPrefabs, CrosshairSprites,
                   ActionBulletPrefab, SkeletonPrefab, BloodPngs, TargetsForEnemy, BossPreviewSprites,
                   MissionDesText, ScoreTxt, TapObj, TapImg, Gp_Panel, completePanel, failPanel, HealthBar,
                   VibOn, VibOff, LoadingPanel, HandObj, KillCountBossObj, MM_Panel, ShopPanel, AdNotObj,
                   ShopNotObj, PracticeModePanel, CoinsObj, M_PlayNow, ZombieAttackPng, YouDiedPanel,
                   ExplosivePrafab, PowerupPrefab, ZombieModePanel, UnlockGunBtn, SelectGunBtn,
                   UnlockCharacterbtn, SelectCharacterBtn, DailyRewardPanel, LevelSelectionPanel,
                   UnlockLvlNot, ProgressionIcon, MissionTextsStrings, BaseNameStrings, CashTxt, PiX,
                   SettingBtn, MissionNoTxt, KillCountTxt, KillCountBossTxt, HeadShotScoreTxt, TotalScoreTxt,
                   BaseNameTxt, RiffleGun, CrossHairobj, MusicSlider, SoundSlider, PlayerBloodDrip,
                   BulletBloodImpact, WeaponCrossHairs, HitMarker, HitEffects, ShellSfx, ShellSource,
                   PlayerHealthFill, BossPreviewMcL, BossPreviewMcR, leftSideImg, RightSideImg, BottomSideImg,
                   SniperController, BowArrowController, ArrowCountIcons, DirectionArrow, Dirc, ZombiePrefabs,
                   SkyBoxes, ShopTempPos, SettingsPanel);

private:
    bool CancelShot = false;
    int NoOfshots = 0;
};

}  // namespace vantage
