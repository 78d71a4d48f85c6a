#pragma once
/// BattleHudMediator<View>: what the mediators of the three battle HUDs (BattleView,
/// BattleGoldView, BattleEndlessView) share: the power-up timer column, the pause button,
/// the power-up captions, the temporary wallet's texts and the boss warning's blink.
/// Registration binds the column, the pause button and the captions; removal drops the
/// listeners it gave the layout (the layout outlives a removed mediator). Each HUD adds
/// its own notifications and faces; instantiated for the three views only.
#include <string>
#include <vector>

#include "engine/mvc/Notification.h"
#include "game/battle/screens/BattleItemColumn.h"
#include "game/core/ui/ScreenMediator.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

template <class View>
class BattleHudMediator : public ScreenMediator<View> {
 public:
  using ScreenMediator<View>::ScreenMediator;

  void OnRegister() override;
  void OnRemove() override;

  void SetGold(double gold);
  void SetDiamond(float diamond);
  void SetPlaneGift(int count);
  void SetItem(int id) { _column.SetItem(id); }
  void SortItemPos() { _column.SortItemPos(); }
  void ClearItemList() { _column.ClearItemList(); }
  void OnUpdateDoubleAtk(double time) { _column.OnUpdate(5, time); }
  void OnUpdateMagnet(double time) { _column.OnUpdate(6, time); }
  void OnUpdateShield(double time) { _column.OnUpdate(7, time); }
  void OnUpdateRush(double time) { _column.OnUpdate(8, time); }
  void OnUpdateDoubleGold(double time) { _column.OnUpdate(9, time); }
  /// Sends "GAME_PAUSE" unless the run has failed or been won (until a revive), when a
  /// pause would stop the flight out or the revive offer.
  void ClickPause();

  const BattleItemColumn& Column() const { return _column; }

 protected:
  /// "BATTLE_VIEW_ITEM" and the three "SET_TEMP_..." wallet names.
  static std::vector<std::string> SharedInterests();
  /// Answers the shared names: a power-up starts its timer in every mode, the wallet
  /// texts follow only when walletLive. True when the name was one of them.
  bool HandleShared(const engine::Notification& notification, bool walletLive);
  /// The three wallet texts from GameGlobalData's temporary wallet.
  void ShowWallet();
  /// Opening: the icon's alpha goes to 0 and back three times over 3 s (6 loops of
  /// 0.5 s) and "Sound/warning2" plays; either way the overlay's active state follows.
  static void SetBossTips(engine::GameObject* overlay, engine::CanvasGroup* blink, bool isOpen);
  /// The introduction's two pictures (Chinese, other languages): the player's one shown,
  /// each picture's "txt" child given text.
  static void ShowIntroPictures(engine::GameObject* cn, engine::GameObject* en,
                                const std::string& text);

  using ScreenMediator<View>::Component;

 private:
  BattleItemColumn _column;
};
