#include "game/battle/screens/BattleViewMediator.h"

#include <cmath>

#include "engine/mvc/Notification.h"
#include "game/battle/screens/BattleHudParts.h"
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/battle/screens/BattleView.h"
#include "game/core/Commands.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/ui/ScreenHelpers.h"
#include "game/economy/home/HomeScreenUtils.h"

namespace {
using G = GameGlobalData;
using screenkit::SetText;
}  // namespace

BattleViewMediator::BattleViewMediator(BattleView& view) : Mediator(NAME, &view) {}

BattleViewComponent* BattleViewMediator::Component() const {
  auto* view = ViewAs<BattleView>();
  return view ? view->component.Get() : nullptr;
}

std::vector<std::string> BattleViewMediator::ListNotificationInterests() const {
  return {Mediators::BATTLE_VIEW_INIT,       Mediators::SET_TEMP_GOLD,
          Mediators::SET_TEMP_DIAMOND,       Mediators::SET_TEMP_PLANE_GIFT,
          Mediators::BATTLE_VIEW_ITEM,       Mediators::BATTLE_VIEW_PROGRESS,
          Mediators::BATTLE_VIEW_SHOWBOSSTIP};
}

void BattleViewMediator::OnRegister() {
  BattleViewComponent* c = Component();
  if (!c) return;
  _column.Bind(c->itemDoubleAtk.Get(), c->itemMagnet.Get(), c->itemShield.Get(), c->itemRush.Get(),
               c->itemDoubleGold.Get());
  screenkit::Bind(
      c->btnPause.Get(), [this] { ClickPause(); }, true);
  SetText(c->txtdoubleatk.Get(), LanguageConfig::item_doubleatk);
  SetText(c->txtdoublegold.Get(), LanguageConfig::item_doublegold);
  SetText(c->txtmagnet.Get(), LanguageConfig::item_magnet);
  SetText(c->txtrush.Get(), LanguageConfig::item_rush);
  SetText(c->txtshield.Get(), LanguageConfig::item_shield);
}

void BattleViewMediator::OnRemove() {
  _column.Unbind();
  if (BattleViewComponent* c = Component()) screenkit::ClearClicks(c->btnPause.Get());
}

void BattleViewMediator::HandleNotification(const engine::Notification& n) {
  if (!Component()) return;
  const std::string& name = n.Name();
  if (name == Mediators::BATTLE_VIEW_INIT) {
    ClearItemList();
    SetGold(G::tempGold);
    SetDiamond(G::tempDiamond);
    SetPlaneGift(static_cast<int>(G::tempPlaneGift.size()));
    if (GameDataHelper::Instance().IsMaxCurLevel()) {
      SetLevel(G::levelID, G::maxLevel);
      SetBossIocnOpenWithMaxLevel(G::maxLevel);
    } else {
      SetLevel(G::levelID);
      SetBossIocnOpen();
    }
    SetBossTipsOpen(false);
  } else if (name == Mediators::SET_TEMP_GOLD) {
    SetGold(G::tempGold);
  } else if (name == Mediators::SET_TEMP_DIAMOND) {
    SetDiamond(G::tempDiamond);
  } else if (name == Mediators::SET_TEMP_PLANE_GIFT) {
    SetPlaneGift(static_cast<int>(G::tempPlaneGift.size()));
  } else if (name == Mediators::BATTLE_VIEW_ITEM) {
    SetItem(n.BodyAs<int>());
  } else if (name == Mediators::BATTLE_VIEW_PROGRESS) {
    // A level without a length yet shows no progress rather than a division by zero.
    SetProgress(G::levelTotalProgress > 0
                    ? G::curlevelProgress / static_cast<float>(G::levelTotalProgress)
                    : 0.0f);
  } else if (name == Mediators::BATTLE_VIEW_SHOWBOSSTIP) {
    SetBossTipsOpen(n.BodyAs<bool>());
  }
}

void BattleViewMediator::SetGold(double gold) {
  if (auto* c = Component()) SetText(c->txtGold.Get(), GameUtils::DoubleToUnit3(gold));
}

void BattleViewMediator::SetDiamond(float diamond) {
  if (auto* c = Component()) SetText(c->txtDiamond.Get(), GameUtils::FloatToUnit3(diamond));
}

void BattleViewMediator::SetPlaneGift(int count) {
  if (auto* c = Component()) SetText(c->txtGift.Get(), std::to_string(count));
}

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
  BattleHudParts::SetBossTips(c->BossTipsObject.Get(), c->BossIconCanvasGroup.Get(), isOpen);
}

void BattleViewMediator::SetProgress(float progress) {
  BattleViewComponent* c = Component();
  if (!c) return;
  SetText(c->txtProgress.Get(),
          std::to_string(static_cast<int>(std::ceil(progress * 100 - 1e-4f))));
  if (c->tranProgress) c->tranProgress->SetSizeDelta({progress * kProgressWidth, kProgressHeight});
}

void BattleViewMediator::ClickPause() {
  if (BattleHudParts::CanPause()) HomeScreenUtils::Send(Commands::GAME_PAUSE);
}
