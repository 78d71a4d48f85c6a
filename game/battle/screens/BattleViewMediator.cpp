/*
 * Turns battle notifications into HUD texts, icons and a bar size. The shared HUD handling sees a
 * notification first, and the three names added here are looked at only when it declines. On init
 * the level numbers and the boss icon are set as a pair, both from the current level's row or both
 * from the cycled row once the table is used up. The setters check the component again, since they
 * can also be called directly.
 */
#include "game/battle/screens/BattleViewMediator.h"

#include <cmath>

#include "engine/mvc/Notification.h"
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/battle/screens/BattleView.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/ui/ScreenHelpers.h"

namespace {
using G = GameGlobalData;
using screenkit::SetText;
}  // namespace

std::vector<std::string> BattleViewMediator::ListNotificationInterests() const {
  std::vector<std::string> names = SharedInterests();
  names.insert(names.end(), {Mediators::BATTLE_VIEW_INIT, Mediators::BATTLE_VIEW_PROGRESS,
                             Mediators::BATTLE_VIEW_SHOWBOSSTIP});
  return names;
}

void BattleViewMediator::HandleNotification(const engine::Notification& n) {
  if (!Component() || HandleShared(n, true)) return;
  const std::string& name = n.Name();
  if (name == Mediators::BATTLE_VIEW_INIT) {
    ClearItemList();
    ShowWallet();
    if (GameDataHelper::Instance().IsMaxCurLevel()) {
      SetLevel(G::levelID, G::maxLevel);
      SetBossIocnOpenWithMaxLevel(G::maxLevel);
    } else {
      SetLevel(G::levelID);
      SetBossIocnOpen();
    }
    SetBossTipsOpen(false);
  } else if (name == Mediators::BATTLE_VIEW_PROGRESS) {
    // A level without a length yet shows no progress rather than a division by zero.
    SetProgress(G::levelTotalProgress > 0
                    ? G::curlevelProgress / static_cast<float>(G::levelTotalProgress)
                    : 0.0f);
  } else if (name == Mediators::BATTLE_VIEW_SHOWBOSSTIP) {
    SetBossTipsOpen(n.BodyAs<bool>());
  }
}

// n is a 0-based index: n = 4 shows 4, 5 and 6, while n = 0 shows 1 and 2 and hides the previous
// number's parent object, so that whatever surrounds the number goes with it.
void BattleViewMediator::SetLevelTexts(int n, bool isBoss) {
  BattleViewComponent* c = Component();
  if (!c) return;
  if (c->txtPreLevel) {
    if (engine::Transform* parent = c->txtPreLevel->GetGameObject().GetTransform().Parent()) {
      parent->GetGameObject().SetActive(n != 0);
    }
  }
  SetText(c->txtPreLevel.Get(), std::to_string(n));
  // The boss icon stands for the current level.
  SetText(c->txtCurLevel.Get(), isBoss ? std::string() : std::to_string(n + 1));
  SetText(c->txtNextLevel.Get(), std::to_string(n + 2));
}

namespace {
// Maps a finished table onto its last hundred rows: with 300 rows, maxLevel 250 gives 300 + 50 -
// 100 = 250 and maxLevel 299 gives 299. The table needs at least 100 rows for the index to stay at
// 0 or above.
int CycledRow(int maxLevel) {
  return static_cast<int>(G::levelJson.size()) + maxLevel % 100 - 100;
}
}  // namespace

void BattleViewMediator::SetLevel(int level) {
  SetLevelTexts(level, GameDataHelper::Instance().GetCurLevelStruct().BossID >= 1);
}

void BattleViewMediator::SetLevel(int level, int maxLevel) {
  SetLevelTexts(level + maxLevel,
                GameDataHelper::Instance().GetLevelStruct(CycledRow(maxLevel)).BossID >= 1);
}

void BattleViewMediator::SetBossIocnOpen() {
  BattleViewComponent* c = Component();
  if (c && c->BossProessIcon) {
    c->BossProessIcon->SetActive(GameDataHelper::Instance().GetCurLevelStruct().BossID > 0);
  }
}

void BattleViewMediator::SetBossIocnOpenWithMaxLevel(int maxLevel) {
  BattleViewComponent* c = Component();
  if (c && c->BossProessIcon) {
    c->BossProessIcon->SetActive(
        GameDataHelper::Instance().GetLevelStruct(CycledRow(maxLevel)).BossID > 0);
  }
}

void BattleViewMediator::SetBossTipsOpen(bool isOpen) {
  BattleViewComponent* c = Component();
  if (!c) return;
  SetBossTips(c->BossTipsObject.Get(), c->BossIconCanvasGroup.Get(), isOpen);
}

void BattleViewMediator::SetProgress(float progress) {
  BattleViewComponent* c = Component();
  if (!c) return;
  // The small offset absorbs float noise before rounding up: a product of 7.00001 stays 7, while
  // 42.1 still becomes 43. Zero progress gives 0.
  SetText(c->txtProgress.Get(),
          std::to_string(static_cast<int>(std::ceil(progress * 100 - 1e-4f))));
  if (c->tranProgress) c->tranProgress->SetSizeDelta({progress * kProgressWidth, kProgressHeight});
}
