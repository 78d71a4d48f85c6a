/*
 * Puts the shared game state back to its starting values and fills the configuration tables from
 * their JSON resources. Load resets first, then reads each table, and cross-checks the tables only
 * if all of them have rows. Problems are collected as text along the way and end in a single
 * ConfigTableError, so a broken setup is reported in full instead of stopping at the first bad
 * table.
 */
#include "game/core/GameGlobalData.h"

#include "engine/android/AndroidPlatform.h"
#include "engine/base/Log.h"
#include "game/core/ConfigCheck.h"
#include "game/core/GameUtils.h"

namespace {

// Replaces the old rows, so references into the table from before do not survive. An empty result
// is noted, not thrown, which lets the remaining tables load too.
template <class T>
void LoadTable(std::vector<T>& field, const char* path, std::vector<std::string>& problems) {
  field = GameUtils::GetJson<T>(path);
  if (field.empty()) problems.push_back(std::string(path) + ": missing, malformed or empty");
}

}  // namespace

// Covers the state fields but not the tables, which Load replaces itself.
void GameGlobalData::ResetFields() {
  GARDE_URL.clear();
  WithOutSDK = false;
  InitAd = false;
  IsMatchTopScreen = false;
  isDie = false;
  PlayerBulletType = BulletType::SmallBullet;
  inGame = false;
  gameType = LevelType::Level;
  tempTimeMainStart_ = 0;
  tempTimeGameStart_ = 0;
  tempTimeMain_ = 0;
  tempTimeGame_ = 0;
  serverTime = 0;
  cubeHpSubRate = 0;
  rewardTips.reset();
  levelFailCount = 0;
  battleEndTimes = 0;
  endlessSpeedOffset = 0;
  // GetBossConfigStruct adds 1 before reading, so -1 makes the first endless boss row 0.
  endlessBossCount = -1;
  // This is a factor, so 1 means no buff; sceneBuffBuyCost below is a percentage, so its neutral
  // value is 0.
  sceneBuffBattleGold = 1;
  sceneBuffBuyCost = 0;
  cubeKillCount = 0;
  goldGainCount = 0;
  diamondGainCount = 0;
  planeGainCount = 0;
  gold = 0;
  diamond = 0;
  planeGift.clear();
  planeAirdropGift.clear();
  tempGold = 0;
  tempDiamond = 0;
  tempPlaneGift.clear();
  isSound = false;
  IsShake = false;
  speedUpRate = 0;
  unlockID = 0;
  planeID = 0;
  speedupTime = 0;
  isAdsGift = false;
  isShield = false;
  isSuper = false;
  isGoldLevelWin = false;
  isBattleWon = false;
  isResultOpen = false;
  doubleGold = 1;
  isMagnet = false;
  Addfirespeed = 0;
  Bullettimes = 1;
  levelID = 0;
  levelDynamicRate = 0;
  endlessLevelDynamicRate = 0;
  subLevelProgress = 0;
  levelProgress = 0;
  cubeMoveSpeed = 0;
  levelTotalProgress = 0;
  curlevelProgress = 0;
  curReviveCount = 0;
  goldLevelFreeCount = 0;
  goldLevelAdsCount = 0;
  goldLevelByVideo = false;
  goldLevelRefreshTime = 0;
  goldLevelReviveCount = 0;
  isFirstGoldLevel = true;
  goldLevelCurTime = 0;
  isBossAttack = false;
  isCanPause = true;
  NewPlayerGuideIndex = -1;
  tempPlaneUpId = 0;
  maxLevel = 0;
  luckDrawFreeCount = 3;
  luckDrawRefreshTime = 0;
  luckDrawCurTime = 0;
  sceneBoughtIDs.clear();
  endlessLevelFreeCount = 0;
  endlessLevelRefreshTime = 0;
  isFirstEndless = true;
  endlessBestDistance = 0;
  endlessNewBest = false;
  endlessLevelVideoCount = 0;
  gradeGP = false;
}

// Anything stored in the state fields beforehand is lost, so restore saved progress and apply
// scene buffs afterwards. When it throws, the fields are already reset.
void GameGlobalData::Load() {
  ResetFields();
  std::vector<std::string> problems;
  LoadTable(mergeTargetJson, "Json/MergeTarget", problems);
  LoadTable(mergeGiftJson, "Json/MergeGift", problems);
  LoadTable(levelJson, "Json/Level", problems);
  LoadTable(subLevelJson, "Json/SubLevel", problems);
  LoadTable(cubeJson, "Json/Cube", problems);
  LoadTable(itemJson, "Json/Item", problems);
  LoadTable(goldLevelJson, "Json/GoldLevel", problems);
  LoadTable(BossConfigJson, "Json/BossConfig", problems);
  LoadTable(BossSkillConfigJson, "Json/BossSkillConfig", problems);
  LoadTable(LanguageJson, "Json/Language", problems);
  LoadTable(VipJson, "Json/Vip", problems);
  LoadTable(sceneJson, "Json/Scene", problems);
  LoadTable(endlessJson, "Json/EndlessLevel", problems);
  LoadTable(endlessBestJson, "Json/EndlessBestDistance", problems);
  // Checking half-loaded tables would only repeat the missing ones.
  if (problems.empty()) problems = ConfigCheck::Run();
  if (problems.empty()) return;
  // Each problem is logged on its own line and also joined into the exception text.
  std::string all = "configuration tables cannot be used:";
  for (const std::string& line : problems) {
    engine::Log::Error("Config: " + line);
    all += "\n  " + line;
  }
  throw ConfigTableError(all);
}

// Gives an empty string when running without the SDK or when no Android platform exists; the
// platform test must come before Current() is used.
std::string GameGlobalData::GetGaid() {
  if (WithOutSDK || !engine::android::AndroidPlatform::HasCurrent()) return {};
  return engine::android::AndroidPlatform::Current().Activity()->Call<std::string>(
      "getGoogleAdsID");
}
