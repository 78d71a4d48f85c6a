#pragma once
/// The lucky wheel's model: the six slots of "Json/LuckDraw", the weighted draw, the
/// rewards, and the free spins (at most 3, one credited every 21600 s while fewer are
/// held, on a one-second countdown and by a catch-up at start-up and on each return from
/// the background). Registered in the hub as "LuckDrawProxy" and kept for the whole run.
/// The count and the anchor are GameGlobalData::luckDrawFreeCount and luckDrawRefreshTime
/// (saved with the shared state); luckDrawCurTime holds the seconds left.
#include <functional>
#include <string>
#include <vector>

#include "engine/mvc/Proxy.h"
#include "game/core/ConfigStructs.h"
#include "game/rewards/RefillCountdown.h"

class LuckDrawProxy : public engine::Proxy {
 public:
  static constexpr const char* NAME = "LuckDrawProxy";

  /// The reward kinds of a slot's `Type`.
  enum class Type : int { Diamond = 1, Gold = 2, EarningSpeed = 3, Offline = 4, AirDrop = 5 };

  /// Loads "Json/LuckDraw" and builds the cumulative weights.
  explicit LuckDrawProxy(std::string name = NAME);
  /// The same over given slots (tests, or a table loaded elsewhere).
  LuckDrawProxy(std::string name, std::vector<LuckDrawStruct> slots);

  /// Fewer than 3 free spins.
  bool IsTimeKeeping() const;
  /// Catch-up, then the countdown when a spin is due; harmless to repeat.
  void TimerPlay();
  /// Cancels and forgets the held countdown (a return from the background, before the
  /// catch-up of TimerPlay).
  void ResetTimer();
  void TimerPause();
  bool IsCounting() const { return countdown_.IsCounting(); }

  /// The slot a roll from 0 to the total weight (exclusive) lands on: the first whose
  /// cumulative weight exceeds the roll, so every slot wins with exactly its weight.
  int SlotForRoll(int roll) const;
  /// Draws a slot with the engine's random source, plays "Sound/wheel" and tells onPlay.
  void OnPlay();
  /// Spends one free spin (the refill counts from here) and pays slot `index`, saved
  /// together in one SaveScope; an index outside the table is logged and pays nothing.
  void OnReward(int index);
  void OnReward() { OnReward(_index); }

  void RewardDiamond(double value);
  void RewardEarningSpeed(double value);
  void RewardOfflineEarning(double value);
  void RewardAirDrop(double value);

  int TotalWeight() const { return _totalWeight; }
  const std::vector<int>& ProbabilityList() const { return _probabilityList; }
  int LastIndex() const { return _index; }

  std::function<void(int)> onPlay;
  std::function<void(double)> onUpdate;
  std::vector<LuckDrawStruct> luckDrawJson;

 private:
  void BuildWeights();

  std::vector<int> _probabilityList;
  int _totalWeight = 0;
  int _index = 0;
  RefillCountdown countdown_;
};
