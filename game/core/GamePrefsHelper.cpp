#include "game/core/GamePrefsHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/json/JsonText.h"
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
constexpr double kMaxSeconds = GameUtils::kMaxUnixSeconds;
// Levels played past the table; far more than anyone plays, far from int overflow.
constexpr int kMaxRepeatedLevels = 100000000;
}  // namespace

double GamePrefsHelper::GetDouble(const std::string& key, const std::string& defaultText,
                                  double defaultValue, double max) {
  std::string text = prefs_->GetString(key, defaultText);
  double value = 0;
  if (!GameUtils::TryParseDouble(text, value)) {
    engine::Log::Warning("GamePrefsHelper: saved \"" + key + "\" is not a number (\"" +
                         engine::TextExcerpt(text, 40) + "\"); using " + defaultText);
    return defaultValue;
  }
  if (value < 0 || value > max) {
    engine::Log::Warning(
        "GamePrefsHelper: saved \"" + key + "\" is " + engine::TextExcerpt(text, 40) +
        (value < 0 ? ", below zero" : ", out of range") + "; using " + defaultText);
    return defaultValue;
  }
  return value;
}

// Amounts and rates: not finite or below zero reads the default.
float GamePrefsHelper::GetAmount(const std::string& key, float defaultValue) {
  const float value = prefs_->GetFloat(key, defaultValue);
  if (std::isfinite(value) && value >= 0) return value;
  engine::Log::Warning("GamePrefsHelper: saved \"" + key + "\" is " +
                       GameUtils::RoundTripText(value) +
                       (std::isfinite(value) ? ", below zero" : ", not a finite number") +
                       "; using " + GameUtils::RoundTripText(defaultValue));
  return defaultValue;
}

// An int outside [min, max] reads as the nearest end.
int GamePrefsHelper::GetClamped(const std::string& key, int defaultValue, int min, int max,
                                const char* range) {
  const int value = prefs_->GetInt(key, defaultValue);
  if (min > max || (value >= min && value <= max)) return value;
  const int clamped = std::clamp(value, min, max);
  engine::Log::Warning("GamePrefsHelper: saved \"" + key + "\" " + std::to_string(value) +
                       " is outside " + range + " [" + std::to_string(min) + ", " +
                       std::to_string(max) + "]; using " + std::to_string(clamped));
  return clamped;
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
  return GetAmount(kDiamond, 0);
}
void GamePrefsHelper::SetDiamond(float value) {
  prefs_->SetFloat(kDiamond, value);
}
int GamePrefsHelper::GetUnlockID() {
  return GetClamped(kUnlockID, 1, 1, static_cast<int>(GameGlobalData::mergeTargetJson.size()),
                    "the aircraft table");
}
void GamePrefsHelper::SetUnlockID(int value) {
  if (value > prefs_->GetInt(kUnlockID, 1)) prefs_->SetInt(kUnlockID, value);
}
int GamePrefsHelper::GetCurPlaneID() {
  return GetClamped(kCurPlaneID, 1, 1, static_cast<int>(GameGlobalData::mergeTargetJson.size()),
                    "the aircraft table");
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
  return GetAmount(kSpeedUpRate, 1);
}
void GamePrefsHelper::SetSpeedUpRate(float value) {
  prefs_->SetFloat(kSpeedUpRate, value);
}
double GamePrefsHelper::GetSpeedUpTime() {
  return GetDouble(kSpeedUpTime, "0", 0, kMaxSeconds);
}
void GamePrefsHelper::SetSpeedUpTime(double value) {
  SetDouble(kSpeedUpTime, value);
}
int GamePrefsHelper::GetLevelID() {
  // levelJson.size() is past the last row: the levels that repeat (counted by MaxLevel).
  return GetClamped(kLevelID, 0, 0, static_cast<int>(GameGlobalData::levelJson.size()),
                    "the level table");
}
void GamePrefsHelper::SetLevelID(int value) {
  prefs_->SetInt(kLevelID, value);
}
float GamePrefsHelper::GetLevelDynamicRate() {
  return GetAmount(kLevelDynamicRate, 0);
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
  return GetDouble(kGoldLevelRefreshTime, "0", 0, kMaxSeconds);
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
  return GetClamped(kMaxLevel, 0, 0, kMaxRepeatedLevels, "the level count");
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
  return GetDouble(kLuckDrawRefreshTime, "0", 0, kMaxSeconds);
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
  return GetDouble(kEndlessLevelRefreshTime, "0", 0, kMaxSeconds);
}
void GamePrefsHelper::SetEndlessLevelRefreshTime(double value) {
  SetDouble(kEndlessLevelRefreshTime, value);
}
float GamePrefsHelper::GetEndlessBestDistance() {
  return GetAmount(kEndlessBestDistance, 0);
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
