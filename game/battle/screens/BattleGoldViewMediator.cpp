#include "game/battle/screens/BattleGoldViewMediator.h"

#include "engine/mvc/Notification.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "game/battle/screens/BattleGoldView.h"
#include "game/battle/screens/BattleHudParts.h"
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/LanguageManager.h"
#include "game/core/Mediators.h"
#include "game/core/ui/ScreenHelpers.h"
#include "game/economy/home/HomeScreenUtils.h"
#include "game/services/AnalyzeManager.h"

namespace {
using G = GameGlobalData;
using screenkit::SetText;

engine::Text* Content(const engine::Ref<UIImageWithText>& cell) {
  return cell ? cell->txtConten.Get() : nullptr;
}
}  // namespace

BattleGoldViewMediator::BattleGoldViewMediator(BattleGoldView& view) : Mediator(NAME, &view) {}

BattleGoldViewMediator::~BattleGoldViewMediator() {
  *_alive = false;
}

BattleGoldViewComponent* BattleGoldViewMediator::Component() const {
  auto* view = ViewAs<BattleGoldView>();
  return view ? view->component.Get() : nullptr;
}

std::vector<std::string> BattleGoldViewMediator::ListNotificationInterests() const {
  return {Mediators::BATTLE_VIEW_INIT,      Mediators::BATTLE_VIEW_ITEM,
          Mediators::BATTLE_GOLD_VIEW_TIME, Mediators::BATTLE_GOLD_VIEW_ADD_TIME,
          Mediators::SET_TEMP_GOLD,         Mediators::SET_TEMP_DIAMOND,
          Mediators::SET_TEMP_PLANE_GIFT};
}

void BattleGoldViewMediator::OnRegister() {
  BattleGoldViewComponent* c = Component();
  if (!c) return;
  _column.Bind(c->itemDoubleAtk.Get(), c->itemMagnet.Get(), c->itemShield.Get(), c->itemRush.Get(),
               c->itemDoubleGold.Get());
  screenkit::Bind(
      c->btnEnter.Get(), [this] { ClickEnter(); }, true);
  screenkit::Bind(
      c->btnPause.Get(), [this] { ClickPause(); }, true);
  SetText(c->txtGameName.Get(), LanguageConfig::main_goldName);
  SetText(c->txtMainBtn.Get(), LanguageConfig::common_enter);
  SetText(c->txtdoubleatk.Get(), LanguageConfig::item_doubleatk);
  SetText(c->txtdoublegold.Get(), LanguageConfig::item_doublegold);
  SetText(c->txtmagnet.Get(), LanguageConfig::item_magnet);
  SetText(c->txtrush.Get(), LanguageConfig::item_rush);
  SetText(c->txtshield.Get(), LanguageConfig::item_shield);
  const bool cn = LanguageManager::Instance().IsCn();
  if (c->objBgCn) c->objBgCn->SetActive(cn);
  if (c->objBgEn) c->objBgEn->SetActive(!cn);
  // The introduction's picture carries its text in the player's language.
  for (engine::GameObject* picture : {c->objBgCn.Get(), c->objBgEn.Get()}) {
    engine::GameObject* caption = picture ? engine::FindChild(*picture, "txt") : nullptr;
    if (auto* text = caption ? caption->GetComponent<engine::Text>() : nullptr)
      text->SetText(LanguageConfig::goldLevel_MainContext1);
  }
}

void BattleGoldViewMediator::OnRemove() {
  _column.Unbind();
  if (BattleGoldViewComponent* c = Component()) {
    screenkit::ClearClicks(c->btnEnter.Get());
    screenkit::ClearClicks(c->btnPause.Get());
  }
}

void BattleGoldViewMediator::HandleNotification(const engine::Notification& n) {
  if (!Component()) return;
  const std::string& name = n.Name();
  const bool inGold = G::gameType == LevelType::Gold;
  if (name == Mediators::BATTLE_VIEW_INIT) {
    if (const auto* type = n.BodyIf<BattleGoldView::Type>()) {
      ShowFace(static_cast<int>(*type));
    } else if (const int* face = n.BodyIf<int>()) {
      ShowFace(*face);
    }
  } else if (name == Mediators::BATTLE_VIEW_ITEM) {
    SetItem(n.BodyAs<int>());
  } else if (name == Mediators::BATTLE_GOLD_VIEW_TIME) {
    SetTime(n.BodyAs<int>());
  } else if (name == Mediators::BATTLE_GOLD_VIEW_ADD_TIME) {
    SetAddTime(true);
  } else if (name == Mediators::SET_TEMP_GOLD) {
    if (inGold) SetGold(G::tempGold);
  } else if (name == Mediators::SET_TEMP_DIAMOND) {
    if (inGold) SetDiamond(G::tempDiamond);
  } else if (name == Mediators::SET_TEMP_PLANE_GIFT) {
    if (inGold) SetPlaneGift(static_cast<int>(G::tempPlaneGift.size()));
  }
}

void BattleGoldViewMediator::ShowFace(int face) {
  BattleGoldViewComponent* c = Component();
  auto* view = ViewAs<BattleGoldView>();
  engine::GameObject* root = view ? view->Root() : nullptr;
  if (face == static_cast<int>(BattleGoldView::Type::Main)) {
    // In front of the battle's world sprites.
    if (root) root->GetTransform().SetLocalPosition({0, 0, -1500});
    if (c->objMain) c->objMain->SetActive(true);
    if (c->objGaming) c->objGaming->SetActive(false);
  } else if (face == static_cast<int>(BattleGoldView::Type::Gaming)) {
    if (root) root->GetTransform().SetLocalPosition({0, 0, 0});
    ClearItemList();
    SetGold(G::tempGold);
    SetDiamond(G::tempDiamond);
    SetPlaneGift(static_cast<int>(G::tempPlaneGift.size()));
    SetTime(60);
    SetAddTime(false);
    if (c->objMain) c->objMain->SetActive(false);
    if (c->objGaming) c->objGaming->SetActive(true);
  }
}

void BattleGoldViewMediator::SetGold(double gold) {
  if (auto* c = Component()) SetText(Content(c->imgGold), GameUtils::DoubleToUnit3(gold));
}

void BattleGoldViewMediator::SetDiamond(float diamond) {
  if (auto* c = Component()) SetText(Content(c->imgDiamond), GameUtils::FloatToUnit(diamond));
}

void BattleGoldViewMediator::SetPlaneGift(int count) {
  if (auto* c = Component()) SetText(Content(c->imgPlaneGift), std::to_string(count));
}

void BattleGoldViewMediator::SetTime(int time) {
  BattleGoldViewComponent* c = Component();
  if (!c) return;
  SetText(c->txtTime.Get(), GameUtils::ParseSecondToMMSS(time));
  if (c->tranNeedle) {
    c->tranNeedle->SetLocalEulerAngles({0, 0, static_cast<float>(time * 360 / 60 + 90)});
  }
}

void BattleGoldViewMediator::SetAddTime(bool isActive) {
  BattleGoldViewComponent* c = Component();
  if (!c || !c->canvasGroupAddTime) return;
  engine::CanvasGroup& mark = *c->canvasGroupAddTime;
  engine::Transform& tran = mark.GetGameObject().GetTransform();
  engine::Tweens::Kill(mark);
  engine::Tweens::Kill(tran);
  if (isActive) {
    std::weak_ptr<bool> alive = _alive;
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.Append(engine::Tweens::ScaleY(tran, 1, 0.5f));
    sequence.Append(engine::Tweens::Fade(mark, 0, 0.5f));
    engine::Ref<engine::CanvasGroup> ref = &mark;
    sequence.AppendCallback([ref, alive] {
      if (alive.expired() || !ref) return;
      ref->GetGameObject().GetTransform().SetLocalScale({1, 0, 1});
      ref->SetAlpha(1);
    });
  } else {
    tran.SetLocalScale({1, 0, 1});
    mark.SetAlpha(1);
  }
}

void BattleGoldViewMediator::ClickEnter() {
  HomeScreenUtils::Send(Commands::GAME_START, LevelType::Gold);
  AnalyzeManager::Instance().GoldBattleEnterFree(G::goldLevelFreeCount);
}

void BattleGoldViewMediator::ClickPause() {
  if (BattleHudParts::CanPause()) HomeScreenUtils::Send(Commands::GAME_PAUSE);
}
