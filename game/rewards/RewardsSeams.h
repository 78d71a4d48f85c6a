#pragma once
/// What the daily features ask of folders they cannot include (the merge board, the
/// earning buffs, the screen manager, sound). Those folders install their functions at
/// start-up; an unset function falls back as each call says, so the daily features work
/// (and are tested) on their own. Main thread only.
#include <any>
#include <functional>
#include <string>

#include "game/core/Singleton.h"

class RewardsSeams : public Singleton<RewardsSeams> {
 public:
  /// EarningBuffManager.AddListAndStart(buff, seconds): a timed earning buff.
  std::function<void(float buff, double seconds)> addListAndStart;
  /// EarningBuffManager.AddListAndStartBuff(buff, seconds): a long-lived earning buff.
  /// Unset: GameDataHelper's links (GameDataLinks).
  std::function<void(float buff, double seconds)> addListAndStartBuff;
  /// OfflineMgr.GetOfflineByTime(seconds): the board's gold for that many seconds.
  /// Unset: seconds times the board's earning per second from GameDataHelper's links.
  std::function<double(int seconds)> getOfflineByTime;
  /// PlaneMGiftHelper.AddCache(weight) (GiftCacheWeight). Unset: nothing queued.
  std::function<void(int weight)> addGiftCache;
  /// UIViewManager.ShowView / ShowViewCallBack of the view class, with the notification
  /// and body. Unset: the notification goes straight through the hub, so a registered
  /// mediator still gets it.
  std::function<void(const std::string& view, const std::string& notification, std::any body)>
      showView;
  std::function<void(const std::string& view, const std::string& notification, std::any body)>
      showViewCallBack;
  /// AudioManager.PlaySound(path). Unset: silence.
  std::function<void(const std::string& path)> playSound;

  void AddListAndStart(float buff, double seconds) const;
  void AddListAndStartBuff(float buff, double seconds) const;
  double GetOfflineByTime(int seconds) const;
  void AddGiftCache(int weight) const;
  void ShowView(const std::string& view, const std::string& notification, std::any body = {}) const;
  void ShowViewCallBack(const std::string& view, const std::string& notification,
                        std::any body = {}) const;
  void PlaySound(const std::string& path) const;

  /// Writes the wallet's diamonds, plus `pendingDiamonds` still flying to the counter,
  /// under "GameDiamond" and makes the store durable. A claim that wrote its own keys
  /// calls this in the same step, so a crash cannot keep the claim and lose its reward.
  static void SaveWallet(float pendingDiamonds = 0);

 private:
  friend class Singleton<RewardsSeams>;
  RewardsSeams() = default;
};
