/*
 * Moves the lasting part of GameGlobalData to and from the saved store, one key per value. Reads
 * go through the savedkeys functions, which apply each key's default and range, while writes go
 * directly to prefs_ without a range check. LoadGlobalData and SaveGlobalData are the bulk paths
 * built on the single getters and setters. The unlocked level is the exception among the setters:
 * it is compared with what is stored before it is written.
 */
#include "game/core/GamePrefsHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/json/JsonText.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/SavedKeys.h"

namespace {
// These strings are the save format itself: after a change to one, existing saves no longer answer
// for that value and it reads its default.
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
// The list keys (this one, the airdrop one and the bought scenes) are prefixes. GamePrefs stores a
// list under the key plus "Count", "0", "1" and so on, and writes nothing under the bare key.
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
// The spelling has to stay, because saved counts are found under exactly this text.
const std::string kLevelFialCount = "LevelFialCount";
const std::string kGradeGP = "GradeGP";
}  // namespace

// The current prefs_ is passed on each call, so an access installed with SetPrefs is used from the
// next read on.
double GamePrefsHelper::GetDouble(const std::string& key) {
  return savedkeys::ReadNumberText(key, prefs_.get());
}
float GamePrefsHelper::GetAmount(const std::string& key) {
  return savedkeys::ReadFloat(key, {}, prefs_.get());
}
int GamePrefsHelper::GetCount(const std::string& key) {
  return savedkeys::ReadInt(key, prefs_.get());
}
bool GamePrefsHelper::GetFlag(const std::string& key) {
  return savedkeys::ReadBool(key, prefs_.get());
}
std::vector<int> GamePrefsHelper::GetList(const std::string& key) {
  return savedkeys::ReadList(key, prefs_.get());
}

// Round-trip text: 1e15 and above keep every digit, and the reader accepts it as well
// as the older 15-digit form.
void GamePrefsHelper::SetDouble(const std::string& key, double value) {
  // IPlayerPrefs has no double, and a float would lose digits: 16777217 gold would come back as
  // 16777216.
  prefs_->SetString(key, GameUtils::RoundTripText(value));
}

// Must run after GameGlobalData::Load(), whose reset would put the initial values back over the
// loaded ones. A new saved value needs a line here, its partner in SaveGlobalData, a key above and
// a row in SavedKeys.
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

// Call it only once LoadGlobalData has run. Before that the fields hold their initial values, and
// saving them would replace the player's gold, gifts and counts with those.
void GamePrefsHelper::SaveGlobalData() {
  using G = GameGlobalData;
  SetGold(G::gold);
  SetDiamond(G::diamond);
  // May write nothing: when the stored level is higher and still holds, it stays, and the next
  // load brings it back in place of this field.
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
  return GetDouble(kGold);
}
void GamePrefsHelper::SetGold(double value) {
  SetDouble(kGold, value);
}
float GamePrefsHelper::GetDiamond() {
  return GetAmount(kDiamond);
}
void GamePrefsHelper::SetDiamond(float value) {
  prefs_->SetFloat(kDiamond, value);
}
int GamePrefsHelper::GetUnlockID() {
  return savedkeys::ReadUnlockID(prefs_.get());
}
void GamePrefsHelper::SetUnlockID(int value) {
  // A bad stored value (one of another kind, or out of range) is no level to keep.
  if (prefs_->KindOf(kUnlockID) != engine::ValueKind::Int) {
    // There is no usable number to compare with, so the new level is stored even if it is low.
    prefs_->SetInt(kUnlockID, value);
    return;
  }
  // A level the saved board contradicts read lower: the level played on is the one to keep.
  const int stored = prefs_->GetInt(kUnlockID, 1);
  // Compares the raw stored number with what ReadUnlockID makes of it. With 12 stored and read as
  // 12, a value of 9 is dropped. If the saved board makes that 12 read as 8, the two differ and 9
  // is written, where the plain "higher wins" test would have kept the contradicted 12.
  if (value > stored || !savedkeys::IsValid(kUnlockID, stored) ||
      savedkeys::ReadUnlockID(prefs_.get()) != stored) {
    prefs_->SetInt(kUnlockID, value);
  }
}
int GamePrefsHelper::GetCurPlaneID() {
  return GetCount(kCurPlaneID);
}
// Stores the id as given. One outside its SavedKeys row is noticed only at the next read, which
// then answers the default.
void GamePrefsHelper::SetCurPlaneID(int value) {
  prefs_->SetInt(kCurPlaneID, value);
}
bool GamePrefsHelper::GetSound() {
  return GetFlag(kSound);
}
void GamePrefsHelper::SetSound(bool value) {
  prefs_->SetBool(kSound, value);
}
bool GamePrefsHelper::GetShake() {
  return GetFlag(kShake);
}
void GamePrefsHelper::SetShake(bool value) {
  prefs_->SetBool(kShake, value);
}
float GamePrefsHelper::GetSpeedUpRate() {
  return GetAmount(kSpeedUpRate);
}
void GamePrefsHelper::SetSpeedUpRate(float value) {
  prefs_->SetFloat(kSpeedUpRate, value);
}
double GamePrefsHelper::GetSpeedUpTime() {
  return GetDouble(kSpeedUpTime);
}
void GamePrefsHelper::SetSpeedUpTime(double value) {
  SetDouble(kSpeedUpTime, value);
}
int GamePrefsHelper::GetLevelID() {
  // The level table's length is past the last row: the levels that repeat (MaxLevel).
  return GetCount(kLevelID);
}
// Unlike SetUnlockID, this also stores a lower level than the saved one.
void GamePrefsHelper::SetLevelID(int value) {
  prefs_->SetInt(kLevelID, value);
}
float GamePrefsHelper::GetLevelDynamicRate() {
  return GetAmount(kLevelDynamicRate);
}
void GamePrefsHelper::SetLevelDynamicRate(float value) {
  prefs_->SetFloat(kLevelDynamicRate, value);
}
std::vector<int> GamePrefsHelper::GetPlaneGift() {
  return GetList(kPlaneGift);
}
// The two values 5 and 7 become "GamingPlaneGiftIDCount" = 2, "GamingPlaneGiftID0" = 5 and
// "GamingPlaneGiftID1" = 7. An empty list sets the count to 0, so gifts already handed out do not
// return after a restart.
void GamePrefsHelper::SetPlaneGift(const std::vector<int>& value) {
  prefs_->SetListInt(kPlaneGift, value);
}
std::vector<int> GamePrefsHelper::GetPlaneAirdropGift() {
  return GetList(kPlaneAirdropGift);
}
void GamePrefsHelper::SetPlaneAirdropGift(const std::vector<int>& value) {
  prefs_->SetListInt(kPlaneAirdropGift, value);
}
int GamePrefsHelper::GetGoldLevelFreeCount() {
  return GetCount(kGoldLevelFreeCount);
}
void GamePrefsHelper::SetGoldLevelFreeCount(int value) {
  prefs_->SetInt(kGoldLevelFreeCount, value);
}
double GamePrefsHelper::GetGoldLevelRefreshTime() {
  return GetDouble(kGoldLevelRefreshTime);
}
void GamePrefsHelper::SetGoldLevelRefreshTime(double value) {
  SetDouble(kGoldLevelRefreshTime, value);
}
bool GamePrefsHelper::GetFirstGoldLevel() {
  return GetFlag(kFirstGoldLevel);
}
void GamePrefsHelper::SetFirstGoldLevel(bool value) {
  prefs_->SetBool(kFirstGoldLevel, value);
}
int GamePrefsHelper::GetPlayerNewGuideIndex() {
  return GetCount(kPlayerNewGuideIndex);
}
void GamePrefsHelper::SetPlayerNewGuideIndex(int value) {
  prefs_->SetInt(kPlayerNewGuideIndex, value);
}
int GamePrefsHelper::GetMaxLevel() {
  return GetCount(kMaxLevel);
}
// No comparison with the stored value is made here, so a smaller number replaces a larger one.
void GamePrefsHelper::SetMaxLevel(int value) {
  prefs_->SetInt(kMaxLevel, value);
}
// On a save without this key the count comes from the SavedKeys row, not from the 3 that
// GameGlobalData starts with, since LoadGlobalData overwrites that field.
int GamePrefsHelper::GetLuckDrawFreeCount() {
  return GetCount(kLuckDrawFreeCount);
}
void GamePrefsHelper::SetLuckDrawFreeCount(int value) {
  prefs_->SetInt(kLuckDrawFreeCount, value);
}
double GamePrefsHelper::GetLuckDrawRefreshTime() {
  return GetDouble(kLuckDrawRefreshTime);
}
void GamePrefsHelper::SetLuckDrawRefreshTime(double value) {
  SetDouble(kLuckDrawRefreshTime, value);
}
std::vector<int> GamePrefsHelper::GetBoughtSceneIDs() {
  return GetList(kBoughtSceneIDs);
}
// Pass the complete list, not just the new purchase. Saving {3} over {1, 2, 3} leaves a count of 1
// with 3 as its only element, and scenes 1 and 2 no longer read as bought.
void GamePrefsHelper::SetBoughtSceneIDs(const std::vector<int>& value) {
  prefs_->SetListInt(kBoughtSceneIDs, value);
}
int GamePrefsHelper::GetEndlessFreeCount() {
  return GetCount(kEndlessFreeCount);
}
void GamePrefsHelper::SetEndlessFreeCount(int value) {
  prefs_->SetInt(kEndlessFreeCount, value);
}
int GamePrefsHelper::GetEndlessVideoCount() {
  return GetCount(kEndlessVideoCount);
}
void GamePrefsHelper::SetEndlessVideoCount(int value) {
  prefs_->SetInt(kEndlessVideoCount, value);
}
bool GamePrefsHelper::GetFirstEndless() {
  return GetFlag(kFirstEndless);
}
// False is stored as a 0 under the key rather than by leaving the key out, which keeps "already
// played" apart from a save that has no entry and reads the default.
void GamePrefsHelper::SetFirstEndless(bool value) {
  prefs_->SetBool(kFirstEndless, value);
}
double GamePrefsHelper::GetEndlessLevelRefreshTime() {
  return GetDouble(kEndlessLevelRefreshTime);
}
void GamePrefsHelper::SetEndlessLevelRefreshTime(double value) {
  SetDouble(kEndlessLevelRefreshTime, value);
}
float GamePrefsHelper::GetEndlessBestDistance() {
  return GetAmount(kEndlessBestDistance);
}
// Whether a distance is a new best is for the caller to decide; a shorter one passed here
// overwrites the record.
void GamePrefsHelper::SetEndlessBestDistance(float value) {
  prefs_->SetFloat(kEndlessBestDistance, value);
}
int GamePrefsHelper::GetLevelFialCount() {
  return GetCount(kLevelFialCount);
}
void GamePrefsHelper::SetLevelFialCount(int value) {
  prefs_->SetInt(kLevelFialCount, value);
}
bool GamePrefsHelper::GetGradeGP() {
  return GetFlag(kGradeGP);
}
void GamePrefsHelper::SetGradeGP(bool value) {
  prefs_->SetBool(kGradeGP, value);
}
