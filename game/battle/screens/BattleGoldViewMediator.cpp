/*
 * Drives the gold level's screen from notifications. The start notification picks the face: Main
 * waits for the enter button, whose click sends GAME_START, while Gaming resets the HUD for a run.
 * After that, time notifications move the clock and needle, and an added-time notification plays a
 * short mark. Tweens can outlive the screen, so their callback checks that the mediator is alive.
 */
#include "game/battle/screens/BattleGoldViewMediator.h"

#include "engine/mvc/Notification.h"
#include "engine/tween/Tweens.h"
#include "game/battle/screens/BattleGoldView.h"
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/ui/ScreenHelpers.h"
#include "game/economy/home/HomeScreenUtils.h"
#include "game/services/AnalyzeManager.h"

namespace {
using G = GameGlobalData;
using screenkit::SetText;
}  // namespace

std::vector<std::string> BattleGoldViewMediator::ListNotificationInterests() const {
  std::vector<std::string> names = SharedInterests();
  names.insert(names.end(), {Mediators::BATTLE_VIEW_INIT, Mediators::BATTLE_GOLD_VIEW_TIME,
                             Mediators::BATTLE_GOLD_VIEW_ADD_TIME});
  return names;
}

void BattleGoldViewMediator::OnRegister() {
  BattleHudMediator::OnRegister();
  BattleGoldViewComponent* c = Component();
  if (!c) return;
  // Bound once per registration and cleared in OnRemove, so registering again does not stack
  // handlers.
  screenkit::Bind(
      c->btnEnter.Get(), [this] { ClickEnter(); }, true);
  SetText(c->txtGameName.Get(), LanguageConfig::main_goldName);
  SetText(c->txtMainBtn.Get(), LanguageConfig::common_enter);
  ShowIntroPictures(c->objBgCn.Get(), c->objBgEn.Get(), LanguageConfig::goldLevel_MainContext1);
}

void BattleGoldViewMediator::OnRemove() {
  BattleHudMediator::OnRemove();
  if (BattleGoldViewComponent* c = Component()) screenkit::ClearClicks(c->btnEnter.Get());
}

void BattleGoldViewMediator::HandleNotification(const engine::Notification& n) {
  // The mode is only passed on to HandleShared; the three names below are handled whatever the
  // game type.
  if (!Component() || HandleShared(n, G::gameType == LevelType::Gold)) return;
  const std::string& name = n.Name();
  if (name == Mediators::BATTLE_VIEW_INIT) {
    // A scoped enum does not convert to int, so a body holding Type and one holding int need
    // separate lookups. With any other body the face stays as it is.
    if (const auto* type = n.BodyIf<BattleGoldView::Type>()) {
      ShowFace(static_cast<int>(*type));
    } else if (const int* face = n.BodyIf<int>()) {
      ShowFace(*face);
    }
  } else if (name == Mediators::BATTLE_GOLD_VIEW_TIME) {
    SetTime(n.BodyAs<int>());
  } else if (name == Mediators::BATTLE_GOLD_VIEW_ADD_TIME) {
    SetAddTime(true);
  }
}

// A number that is neither face changes nothing. Each face sets both panels, so the order in which
// faces are shown does not matter.
void BattleGoldViewMediator::ShowFace(int face) {
  BattleGoldViewComponent* c = Component();
  BattleGoldView* view = GetView();
  engine::GameObject* root = view ? view->Root() : nullptr;
  if (face == static_cast<int>(BattleGoldView::Type::Main)) {
    // In front of the battle's world sprites.
    if (root) root->GetTransform().SetLocalPosition({0, 0, -1500});
    if (c->objMain) c->objMain->SetActive(true);
    if (c->objGaming) c->objGaming->SetActive(false);
  } else if (face == static_cast<int>(BattleGoldView::Type::Gaming)) {
    // Takes back the depth that Main set, as the same root serves both faces.
    if (root) root->GetTransform().SetLocalPosition({0, 0, 0});
    ClearItemList();
    ShowWallet();
    // A starting display of 60 until the first time notification arrives; the needle gets 60 * 6 +
    // 90 = 450 degrees, the same position as 90.
    SetTime(60);
    SetAddTime(false);
    if (c->objMain) c->objMain->SetActive(false);
    if (c->objGaming) c->objGaming->SetActive(true);
  }
}

// Each second is 6 degrees, with 90 added as the position for 0: 15 gives 90 + 90 = 180. Times
// above 60 go past a full turn, so 75 gives 540, which points the same way as 180.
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
  // Both targets are cleared because the scale tween runs on the transform and the fade on the
  // canvas group; a leftover of either would work against the new state.
  engine::Tweens::Kill(mark);
  engine::Tweens::Kill(tran);
  if (isActive) {
    std::weak_ptr<bool> alive = Alive();
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    // From the resting height of 0 the mark unfolds in 0.5 s and then fades out in another 0.5 s.
    sequence.Append(engine::Tweens::ScaleY(tran, 1, 0.5f));
    sequence.Append(engine::Tweens::Fade(mark, 0, 0.5f));
    engine::Ref<engine::CanvasGroup> ref = &mark;
    // Captures no this: the Ref and the alive token show whether the mark and the mediator still
    // exist a second later.
    sequence.AppendCallback([ref, alive] {
      if (alive.expired() || !ref) return;
      // Back to the resting pose, flat but opaque, which the next unfolding starts from. The
      // branch below sets the same pose directly.
      ref->GetGameObject().GetTransform().SetLocalScale({1, 0, 1});
      ref->SetAlpha(1);
    });
  } else {
    tran.SetLocalScale({1, 0, 1});
    mark.SetAlpha(1);
  }
}

// The free count is read after GAME_START has been sent, so the report carries its value at that
// point.
void BattleGoldViewMediator::ClickEnter() {
  HomeScreenUtils::Send(Commands::GAME_START, LevelType::Gold);
  AnalyzeManager::Instance().GoldBattleEnterFree(G::goldLevelFreeCount);
}
