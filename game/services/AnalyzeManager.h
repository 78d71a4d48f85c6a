#pragma once
/// The game's vocabulary of analytics events. Every event carries the common values
/// ("gold", "diamond", "level") and then its own, in this order, and goes to both channels
/// of AnalyzeSdk: the event-analytics one as "key@value" texts, Firebase as keys and
/// values. Main thread only.
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/services/AnalyzeDic.h"

class AnalyzeManager : public Singleton<AnalyzeManager> {
 public:
  /// "gold", "diamond", "level" (formatted); `temp` has no effect.
  AnalyzeDic GetCommon(bool temp = false);
  /// levelID + 1.
  int GetCurLv();
  /// "key@value" per entry, in order.
  static std::vector<std::string> ParseList(const AnalyzeDic& dic);

  /// The clock the play-time stamps (GameGlobalData's tempTimeMainStart_ and
  /// tempTimeGameStart_) should be taken from: engine::Clock::MonotonicSeconds(), which a
  /// change of the device time cannot move. Stamps of the local wall clock
  /// (MergeUtils::GetCurrentTime) are still measured on that clock; an interval that
  /// comes out negative is dropped with a warning.
  static double PlayClockNow();

  void AirdropClick();
  void AirdropReward(int id);
  void ShowVedio(const std::string& path);
  void ShowVedioByNewGuide(const std::string& path);
  void FirstMergePlane();
  void UnLockNewPlane(int id);
  void ShopBuyByGold(int id);
  void ShopBuyByADS(int id);
  void ShopBuyByDiamond(int id);
  void Offline();
  void OfflineOf3();
  void SpeedUpDiamond();
  void SpeedUpADS();
  void SelectPlane(int id);
  void NormalBattleEnter(int id);
  void NormalBattleRevive(int id);
  void NormalBattleWin(int id, int cubeNum, int goldTimes, int diamondTimes, int planeGiftTimes);
  /// Also sends the per-level failure event (NormalBattleFailForLv) between its two sends.
  void NormalBattleFail(int id, int progress);
  void ResultReward(int id, bool isWin, int diamondNum, int planeGiftNum);
  void ResultRewardFor3(int id, bool isWin, int diamondNum, int planeGiftNum);
  void ResultRewardFor6(int id, bool isWin, int diamondNum, int planeGiftNum);
  void GoldExchangeVedio();
  void GoldExchangeDiamond1();
  void GoldExchangeDiamond2();
  void GoldExchangeDiamond3();
  void GoldBattleEnterFree(int curTimes);
  void GoldBattleEnterVedio(int curTimes);
  void GoldBattleRevive(int reviveTimes);
  void GoldBattleOver(int time);
  void GoldBattleResult();
  void GoldBattleResultFor3();
  void UnlockPlaceVedio();
  void PlaneUpShow();
  void PlaneUpVedio();
  void SupplyDiamond();
  void SupplyVedio();
  void LuckDraw();
  void SignInVedio(int day);
  void SignIn(int day);
  void SceneBuy(int id);
  void SpaceEnterFree(int times);
  void SpaceEnterAD(int times);
  void SpaceRevive();
  void SpaceResultTime(int time);
  void SpaceResultDistance(int distance);
  void SpaceResultGrade(int planeLv);
  void SpaceResultReward();
  void SpaceResultFor3();
  void VideoAddDiamond();

  void StartLevel();
  /// `succ` is not sent.
  void EndLevel(bool succ);
  void FailLevel();
  /// Only for levels 1 to 100: event "level<id>" with "progress", event-analytics only.
  void NormalBattleFailForLv(int id, int progress);
  /// Closes the running play interval and sends the whole seconds played, if any.
  void UploadMainTime();
  void UploadBattleTime();

 private:
  friend class Singleton<AnalyzeManager>;
  AnalyzeManager() = default;

  /// GetCommon plus `values`, to both channels.
  void Send(const std::string& name, const AnalyzeDic& values = {});
  void SendResult(const std::string& name, int id, bool isWin, int diamondNum, int planeGiftNum);
  void UploadTime(const std::string& name, double& accumulated, double& runningStart);
};
