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
/// The long-lived buff is not taken from the save at start: it follows from what proves
/// it, the saved VIP level and the scenes owned (ProvenLongLivedBuff), so a kill before
/// the buff's save cannot lose it and a save cannot make it grow.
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
  /// How long a long-lived buff is given for (ten years of 365 days).
  static constexpr double kLongLivedSeconds = 315360000;
  /// The most time a timed buff can have left: the rewards grant minutes at a time, and
  /// a day holds far more of them than a session can collect.
  static constexpr double kMaxTimedSeconds = 86400;
  /// The long-lived buff the VIP level ("Viplv", as read at start) and the owned scenes
  /// (GameGlobalData::sceneBoughtIDs) give by "Json/Vip" and "Json/Scene": each level-up
  /// its bonus over the level below (levels of bonus 0 add nothing), each earning scene
  /// its EffectValue / 100.
  static double ProvenLongLivedBuff();

  ~EarningBuffManager();

  /// 1 + the sum of the buffs still running; drops ended ones first (CheckAndRemove).
  double GetBuff();
  /// Drops every buff whose end has passed; returns how many. Any removal sends
  /// "MAIN_VIEW_SET_EARNING_UP" and "TOP_BANNER_UPDATE_SECOND_GOLD".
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
  /// Writes the running buffs under "EarningBuffCountNew" and deletes the entries past
  /// their count; with none running only a saved count other than 0 is set to 0.
  void Save();
  /// Reads the saved timed buff back with its end time; ended ones are skipped, and
  /// unreadable ones or ends not finite or more than kMaxTimedSeconds ahead are skipped
  /// with a line naming the key. The long-lived buff is ProvenLongLivedBuff(); saved
  /// long-lived entries that disagree with it are logged once. Sends
  /// "MAIN_VIEW_SET_EARNING_UP".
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
