// The hub of the game scene: every panel, label and effect, the player rig, the camera and the mission state.
#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/data/Asset.h"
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
    static void Describe(ComponentType& type);

    MyGameManager();

    // Saved progress and cash.
    void UpdateCashInBank(int amount);
    int CurrentCashBalance();

    // Sound and settings controls.
    void OnClickSoundBtn();
    void OnClickMusicBtn();
    void OnClickVibration();

    // The settings panel, closed until its button opens it; its own close button or Esc closes it
    // (MyGameManagerSettings.cpp).
    Ref<GameObject> SettingsPanel;
    void OnClickSettings(bool Active);

    // Daily rewards (src/shop/MyGameManagerDailyReward.cpp).
    void OnClickDailyReward(bool Active);
    void DailyRewardCollect(int i);

    // Main menu: the choosers, the notices and the result reward (src/menu/MyGameManagerMainMenu.cpp).
    void PlayGame();
    void MM_Lvl_Selection(bool Active);
    void OnClickPracticeMode(bool Active);
    void OnClickZombieMode(bool Active);
    void PlaySelectiveMission(int LvlNo);
    void ShowUnlockNot();
    void OffUnlockNot();
    void ShowAdNot(std::string Msg, bool Isplayed);
    void offAdNot();
    void ShowShopNot(std::string Msg);
    void offShopNot();
    void ClaimReward();
    void WatchVideoAdForCash();
    void RateUs();

    // Shop: the lockers' action buttons, the shop screen and its preview (src/shop/MyGameManagerShop.cpp).
    void SelectCurrentGun();
    void UnlockCurrentGun();
    void SelectCurrentCharacter();
    void UnlockCurrentCharacter();
    void SelectAndUnlockBtnsSet(bool IsCharacter, bool IsLocked);
    void OnClickShop(bool Active);
    void SelectCharacter(int No);
    void SelectGun(int No);
    void UpdateCharacter(int No);
    void UpdateGun(int No);

    // Mission set-up.
    bool PlayerHasParent();

    // Kill tracking and mission end.
    void KillStatus();
    void IncreaseTotalKill();
    void BossKilled();
    void KillStatusPlayerMover();
    void LateMissionFailed();
    void YouDied();
    void MissionEnd(bool Status, int delay);
    void ResetMission();
    void Home();

    // Walking missions (src/game/MyGameManagerWalking.cpp): the walk to the next post.
    void MovePlayerToNextPosition(Transform& Dest);

private:
    Routine MovingPlayerSteps(Ref<Transform> Dest);

public:
    // Aim and fire input.
    void leftSideOfScreenTouched(bool Check);
    void RightSideOfScreenTouched(bool Check);
    void BottomSideOfScreenTouched(bool Check);
    void UpdatedCameraAngle(float Val);
    float GetCameraH();
    void AimDown();
    void OnReleaseTap();
    void ResetRotate();
    void OnCross();
    void ShakeCamEffect();
    void SetSmooth(float Smt);
    void Release();
    void ONTap();

    // Shot resolution.
    void ShellSound();
    void ApplyBulletImpact();
    bool CanShootActionBullet(HitPart& HP);
    void ShootProjectile();

    // Score pop-ups and hit effects.
    void ActiveScoreHeadShot(Transform& Trans);
    void ActiveScore(Transform& Trans, int ScoreAmount);
    void ApplyHitEffect(int HitNo, glm::vec3 Pos);
    void ApplyTargetActiveEffect(glm::vec3 Pos);
    void ActiveHeadShot(Transform& trans);

    // The HUD's aim marks: the small crosshair of the mission's weapon kind (sniper, rifle, bow, crossbow, in
    // that order) and the mark that flashes on a hit, red on a head (src/shooting/MyGameManagerHud.cpp).
    List<Asset<Sprite>> WeaponCrossHairs;
    Ref<Image> HitMarker;
    void ShowWeaponCrossHair();
    void ShowHitMarker(bool Head);
    void HideHitMarker();

    // Damage feedback.
    void ZombieDamageEffect();
    void LateOffZombieAttackPng();
    void DamageIndicator(Transform& target);
    void OffBllodSplash();

    // Free-play arenas: the start-up and the practice range (practice/MyGameManagerPractice.cpp), zombie
    // mode's zombies, pick-ups, prisoners and blast skeletons (zombies/MyGameManagerZombies.cpp).
    void SetPracticeModeOn(int No);
    void ActiveNextTargetPracticeMode();
    void CreateRandomZombie(glm::vec3 TempPos);
    void CreateNumberZombie(glm::vec3 TempPos, int No);
    void ActiveNextZombie();
    void ActiveNumberZombie(int No);
    void CreateNextZombieWave();
    void ZombieKillStatus();
    void ZombiePrisonerKillCounter();
    void RevivePrisoner();
    void PlayerGotPower();
    void CreateSkeleton(Transform& Trans);
    // The next start of the game scene opens arena No instead of the menu (the command line's --arena).
    static void OpenArenaAtStart(int No);

private:
    Routine SetPractiseMode(int No);
    static int ArenaAtStart;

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

private:
    bool CancelShot = false;
    int NoOfshots = 0;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Mission set-up and the briefing ticker.
    Routine SetLevelData();
    void ShowMassage(std::string Msg);
    Routine PlayText(std::string Msg);

    void PlayHitEffect(int HitNo, glm::vec3 Pos);

    Routine MissionEndSteps(bool Status, int delay);
    Routine ResetmissionSteps(int Delay);
    Routine BulletImpactSteps();
    Routine ScoreSteps();

    // Main menu character display (src/shop/MyGameManagerMenuCharacter.cpp).
    void ActiveMM_Character(int No);

    // Stored mission, gun and character numbers that fit none of the scene's lists are read as the nearest
    // valid ones, before any component reads them (MyGameManagerStoredChoices.cpp).
    void CorrectStoredChoices();

    // Shot resolution: the receiver chosen by the hit object's tag, then the rules of particular missions.
    void DispatchShot(GameObject& target, glm::vec3 point);
    void ApplyMissionRules(GameObject& target);
};

}  // namespace vantage
