#include "game/battle/screens/BattleEndlessViewMediator.h"

#include <cmath>

#include "engine/mvc/Notification.h"
#include "engine/timer/Timers.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "game/battle/BattlePhase.h"
#include "game/battle/screens/BattleEndlessView.h"
#include "game/battle/screens/BattleHudParts.h"
#include "game/battle/screens/BattleScreenActions.h"
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/LanguageManager.h"
#include "game/core/Mediators.h"
#include "game/core/ui/ScreenHelpers.h"
#include "game/economy/home/HomeScreenUtils.h"

namespace {
using G = GameGlobalData;
using screenkit::SetText;

engine::Text* Content(const engine::Ref<UIImageWithText>& cell) {
  return cell ? cell->txtConten.Get() : nullptr;
}
}  // namespace

BattleEndlessViewMediator::BattleEndlessViewMediator(BattleEndlessView& view)
    : Mediator(NAME, &view) {}

BattleEndlessViewMediator::~BattleEndlessViewMediator() {
  *_alive = false;
}

BattleEndlessViewComponent* BattleEndlessViewMediator::Component() const {
  auto* view = ViewAs<BattleEndlessView>();
  return view ? view->component.Get() : nullptr;
}

std::vector<std::string> BattleEndlessViewMediator::ListNotificationInterests() const {
  return {Mediators::BATTLE_VIEW_INIT,       Mediators::SET_TEMP_GOLD,
          Mediators::SET_TEMP_DIAMOND,       Mediators::SET_TEMP_PLANE_GIFT,
          Mediators::BATTLE_VIEW_ITEM,       Mediators::BATTLE_VIEW_PROGRESS,
          Mediators::BATTLE_VIEW_SHOWBOSSTIP};
}

void BattleEndlessViewMediator::OnRegister() {
  BattleEndlessViewComponent* c = Component();
  if (!c) return;
  _column.Bind(c->itemDoubleAtk.Get(), c->itemMagnet.Get(), c->itemShield.Get(), c->itemRush.Get(),
               c->itemDoubleGold.Get());
  screenkit::Bind(
      c->btnPause.Get(), [this] { ClickPause(); }, true);
  SetText(c->txtTitle.Get(), LanguageConfig::endlessLevel_Title);
  SetText(c->txtFirstEnter.Get(), LanguageConfig::common_enter);
  SetText(c->txtdoubleatk.Get(), LanguageConfig::item_doubleatk);
  SetText(c->txtdoublegold.Get(), LanguageConfig::item_doublegold);
  SetText(c->txtmagnet.Get(), LanguageConfig::item_magnet);
  SetText(c->txtrush.Get(), LanguageConfig::item_rush);
  SetText(c->txtshield.Get(), LanguageConfig::item_shield);
}

void BattleEndlessViewMediator::OnRemove() {
  _column.Unbind();
  if (BattleEndlessViewComponent* c = Component()) {
    screenkit::ClearClicks(c->btnPause.Get());
    if (c->btnFirstEnter) screenkit::ClearClicks(c->btnFirstEnter->btnClick.Get());
  }
  _firstEnterBound = false;
}

void BattleEndlessViewMediator::HandleNotification(const engine::Notification& n) {
  if (!Component()) return;
  const std::string& name = n.Name();
  if (name == Mediators::BATTLE_VIEW_ITEM) {
    SetItem(n.BodyAs<int>());
    return;
  }
  if (G::gameType != LevelType::Endless) return;
  if (name == Mediators::BATTLE_VIEW_INIT) {
    Init();
  } else if (name == Mediators::SET_TEMP_GOLD) {
    SetGold(G::tempGold);
  } else if (name == Mediators::SET_TEMP_DIAMOND) {
    SetDiamond(G::tempDiamond);
  } else if (name == Mediators::SET_TEMP_PLANE_GIFT) {
    SetPlaneGift(static_cast<int>(G::tempPlaneGift.size()));
  } else if (name == Mediators::BATTLE_VIEW_PROGRESS) {
    SetDistance(G::curlevelProgress);
  } else if (name == Mediators::BATTLE_VIEW_SHOWBOSSTIP) {
    SetBossTipsOpen(n.BodyAs<bool>());
  }
}

void BattleEndlessViewMediator::Init() {
  BattleEndlessViewComponent* c = Component();
  if (G::isFirstEndless) {
    G::endlessLevelRefreshTime = GameUtils::GetNextDayTime(0);
    G::isFirstEndless = false;
    _holding = true;
    BattlePhases::Set(BattlePhase::Intro);
    if (c->objMainFirstEnter) c->objMainFirstEnter->SetActive(true);
    if (!_firstEnterBound && c->btnFirstEnter) {
      screenkit::Bind(
          c->btnFirstEnter->btnClick.Get(), [this] { ClickFirstEnter(); }, true);
      _firstEnterBound = true;
    }
    const bool cn = LanguageManager::Instance().IsCn();
    if (c->objBgCn) c->objBgCn->SetActive(cn);
    if (c->objBgEn) c->objBgEn->SetActive(!cn);
    // The introduction's picture carries its text in the player's language.
    for (engine::GameObject* picture : {c->objBgCn.Get(), c->objBgEn.Get()}) {
      engine::GameObject* caption = picture ? engine::FindChild(*picture, "txt") : nullptr;
      if (auto* text = caption ? caption->GetComponent<engine::Text>() : nullptr)
        text->SetText(LanguageConfig::endlessLevel_Context);
    }
    std::weak_ptr<bool> alive = _alive;
    engine::Timers::Current().After(0.1f, [this, alive] {
      // Entered (or left the battle) within the 0.1 s: nothing to hold any more.
      if (alive.expired() || !_holding || !G::inGame) return;
      const BattlePhase phase = BattlePhases::Current();
      if (phase == BattlePhase::Intro || phase == BattlePhase::Paused) {
        BattleScreenActions::PauseBattle();
      }
    });
  } else if (c->objMainFirstEnter) {
    c->objMainFirstEnter->SetActive(false);
  }
  // A run that ended during a warning must not start the next one under it.
  SetBossTipsOpen(false);
  ClearItemList();
  SetGold(G::tempGold);
  SetDiamond(G::tempDiamond);
  SetPlaneGift(static_cast<int>(G::tempPlaneGift.size()));
  SetDistance(G::curlevelProgress);
}

void BattleEndlessViewMediator::ClickFirstEnter() {
  if (!_holding) return;
  _holding = false;
  if (BattlePhases::Current() == BattlePhase::Paused) {
    BattlePhases::ReleaseIntroUnderPause();  // the pause screen's continue runs it
  } else if (BattlePhases::Current() == BattlePhase::Intro) {
    BattlePhases::Set(BattlePhase::Running);
    BattleScreenActions::ResumeBattle();
  }
  if (BattleEndlessViewComponent* c = Component(); c && c->objMainFirstEnter) {
    c->objMainFirstEnter->SetActive(false);
  }
}

void BattleEndlessViewMediator::SetGold(double gold) {
  if (auto* c = Component()) SetText(Content(c->imgGold), GameUtils::DoubleToUnit3(gold));
}

void BattleEndlessViewMediator::SetDiamond(float diamond) {
  if (auto* c = Component()) SetText(Content(c->imgDiamond), GameUtils::FloatToUnit(diamond));
}

void BattleEndlessViewMediator::SetPlaneGift(int count) {
  if (auto* c = Component()) SetText(Content(c->imgPlaneGift), std::to_string(count));
}

void BattleEndlessViewMediator::SetDistance(float distance) {
  if (auto* c = Component()) {
    SetText(c->txtDistance.Get(), std::to_string(static_cast<long long>(std::nearbyint(distance))));
  }
}

void BattleEndlessViewMediator::SetBossTipsOpen(bool isOpen) {
  BattleEndlessViewComponent* c = Component();
  if (!c) return;
  BattleHudParts::SetBossTips(c->bossTipsObject.Get(), c->bossIconCanvasGroup.Get(), isOpen);
}

void BattleEndlessViewMediator::ClickPause() {
  if (BattleHudParts::CanPause()) HomeScreenUtils::Send(Commands::GAME_PAUSE);
}
