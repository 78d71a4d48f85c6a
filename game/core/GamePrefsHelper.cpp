#include "game/core/GamePrefsHelper.h"

#include "engine/base/Log.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"

namespace {
const std::string kGold = "GameGold";
const std::string kDiamond = "GameDiamond";
const std::string kUnlockID = "GameUnLockID";
const std::string kCurPlaneID = "GameCurPlaneID";
const std::string kSound = "GameSound";
const std::string kShake = "GameShake";
const std::string kSpeedUpRate = "SpeedUpRate";
const std::string kSpeedUpTime = "SpeedUpTime";
const std::string kLevelID = "GameLevelID";
const std::string kLevelDynamicRate = "GameLevelDynamicRate";
const std::string kPlaneGift = "GamingPlaneGiftID";
const std::string kPlaneAirdropGift = "AirdropPlaneGiftID";
const std::string kGoldLevelFreeCount = "GoldLevelFreeCount";
const std::string kGoldLevelRefreshTime = "GoldLevelRefreshTime";
const std::string kFirstGoldLevel = "FirstGoldLevel";
const std::string kPlayerNewGuideIndex = "PlayerNewGuideIndex";
const std::string kMaxLevel = "MaxLevel";
const std::string kLuckDrawFreeCount = "LuckDrawFreeCount";
const std::string kLuckDrawRefreshTime = "LuckDrawRefreshTime";
const std::string kBoughtSceneIDs = "BoughtSceneIDs";
const std::string kEndlessFreeCount = "EndlessFreeCount";
const std::string kEndlessVideoCount = "EndlessVideoCount";
const std::string kFirstEndless = "FirstEndless";
const std::string kEndlessLevelRefreshTime = "EndlessLevelRefreshTime";
const std::string kEndlessBestDistance = "EndlessBestDistance";
const std::string kLevelFialCount = "LevelFialCount";
const std::string kGradeGP = "GradeGP";
}  // namespace

double GamePrefsHelper::GetDouble(const std::string& key, const std::string& defaultText,
                                  double defaultValue) {
  std::string text = prefs_->GetString(key, defaultText);
  double value = 0;
  if (GameUtils::TryParseDouble(text, value)) return value;
  engine::Log::Warning("GamePrefsHelper: saved \"" + key + "\" is not a number (\"" + text +
                       "\"); using " + defaultText);
  return defaultValue;
}

// Round-trip text: 1e15 and above keep every digit, and the reader accepts it as well
// as the older 15-digit form.
void GamePrefsHelper::SetDouble(const std::string& key, double value) {
  prefs_->SetString(key, GameUtils::RoundTripText(value));
}

void GamePrefsHelper::LoadGlobalData() {
  using G = GameGlobalData;
  G::gold = GetGold();
  G::diamond = GetDiamond();
  G::unlockID = GetUnlockID();
  G::planeID = GetCurPlaneID();
  G::isSound = GetSound();
  G::IsShake = GetShake();
  G::speedUpRate = GetSpeedUpRate();
  G::speedupTime = GetSpeedUpTime();
  G::levelID = GetLevelID();
  G::levelDynamicRate = GetLevelDynamicRate();
  G::planeGift = GetPlaneGift();
  G::planeAirdropGift = GetPlaneAirdropGift();
  G::goldLevelFreeCount = GetGoldLevelFreeCount();
  G::goldLevelRefreshTime = GetGoldLevelRefreshTime();
  G::isFirstGoldLevel = GetFirstGoldLevel();
  G::NewPlayerGuideIndex = GetPlayerNewGuideIndex();
  G::maxLevel = GetMaxLevel();
  G::luckDrawFreeCount = GetLuckDrawFreeCount();
  G::luckDrawRefreshTime = GetLuckDrawRefreshTime();
  G::sceneBoughtIDs = GetBoughtSceneIDs();
  G::endlessLevelFreeCount = GetEndlessFreeCount();
  G::endlessLevelVideoCount = GetEndlessVideoCount();
  G::isFirstEndless = GetFirstEndless();
  G::endlessLevelRefreshTime = GetEndlessLevelRefreshTime();
  G::endlessBestDistance = GetEndlessBestDistance();
  G::levelFailCount = GetLevelFialCount();
  G::gradeGP = GetGradeGP();
}

void GamePrefsHelper::SaveGlobalData() {
  using G = GameGlobalData;
  SetGold(G::gold);
  SetDiamond(G::diamond);
  SetUnlockID(G::unlockID);
  SetSound(G::isSound);
  SetShake(G::IsShake);
  SetSpeedUpRate(G::speedUpRate);
  SetSpeedUpTime(G::speedupTime);
  SetLevelID(G::levelID);
  SetLevelDynamicRate(G::levelDynamicRate);
  SetPlaneGift(G::planeGift);
  SetPlaneAirdropGift(G::planeAirdropGift);
  SetCurPlaneID(G::planeID);
  SetGoldLevelFreeCount(G::goldLevelFreeCount);
  SetGoldLevelRefreshTime(G::goldLevelRefreshTime);
  SetFirstGoldLevel(G::isFirstGoldLevel);
  SetPlayerNewGuideIndex(G::NewPlayerGuideIndex);
  SetMaxLevel(G::maxLevel);
  SetLuckDrawFreeCount(G::luckDrawFreeCount);
  SetLuckDrawRefreshTime(G::luckDrawRefreshTime);
  SetBoughtSceneIDs(G::sceneBoughtIDs);
  SetEndlessFreeCount(G::endlessLevelFreeCount);
  SetEndlessVideoCount(G::endlessLevelVideoCount);
  SetFirstEndless(G::isFirstEndless);
  SetEndlessLevelRefreshTime(G::endlessLevelRefreshTime);
  SetEndlessBestDistance(G::endlessBestDistance);
  SetLevelFialCount(G::levelFailCount);
  SetGradeGP(G::gradeGP);
}

double GamePrefsHelper::GetGold() {
  return GetDouble(kGold, "1000", 1000);
}
void GamePrefsHelper::SetGold(double value) {
  SetDouble(kGold, value);
}
float GamePrefsHelper::GetDiamond() {
  return prefs_->GetFloat(kDiamond, 0);
}
void GamePrefsHelper::SetDiamond(float value) {
  prefs_->SetFloat(kDiamond, value);
}
int GamePrefsHelper::GetUnlockID() {
  return prefs_->GetInt(kUnlockID, 1);
}
void GamePrefsHelper::SetUnlockID(int value) {
  if (value > GetUnlockID()) prefs_->SetInt(kUnlockID, value);
}
int GamePrefsHelper::GetCurPlaneID() {
  return prefs_->GetInt(kCurPlaneID, 1);
}
void GamePrefsHelper::SetCurPlaneID(int value) {
  prefs_->SetInt(kCurPlaneID, value);
}
bool GamePrefsHelper::GetSound() {
  return prefs_->GetBool(kSound, true);
}
void GamePrefsHelper::SetSound(bool value) {
  prefs_->SetBool(kSound, value);
}
bool GamePrefsHelper::GetShake() {
  return prefs_->GetBool(kShake, true);
}
void GamePrefsHelper::SetShake(bool value) {
  prefs_->SetBool(kShake, value);
}
float GamePrefsHelper::GetSpeedUpRate() {
  return prefs_->GetFloat(kSpeedUpRate, 1);
}
void GamePrefsHelper::SetSpeedUpRate(float value) {
  prefs_->SetFloat(kSpeedUpRate, value);
}
double GamePrefsHelper::GetSpeedUpTime() {
  return GetDouble(kSpeedUpTime, "0", 0);
}
void GamePrefsHelper::SetSpeedUpTime(double value) {
  SetDouble(kSpeedUpTime, value);
}
int GamePrefsHelper::GetLevelID() {
  return prefs_->GetInt(kLevelID, 0);
}
void GamePrefsHelper::SetLevelID(int value) {
  prefs_->SetInt(kLevelID, value);
}
float GamePrefsHelper::GetLevelDynamicRate() {
  return prefs_->GetFloat(kLevelDynamicRate, 0);
}
void GamePrefsHelper::SetLevelDynamicRate(float value) {
  prefs_->SetFloat(kLevelDynamicRate, value);
}
std::vector<int> GamePrefsHelper::GetPlaneGift() {
  return prefs_->GetListInt(kPlaneGift, 0);
}
void GamePrefsHelper::SetPlaneGift(const std::vector<int>& value) {
  prefs_->SetListInt(kPlaneGift, value);
}
std::vector<int> GamePrefsHelper::GetPlaneAirdropGift() {
  return prefs_->GetListInt(kPlaneAirdropGift, 0);
}
void GamePrefsHelper::SetPlaneAirdropGift(const std::vector<int>& value) {
  prefs_->SetListInt(kPlaneAirdropGift, value);
}
int GamePrefsHelper::GetGoldLevelFreeCount() {
  return prefs_->GetInt(kGoldLevelFreeCount, 3);
}
void GamePrefsHelper::SetGoldLevelFreeCount(int value) {
  prefs_->SetInt(kGoldLevelFreeCount, value);
}
double GamePrefsHelper::GetGoldLevelRefreshTime() {
  return GetDouble(kGoldLevelRefreshTime, "0", 0);
}
void GamePrefsHelper::SetGoldLevelRefreshTime(double value) {
  SetDouble(kGoldLevelRefreshTime, value);
}
bool GamePrefsHelper::GetFirstGoldLevel() {
  return prefs_->GetBool(kFirstGoldLevel, true);
}
void GamePrefsHelper::SetFirstGoldLevel(bool value) {
  prefs_->SetBool(kFirstGoldLevel, value);
}
int GamePrefsHelper::GetPlayerNewGuideIndex() {
  return prefs_->GetInt(kPlayerNewGuideIndex, 0);
}
void GamePrefsHelper::SetPlayerNewGuideIndex(int value) {
  prefs_->SetInt(kPlayerNewGuideIndex, value);
}
int GamePrefsHelper::GetMaxLevel() {
  return prefs_->GetInt(kMaxLevel, 0);
}
void GamePrefsHelper::SetMaxLevel(int value) {
  prefs_->SetInt(kMaxLevel, value);
}
int GamePrefsHelper::GetLuckDrawFreeCount() {
  return prefs_->GetInt(kLuckDrawFreeCount, 3);
}
void GamePrefsHelper::SetLuckDrawFreeCount(int value) {
  prefs_->SetInt(kLuckDrawFreeCount, value);
}
double GamePrefsHelper::GetLuckDrawRefreshTime() {
  return GetDouble(kLuckDrawRefreshTime, "0", 0);
}
void GamePrefsHelper::SetLuckDrawRefreshTime(double value) {
  SetDouble(kLuckDrawRefreshTime, value);
}
std::vector<int> GamePrefsHelper::GetBoughtSceneIDs() {
  return prefs_->GetListInt(kBoughtSceneIDs, 0);
}
void GamePrefsHelper::SetBoughtSceneIDs(const std::vector<int>& value) {
  prefs_->SetListInt(kBoughtSceneIDs, value);
}
int GamePrefsHelper::GetEndlessFreeCount() {
  return prefs_->GetInt(kEndlessFreeCount, 0);
}
void GamePrefsHelper::SetEndlessFreeCount(int value) {
  prefs_->SetInt(kEndlessFreeCount, value);
}
int GamePrefsHelper::GetEndlessVideoCount() {
  return prefs_->GetInt(kEndlessVideoCount, 0);
}
void GamePrefsHelper::SetEndlessVideoCount(int value) {
  prefs_->SetInt(kEndlessVideoCount, value);
}
bool GamePrefsHelper::GetFirstEndless() {
  return prefs_->GetBool(kFirstEndless, true);
}
void GamePrefsHelper::SetFirstEndless(bool value) {
  prefs_->SetBool(kFirstEndless, value);
}
double GamePrefsHelper::GetEndlessLevelRefreshTime() {
  return GetDouble(kEndlessLevelRefreshTime, "0", 0);
}
void GamePrefsHelper::SetEndlessLevelRefreshTime(double value) {
  SetDouble(kEndlessLevelRefreshTime, value);
}
float GamePrefsHelper::GetEndlessBestDistance() {
  return prefs_->GetFloat(kEndlessBestDistance, 0);
}
void GamePrefsHelper::SetEndlessBestDistance(float value) {
  prefs_->SetFloat(kEndlessBestDistance, value);
}
int GamePrefsHelper::GetLevelFialCount() {
  return prefs_->GetInt(kLevelFialCount, 0);
}
void GamePrefsHelper::SetLevelFialCount(int value) {
  prefs_->SetInt(kLevelFialCount, value);
}
bool GamePrefsHelper::GetGradeGP() {
  return prefs_->GetBool(kGradeGP, false);
}
void GamePrefsHelper::SetGradeGP(bool value) {
  prefs_->SetBool(kGradeGP, value);
}
