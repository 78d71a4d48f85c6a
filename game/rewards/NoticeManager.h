#pragma once
/// The red dots of the main screen's sign-in, lucky-wheel and scene buttons. Once a
/// second, for the whole run, it re-evaluates the three and sends, for each in the order
/// SignIn, LuckDraw, Scene, "NOTICE_SHOW" when its dot is due and "NOTICE_SHOW_CLOSE"
/// when not, with the NoticeType's value as an int body. One process-wide instance;
/// start-up calls Init. Main thread only; the timer is a looping timer of the timer
/// service on scaled time.
#include <array>
#include <utility>
#include <vector>

#include "engine/timer/Timer.h"
#include "game/core/Singleton.h"

class NoticeManager : public Singleton<NoticeManager> {
 public:
  enum class NoticeType : int { SignIn = 0, LuckDraw = 1, Scene = 2 };

  ~NoticeManager() { timer.Cancel(); }

  /// Marks every dot not due (first call) and starts the evaluation timer unless it runs.
  void Init();
  float GetTime() const { return times == 0 ? time[0] : time[1]; }
  bool IsShow(NoticeType type) const;
  /// Hides a dot until the next evaluation.
  void ResetShow(NoticeType type);
  void CheckShowNotice();
  void CheckAndShow();

  engine::Timer timer;
  std::array<float, 2> time = {1, 3};
  int times = 0;
  /// The state of each dot, in the order SignIn, LuckDraw, Scene.
  std::vector<std::pair<NoticeType, bool>> dic;

 private:
  friend class Singleton<NoticeManager>;
  NoticeManager() = default;
  void Set(NoticeType type, bool show);
};
