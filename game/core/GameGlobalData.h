#pragma once
/// The process-wide game state: plain static fields that every folder reads and writes
/// directly, on the main thread, with no change notification. Load() sets every field to
/// its initial value and loads the fourteen configuration tables; start-up calls it first,
/// then overwrites the 27 saved values (GamePrefsHelper::LoadGlobalData). Tests call
/// ResetForTests() for a fresh state.
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "game/core/ConfigStructs.h"
#include "game/core/GameTypes.h"

class GameGlobalData {
 public:
  // Ad and analytics settings. Only their forms are fixed: the values are ours to set
  // per build, and none of them is a secret that grants access to anything.
  static inline std::string AD_APPKEY = "1000001";                   // 7 digits
  static inline std::string AD_SECRET = "c2t5bWVyZ2UtZGV2LWtleQ==";  // Base64 of 16 bytes
  static inline const std::string AD_CHANNEL = "releaseAndoird";
  static inline std::string AD_INTER = "00000000-0000-4000-8000-000000000001";  // UUID
  static inline std::string AD_VEDIO = "0123456789abcdef0123456789abcdef";      // 32 hex
  static inline std::string AD_UMENKEY = "0123456789abcdef01234567";            // 24 hex

  static constexpr int LAYER_UI_20 = 20, LAYER_UI_50 = 50, LAYER_UI_60 = 60, LAYER_UI_80 = 80,
                       LAYER_UI_90 = 90, LAYER_UI_100 = 100, LAYER_UI_110 = 110, LAYER_UI_130 = 130;
  static constexpr int LAYER_SPRITE_70 = 70, LAYER_SPRITE_75 = 75, LAYER_SPRITE_120 = 120;

  /// Resets every field below to its initial value, then loads the tables in their fixed
  /// order and checks them. Throws ConfigTableError (naming table, row and field) when a
  /// table is missing, malformed or holds contents that would fail later.
  static void Load();
  /// Load() on a fresh state.
  static void ResetForTests() { Load(); }
  /// Initial values only, no tables (used by Load and by tests that set their own rows).
  static void ResetFields();

  /// The host's advertising id ("getGoogleAdsID" on the Android stand-in's activity);
  /// empty, without asking the host, when WithOutSDK or when no Android platform runs.
  static std::string GetGaid();
  /// levelID + 1: the level number shown to the player.
  static int actualLevelID() { return levelID + 1; }

  static inline std::string GARDE_URL;
  static inline bool WithOutSDK = false;
  static inline bool InitAd = false;
  static inline bool IsMatchTopScreen = false;
  static inline bool isDie = false;
  static inline BulletType PlayerBulletType = BulletType::SmallBullet;
  static inline bool inGame = false;
  static inline LevelType gameType = LevelType::Level;
  static inline double tempTimeMainStart_ = 0;  // _tempTimeMainStart
  static inline double tempTimeGameStart_ = 0;  // _tempTimeGameStart
  static inline double tempTimeMain_ = 0;       // _tempTimeMain
  static inline double tempTimeGame_ = 0;       // _tempTimeGame
  static inline double serverTime = 0;
  /// engine::Clock::MonotonicSeconds() when serverTime arrived (0: never).
  static inline double serverTimeMonotonic = 0;
  static inline float cubeHpSubRate = 0;
  /// Reward contents (kind, text, title) waiting for the main screen; unset when none.
  static inline std::optional<std::vector<std::any>> rewardTips;
  static inline int levelFailCount = 0;
  static inline int battleEndTimes = 0;
  static inline float endlessSpeedOffset = 0;
  static inline int endlessBossCount = -1;
  static inline double sceneBuffBattleGold = 1;
  static inline double sceneBuffBuyCost = 0;
  static inline int cubeKillCount = 0;
  static inline int goldGainCount = 0;
  static inline int diamondGainCount = 0;
  static inline int planeGainCount = 0;
  static inline double gold = 0;
  static inline float diamond = 0;
  static inline std::vector<int> planeGift;
  static inline std::vector<int> planeAirdropGift;
  static inline double tempGold = 0;
  static inline float tempDiamond = 0;
  static inline std::vector<int> tempPlaneGift;
  static inline bool isSound = false;
  static inline bool IsShake = false;
  static inline float speedUpRate = 0;
  static inline int unlockID = 0;
  static inline int planeID = 0;
  static inline double speedupTime = 0;
  static inline bool isAdsGift = false;
  static inline bool isShield = false;
  static inline bool isSuper = false;
  static inline bool isGoldLevelWin = false;
  // The battle was won: nothing hurts the aircraft until the way home.
  static inline bool isBattleWon = false;
  // The result is up: pickups are no longer collected (it pays what it shows).
  static inline bool isResultOpen = false;
  static inline double doubleGold = 1;
  static inline bool isMagnet = false;
  static inline float Addfirespeed = 0;
  static inline float Bullettimes = 1;
  static inline int levelID = 0;
  static inline float levelDynamicRate = 0;
  static inline float endlessLevelDynamicRate = 0;
  static inline int subLevelProgress = 0;
  static inline int levelProgress = 0;
  static inline float cubeMoveSpeed = 0;
  static inline int levelTotalProgress = 0;
  static inline float curlevelProgress = 0;
  static inline int curReviveCount = 0;
  static inline int goldLevelFreeCount = 0;
  static inline int goldLevelAdsCount = 0;
  /// The gold level's next "GAME_START" was paid by a rewarded video (cleared by it).
  static inline bool goldLevelByVideo = false;
  static inline double goldLevelRefreshTime = 0;
  static inline int goldLevelReviveCount = 0;
  static inline bool isFirstGoldLevel = true;
  static inline double goldLevelCurTime = 0;
  static inline bool isBossAttack = false;
  static inline bool isCanPause = true;
  static inline int NewPlayerGuideIndex = -1;
  static inline int tempPlaneUpId = 0;
  static inline int maxLevel = 0;
  static inline int luckDrawFreeCount = 3;
  static inline double luckDrawRefreshTime = 0;
  static inline double luckDrawCurTime = 0;
  static inline std::vector<int> sceneBoughtIDs;
  static inline int endlessLevelFreeCount = 0;
  static inline double endlessLevelRefreshTime = 0;
  static inline bool isFirstEndless = true;
  static inline float endlessBestDistance = 0;
  /// The endless run that ended raised the best (when its result was saved): the result
  /// screen's new-record badge. Cleared on the way home.
  static inline bool endlessNewBest = false;
  static inline int endlessLevelVideoCount = 0;
  static inline bool gradeGP = false;

  static inline std::vector<MergeTargetStruct> mergeTargetJson;
  static inline std::vector<MergeGiftStruct> mergeGiftJson;
  static inline std::vector<LevelStruct> levelJson;
  static inline std::vector<SubLevelStruct> subLevelJson;
  static inline std::vector<CubeStruct> cubeJson;
  static inline std::vector<ItemStruct> itemJson;
  static inline std::vector<GoldLevelStruct> goldLevelJson;
  static inline std::vector<BossConfigStruct> BossConfigJson;
  static inline std::vector<BossSkillConfigStruct> BossSkillConfigJson;
  static inline std::vector<LanguageStruct> LanguageJson;
  static inline std::vector<VipStruct> VipJson;
  static inline std::vector<SceneStruct> sceneJson;
  static inline std::vector<EndlessLevelStruct> endlessJson;
  static inline std::vector<EndlessBestDistanceStruct> endlessBestJson;
};
