#pragma once
/// EarningBuffManager: the earning buffs that multiply every aircraft payout. The
/// multiplier is 1 plus the sum of the active buffs. Two kinds, at most one buff each:
/// timed buffs (rewards; adding more extends the end) and long-lived buffs (scenes and
/// VIP, given ten years; adding more raises the value). End times are fractional Unix
/// seconds, free of the time zone (a change of zone moves no buff's end), so expiry
/// follows the wall clock; the expiry timer that switches the main screen's gold effect
/// runs on game time. Saves written before that ("EarningBuffClock" missing) held local
/// wall-clock ends and are read back with the current zone's offset taken off. Every
/// start and end of a buff also sends "TOP_BANNER_UPDATE_SECOND_GOLD".
/// Process-wide singleton; main thread only; ResetForTests() between tests.
#include <string>
#include <vector>

#include "engine/timer/Timer.h"
#include "game/core/Singleton.h"

/// One buff: `buff` adds to the multiplier (0.5 is +50 %), `overTime` is its end.
class EarningBuff {
 public:
  EarningBuff(double buff, double overTime, int type)
      : buff_(buff), overTime_(overTime), type_(type) {}

  double GetBuff() const { return buff_; }
  double GetOverTime() const { return overTime_; }
  int GetType() const { return type_; }
  void AddOverTime(double time) { overTime_ += time; }
  void SetOverTime(double time) { overTime_ = time; }
  void AddBuff(double buff) { buff_ += buff; }

 private:
  double buff_;
  double overTime_;
  int type_;
};

class EarningBuffManager : public Singleton<EarningBuffManager> {
 public:
  static constexpr int AddType_Normal = 0;
  static constexpr int AddType_ChangeBuff = 1;
  /// Base of the saved keys: the count, then the key plus each index.
  static constexpr const char* keyCount = "EarningBuffCountNew";
  /// Present (1) when the saved ends are zone-free Unix seconds.
  static constexpr const char* keyClock = "EarningBuffClock";
  /// Now on the clock of the end times.
  static double Now();

  ~EarningBuffManager();

  /// 1 + the sum of the buffs still running; drops ended ones first and then sends
  /// "MAIN_VIEW_SET_EARNING_UP".
  double GetBuff();
  /// Drops every buff whose end has passed; returns how many.
  int CheckAndRemove();
  /// Seconds left on the timed buffs (0 with none).
  double GetNormalBuffTime() const;
  /// The first timed buff with time left, or nullptr.
  const EarningBuff* GetNormalBuff() const;
  /// Merges into the held buff of that type (a timed one gets `time` more seconds, a
  /// long-lived one `buff` more value) or appends {buff, now + time, type}.
  void AddList(double buff, double time, int type);
  /// A timed buff (rewards): AddList, RestartTimer, "MAIN_VIEW_SET_EARNING_UP".
  void AddListAndStart(double buff, double time);
  /// A long-lived buff (scenes, VIP): the same with the long-lived type.
  void AddListAndStartBuff(double buff, double time);
  /// Arms the one-shot expiry timer for the timed buff's time left and sends
  /// "MAIN_VIEW_SET_GOLD_FX" true; nothing when a timer is held or no timed buff runs.
  void RestartTimer();
  void CancelTimer();
  bool HasTimer() const { return _timer && !_timer.IsDone(); }
  /// Writes the running buffs under "EarningBuffCountNew"; nothing when none runs.
  void Save();
  /// Reads the saved buffs back with their end times; ended or unreadable ones are
  /// skipped (the latter logged). Sends "MAIN_VIEW_SET_EARNING_UP".
  void Recovery();

  const std::vector<EarningBuff>& buffs() const { return _buffs; }

 private:
  friend class Singleton<EarningBuffManager>;
  EarningBuffManager() = default;
  void OnTimer();
  bool Arm(bool switchEffectOn);
  /// The multiplier changed: the main screen and the banner's gold per second redraw.
  static void Changed();

  std::vector<EarningBuff> _buffs;
  engine::Timer _timer;
};
