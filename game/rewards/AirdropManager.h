#pragma once
/// Airdrops: once aircraft level 6 is unlocked, a crate crosses the main screen 15 s
/// after the schedule (re)starts and 60 s after each crate was dealt with; its reward
/// screen offers one of four kinds (never the kind of the time before) for a rewarded
/// video. One process-wide instance; start-up calls Init, the login command, the return
/// from a battle and the new-aircraft screen call InitAirdrop. Saved: "lastAirDrop".
/// Main thread only; the schedule runs on one-shot timers of the timer service.
///
/// Kinds: 1 a timed earning buff of 5 for 150 s; 2 gold, the board's earning of 60 to 79
/// minutes; 3 four aircraft gift boxes of the unlocked row's AirDropLevel; 4 diamonds,
/// 16 to 23.
#include <array>

#include "engine/timer/Timer.h"
#include "game/core/Singleton.h"
#include "game/rewards/AirdropFlight.h"

class AirdropManager : public Tarnwick::Singleton<AirdropManager> {
 public:
  ~AirdropManager() { timer.Cancel(); }

  /// InitAirDrop: reads "lastAirDrop" (int, default 0).
  void Init();
  void InitAirDrop();
  /// (Re)starts the schedule from level `openLv` on: clears isShow and times, then
  /// RegisterAirdrop(false). Below it, nothing.
  void InitAirdrop();
  /// Schedules the next crate unless the reward screen is open; addTimes counts one
  /// crate dealt with first. A crate already pending keeps its timer.
  void RegisterAirdrop(bool addTimes);
  void SetIsShow(bool temp) { isShow = temp; }
  /// Draws the reward kind (never lastAirDrop) and writes it at once.
  int randomIndex();
  int GetAirDropIndex() const { return _tempAirDrop; }
  /// The amount of the drawn kind (diamonds for 4, gold for 2, else 0), fixed now.
  double GetRewardCount();
  /// Pays the drawn kind; the kind, the wallet, the buff or the boxes in one save.
  void GetReward();

  void SetAirDrop(int index);
  void AddTimes() { times += 1; }
  int GetNextTime() const;
  /// Four reward boxes of the unlocked row's AirDropLevel on free places, the rest queued
  /// (and kept in GameGlobalData::planeAirdropGift), saved with the board.
  void SpawnNewGift();
  bool IsPending() const { return static_cast<bool>(timer) && !timer.IsDone(); }

  static constexpr int kRewardBoxes = 4;

  int lastAirDrop = 0;
  int openLv = 6;
  int times = 0;
  std::array<int, 2> timeInterval = {15, 60};
  bool isShow = false;
  std::array<int, 2> rewardGold = {60, 80};
  std::array<int, 2> rewardDiamond = {16, 24};
  std::array<int, 2> rewardBuff = {5, 150};
  engine::Timer timer;
  /// The flying crate's timed steps; the crate's mediator starts and stops it.
  AirdropFlight flight;

 private:
  friend class ::Singleton<AirdropManager>;
  AirdropManager() = default;
  void OnTimer();

  int _tempAirDrop = 0;
  double _tempGoldReward = 0;
  float _tempDiamondReward = 0;
};
