#pragma once
/// The 27 saved values of the shared state, each under its fixed key and default. Nothing
/// is cached: every getter reads the store and every setter writes it. Start-up calls
/// LoadGlobalData once; the save on going to the background or quitting calls
/// SaveGlobalData. Doubles are stored as round-trip number text. Defaults and valid
/// ranges are the rows of SavedKeys: a stored value outside its row reads the default,
/// with a warning.
#include <memory>
#include <string>
#include <vector>

#include "game/core/GamePrefs.h"
#include "game/core/Singleton.h"

class GamePrefsHelper : public Singleton<GamePrefsHelper> {
 public:
  /// Replaces the store access (tests install a GamePrefs over their own store).
  void SetPrefs(std::unique_ptr<IPlayerPrefs> prefs) { prefs_ = std::move(prefs); }
  IPlayerPrefs& prefs() { return *prefs_; }

  /// Reads the 27 values into GameGlobalData, in load order.
  void LoadGlobalData();
  /// Writes the 27 values of GameGlobalData, in save order.
  void SaveGlobalData();

  double GetGold();
  void SetGold(double value);
  float GetDiamond();
  void SetDiamond(float value);
  int GetUnlockID();
  /// Writes only a value above the stored one: the highest unlocked level never falls.
  void SetUnlockID(int value);
  int GetCurPlaneID();
  void SetCurPlaneID(int value);
  bool GetSound();
  void SetSound(bool value);
  bool GetShake();
  void SetShake(bool value);
  float GetSpeedUpRate();
  void SetSpeedUpRate(float value);
  double GetSpeedUpTime();
  void SetSpeedUpTime(double value);
  int GetLevelID();
  void SetLevelID(int value);
  float GetLevelDynamicRate();
  void SetLevelDynamicRate(float value);
  std::vector<int> GetPlaneGift();
  void SetPlaneGift(const std::vector<int>& value);
  std::vector<int> GetPlaneAirdropGift();
  void SetPlaneAirdropGift(const std::vector<int>& value);
  int GetGoldLevelFreeCount();
  void SetGoldLevelFreeCount(int value);
  double GetGoldLevelRefreshTime();
  void SetGoldLevelRefreshTime(double value);
  bool GetFirstGoldLevel();
  void SetFirstGoldLevel(bool value);
  int GetPlayerNewGuideIndex();
  void SetPlayerNewGuideIndex(int value);
  int GetMaxLevel();
  void SetMaxLevel(int value);
  int GetLuckDrawFreeCount();
  void SetLuckDrawFreeCount(int value);
  double GetLuckDrawRefreshTime();
  void SetLuckDrawRefreshTime(double value);
  std::vector<int> GetBoughtSceneIDs();
  void SetBoughtSceneIDs(const std::vector<int>& value);
  int GetEndlessFreeCount();
  void SetEndlessFreeCount(int value);
  int GetEndlessVideoCount();
  void SetEndlessVideoCount(int value);
  bool GetFirstEndless();
  void SetFirstEndless(bool value);
  double GetEndlessLevelRefreshTime();
  void SetEndlessLevelRefreshTime(double value);
  float GetEndlessBestDistance();
  void SetEndlessBestDistance(float value);
  int GetLevelFialCount();
  void SetLevelFialCount(int value);
  bool GetGradeGP();
  void SetGradeGP(bool value);

 private:
  friend class Singleton<GamePrefsHelper>;
  GamePrefsHelper() : prefs_(std::make_unique<GamePrefs>()) {}

  // Each reads key with the default and range of its row in SavedKeys.
  double GetDouble(const std::string& key);
  float GetAmount(const std::string& key);
  int GetCount(const std::string& key);
  bool GetFlag(const std::string& key);
  std::vector<int> GetList(const std::string& key);
  void SetDouble(const std::string& key, double value);

  std::unique_ptr<IPlayerPrefs> prefs_;
};
