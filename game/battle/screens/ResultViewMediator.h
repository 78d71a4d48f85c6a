#pragma once
/// ResultViewMediator: the result popup. "RESULT_VIEW_INIT" (bool isPass, read only for
/// normal levels; the gold level and endless runs always pass) fills the reward cells:
/// gold always, diamonds and gift boxes only for a pass. The plain claim pays once; the
/// video claim pays 3 times, or 6 times in a normal level once five normal battles have
/// ended since a six-times video was last started. Paying goes through "COIN_ADD_ANIM",
/// "DIAMOND_UPDATE_ANIM" and "PLANE_GIFT_ADD"; leaving sends "GAME_MAIN".
#include <string>
#include <utility>
#include <vector>

#include "game/core/ui/ScreenMediator.h"

class ResultView;
class ResultViewComponent;

class ResultViewMediator : public ScreenMediator<ResultView> {
 public:
  static constexpr const char* NAME = "ResultViewMediator";

  explicit ResultViewMediator(ResultView& view);

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;
  /// Drops the listeners it gave the layout: the layout outlives a removed mediator.
  void OnRemove() override;

  void InitComponent();
  void SetLevelTip();
  void SetGoldLevelTip();
  void SetDistance(float distance);
  void SetBestDistance(float distance);
  void RefreshAdState();
  void InitRewardDic();
  void ShowReward();
  void GetReward(int times);
  void Exit();
  /// Saves the result just shown as unclaimed, with the level's end: one commit.
  void SaveOpenResult() const;
  /// Pays `times` the result and goes home, all saved in one commit.
  void Claim(int times);
  void ClickReward();
  void ClickReward3();
  void ClickReward6();
  void AdCallback(bool isReward);

  bool isPass = false;
  int rewardTimes = 3;
  /// "gold", "diamond", "box" in that order, as present.
  std::vector<std::pair<std::string, double>> dic;

  bool isInit() const { return _isInit; }

 private:
  bool IsSixTimes() const;
  void ShowVideo(const char* tag);
  void SendRewardAnalytics(int times) const;

  bool _isInit = false;
  float _cellY = 0;
};
