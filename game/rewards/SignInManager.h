#pragma once
/// The seven-day sign-in: one claim per local calendar day, paying 4, 6, 10, 12, 14, 16
/// and 20 diamonds in a cycle that skipped days do not break. One process-wide instance;
/// start-up calls Init, the game's save calls Save, the sign-in screen claims, the
/// notices ask IsSignIn once a second. Main thread only.
///
/// Days are local calendar days (engine::LocalDayNumber under the current UTC offset) of
/// a trusted now: the server time, advanced by monotonic time since it arrived, when one
/// is known, else the device clock. A claim is open only on a later day than the last
/// claim's, so a clock set back never reopens it; with the server time known, a claim
/// stamped ahead of it (a device clock that ran ahead) counts as today's.
/// Saved: "signinDays" (int) and "signinTime" (whole Unix seconds as number text).
#include <array>
#include <cstdint>

#include "game/core/Singleton.h"

class SignInManager : public Singleton<SignInManager> {
 public:
  static constexpr std::array<int, 7> kDiamonds = {4, 6, 10, 12, 14, 16, 20};

  /// GetSignInDaysDB then GetSigninTime.
  void Init();
  /// Writes both keys.
  void Save();
  void GetSignInDaysDB();
  void GetSigninTime();
  /// Sets signinDays and writes "signinDays".
  void SetSignInDaysDB(int day);
  /// Sets signinTime to the trusted now and writes "signinTime".
  void SetSigninTime();

  /// Claims of the current cycle; a full cycle (7) starts over at 0 first.
  int GetSignInDays();
  /// Whether today's claim has been made.
  bool IsSignIn();
  /// Claims today's reward times doubleTimes (1 plain, 2 after a video): -1 when already
  /// claimed today, else the claim's number in the cycle (1 to 7). The diamonds are
  /// credited at the claim and fly from the centre to the counter; the claim, its stamp
  /// and the wallet are made durable together, before they land.
  int Signin(int doubleTimes);

  /// Whole Unix seconds the day rules use now.
  double TrustedNow();
  /// The server time has arrived: `serverSeconds` read at `monotonicSeconds`
  /// (engine::Clock::MonotonicSeconds). A new GameGlobalData::serverTime is also picked
  /// up by itself, stamped with GameGlobalData::serverTimeMonotonic once the shared
  /// state keeps that, else with the time it is first seen.
  void OnServerTime(double serverSeconds, double monotonicSeconds);
  /// Local day number of a Unix stamp under the current time zone.
  static int64_t DayOf(double unixSeconds);

  std::array<int, 7> diamonds = kDiamonds;
  int signinDays = 0;
  double signinTime = 0;

 private:
  friend class Singleton<SignInManager>;
  SignInManager() = default;
  void WriteSigninTime();

  double serverTime_ = 0;       // the value the trusted clock is based on; 0 for none
  double serverMonotonic_ = 0;  // monotonic seconds when serverTime_ arrived
};
