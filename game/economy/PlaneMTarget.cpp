/*
 * Runs one aircraft's life on the board: payouts, the drag from press to release, and the
 * animations of moving, merging, showing and clearing. A press creates the ghost `dragObj`, drag
 * events move it and keep the aircraft under it in `raycastTargets`, and the release reads the
 * ghost's position to choose the outcome. The aircraft itself stays on its place during the drag;
 * only UpatePlace moves it to another. Merging and removal go through the board, while gold and
 * screen changes are sent as notifications.
 */
#include "game/economy/PlaneMTarget.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/timer/Timers.h"
#include "engine/tween/Tweens.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/CoinAnimArg.h"
#include "game/core/Commands.h"
#include "game/core/Condition.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/SaveScope.h"
#include "game/core/effects/EffectHelper.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/IMergeBoard.h"
#include "game/economy/IMergeRule.h"
#include "game/economy/MergePlaceMgr.h"
#include "game/economy/PlaneMPlace.h"
#include "game/economy/earning/EarningTipMgr.h"

namespace {
using G = GameGlobalData;
constexpr engine::Color kHighlight{0.82f, 0.82f, 0.82f, 1};
const engine::Vector3 kOnPlace{0, 0.3f, 0};

void Send(const std::string& name, std::any body = {}) {
  ApplicationFacade::Instance().SendNotification(name, std::move(body));
}

// Uses the UI camera, then the main camera; with neither, the raw screen coordinates stand in for
// world ones.
engine::Vector3 FingerWorld() {
  engine::Camera* camera = UIViewManager::Instance().mainCamera();
  if (!camera) camera = engine::Camera::Main();
  const engine::Vector2 screen = engine::Input::Current().Position();
  if (!camera) return {screen.x, screen.y, 0};
  return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
}
}  // namespace

void PlaneMTarget::OnAwake() {
  MergeTarget::OnAwake();
}

PlaneMPlace* PlaneMTarget::GamePlace() const {
  return dynamic_cast<PlaneMPlace*>(place.Get());
}

// An unknown sprite key leaves both renderers with the image they had.
void PlaneMTarget::SetSprite() {
  const std::string key =
      "Sprite/sprites_plane/plane_" + GameDataHelper::Instance().GetPlaneResID(id);
  const engine::Sprite* sprite = engine::SpriteSets::Find(key);
  if (!sprite) return;
  if (engine::SpriteRenderer* r = sprPlane.Get()) r->SetSprite(*sprite);
  if (engine::SpriteRenderer* r = dragSprite.Get()) r->SetSprite(*sprite);
}

void PlaneMTarget::OnEarning(float seconds) {
  // A period that is not positive would pay on every tick.
  if (!(data.earningDistance > 0)) return;
  curTime += seconds;
  if (curTime < data.earningDistance) return;
  // Subtracting the period instead of zeroing keeps the overshoot: with a period of 5 s, a clock
  // at 4.9 plus a 0.3 s tick pays and restarts at 0.2. A 12 s tick from 0 pays once and leaves 7,
  // so the next tick pays again.
  curTime -= data.earningDistance;
  // One payout covers the whole period: 10 gold per second over 5 s with a buff of 2 pays 100.
  const double pay = data.EarningPerSecond() * static_cast<double>(data.earningDistance) *
                     Board().GetEarningBuff();
  EarningTipMgr::Instance().ShowTip(GetTransform().Position(), GameUtils::DoubleToUnit3(pay));
  Send(Commands::GOLD_UPDATE, pay);
}

void PlaneMTarget::OnMouseDownEvent() {
  // A ghost from the last drag may still be flying home; it goes first, so that one aircraft never
  // has two.
  OnDestroyDragObj();
  engine::SpriteRenderer* source = dragSprite.Get();
  if (!source) source = sprPlane.Get();
  IMergeBoard& board = Board();
  engine::GameObject& ghost = engine::CreateObject("dragObj", board.parent());
  ghost.SetActive(true);
  auto& renderer = ghost.AddComponent<engine::SpriteRenderer>();
  if (source) {
    renderer.SetSprite(source->GetSprite());
    renderer.SetColor(engine::Color::White());
  }
  ghost.GetTransform().SetLocalScale(GetTransform().LocalScale());
  dragObj = &ghost.GetTransform();
  // Puts the ghost under the finger at once instead of leaving it at its spawn point until the
  // first drag event.
  OnMouseDragEvent();
  if (engine::SpriteRenderer* plane = sprPlane.Get()) {
    renderer.SetSortingOrder(plane->SortingOrder() + kGhostOrderStep);
    plane->SetColor(Condition::COLOR_WHITE_ALPHA_05);
  }
  Send(Mediators::MAIN_VIEW_SALE);
  board.ResetAllPlace();
  if (MergePlaceMgr* places = board.placeMgr()) {
    for (MergePlace* p : places->GetPlaces<PlaneMTarget>(*this, false)) p->OnSelected(true);
  }
}

void PlaneMTarget::OnMouseDragEvent() {
  engine::Transform* ghost = dragObj.Get();
  if (!ghost) return;
  const engine::Vector3 world = FingerWorld();
  ghost->SetLocalPosition({world.x, world.y, 0});
  MergePlaceMgr* places = Board().placeMgr();
  MergePlace* p = places ? places->GetNearestPlace(ghost->Position(), kDropRadius) : nullptr;
  // The aircraft's own place is no target, so hovering over home clears the highlight.
  if (p && p != place.Get()) {
    auto* t = dynamic_cast<PlaneMTarget*>(p->GetTarget());
    if (t && t != raycastTargets.Get()) {
      Unhighlight();
      t->SetRaycast(true);
      raycastTargets = t;
    }
  } else {
    Unhighlight();
  }
}

// The nearest place within kDropRadius decides first: another place means a move, a merge request
// or a refusal, and the own place just ends the drag. Only a drop near no place is tested for a
// sale. The board's places, the buy view and the highlight are reset on every path, even when
// there was no ghost.
void PlaneMTarget::OnMouseUpEvent() {
  IMergeBoard& board = Board();
  if (engine::Transform* ghost = dragObj.Get()) {
    const engine::Vector3 at = ghost->Position();
    MergePlaceMgr* places = board.placeMgr();
    MergePlace* p = places ? places->GetNearestPlace(at, kDropRadius) : nullptr;
    if (p && p != place.Get()) {
      // Moving to an empty place needs the tutorial to be over (index -1); merging is open during
      // it.
      if (p->IsEmptyAndNotLock() && G::NewPlayerGuideIndex == -1) {
        UpatePlace(*p, false, true);
        AudioManager::Instance().PlaySound("Sound/change");
      } else if (auto* t = dynamic_cast<MergeTarget*>(p->GetTarget()); t && t->IsTouchable()) {
        board.OnMerge(*t, *this);
      } else {
        // Locked, a box, empty during the tutorial, or an aircraft in its merge.
        OnUnset();
      }
      OnDestroyDragObj();
    } else if (p) {
      OnDestroyDragObj();
    } else if (places && places->IsSalePlace(at)) {
      // The aircraft of the highest unlocked level cannot be sold.
      if (id != G::unlockID) {
        // The gold and the emptied place are one save: a kill cannot pay for an aircraft
        // that is still on the board at the next start.
        SaveScope scope;
        // OnSale comes before the ghost is destroyed because the coins start from the ghost's
        // position.
        OnSale();
        OnDestroyDragObj();
        board.Remove(*this);
        board.SaveBoard();
      } else {
        Send(Mediators::TIP_VIEW_SHOW, LanguageConfig::common_cannotsell_plane);
        OnUnset();
      }
    } else {
      OnUnset();
    }
  }
  board.ResetAllPlace();
  Send(Mediators::MAIN_VIEW_BUY);
  Unhighlight();
}

void PlaneMTarget::Unhighlight() {
  if (PlaneMTarget* t = raycastTargets.Get()) t->SetRaycast(false);
  raycastTargets.Reset();
}

void PlaneMTarget::SetRaycast(bool isCast) {
  engine::SpriteRenderer* r = sprPlane.Get();
  if (!r) return;
  if (!isCast) {
    r->SetColor(engine::Color::White());
  } else if (r->GetColor().r == 1) {
    r->SetColor(kHighlight);
  }
}

void PlaneMTarget::OnUnset() {
  if (engine::Transform* ghost = dragObj.Get()) {
    if (MergePlace* p = place.Get()) {
      engine::Ref<PlaneMTarget> self(this);
      engine::Tweens::Kill(*ghost);
      // The flight home ends by destroying the ghost, which also turns the aircraft opaque again.
      // The callback goes through a Ref because the aircraft may be cleared during those 0.2 s.
      engine::Tweens::Move(*ghost, p->GetTransform().Position(), kReturnSeconds)
          .SetEase(engine::Ease::Linear)
          .OnComplete([self] {
            if (PlaneMTarget* t = self.Get()) t->OnDestroyDragObj();
          });
    }
  }
  if (data.IsTopLevel()) Send(Mediators::TIP_VIEW_SHOW, LanguageConfig::common_maxlevel_plane);
}

// Undoes the half transparency set by the press, so every end of a drag has to come through here.
void PlaneMTarget::OnDestroyDragObj() {
  MergeTarget::OnDestroyDragObj();
  if (engine::SpriteRenderer* r = sprPlane.Get()) r->SetColor(engine::Color::White());
}

// Takes the aircraft out of play and slides it sideways in two steps of 0.1 s. With pos.x 2,
// offset.x -1 and offset2.x 1 it jumps to 1, slides to 3, then returns to 2. The delay on the
// second tween keeps the two from fighting over x.
void PlaneMTarget::DomoveX(engine::Vector3 pos, engine::Vector3 offset, engine::Vector3 offset2) {
  canTouch = false;
  if (engine::SpriteRenderer* r = sprPlane.Get()) r->SetSortingOrder(kMergeSortingOrder);
  engine::Transform& t = GetTransform();
  engine::Tweens::Kill(t);
  t.SetPosition(pos + offset + kOnPlace);
  engine::Tweens::MoveX(t, (pos + offset2).x, 0.1f).SetEase(engine::Ease::OutCubic);
  engine::Tweens::MoveX(t, pos.x, 0.1f).SetDelay(0.1f);
}

void PlaneMTarget::OnMerge(engine::Vector3 /*pos*/, engine::Vector3 /*offset*/) {}

void PlaneMTarget::UpatePlace(MergePlace& newPlace, bool isAnim, bool activeLevel) {
  if (activeLevel) {
    // The old badge is cleared before the new one is written; in the other order, a move onto the
    // same place would end with no level shown.
    if (PlaneMPlace* old = GamePlace()) old->SetLevel(-1);
  }
  if (auto* p = dynamic_cast<PlaneMPlace*>(&newPlace)) p->SetLevel(id);
  MergeTarget::UpatePlace(newPlace, isAnim, activeLevel);
  engine::Transform& t = GetTransform();
  engine::Tweens::Kill(t);
  if (isAnim) {
    engine::Tweens::LocalMove(t, kOnPlace, 0.2f);
  } else {
    t.SetLocalPosition(kOnPlace);
  }
}

// Only sends the gold with its coin animation; taking the aircraft off the board is left to the
// caller.
void PlaneMTarget::OnSale() {
  CoinAnimArg arg;
  arg.value = Board().Rule().GetSaleCost(id);
  if (engine::Transform* ghost = dragObj.Get()) {
    const engine::Vector3 at = ghost->Position();
    arg.start = {at.x, at.y, 0};
  }
  Send(Commands::GOLD_UPDATE_ANIM, arg);
}

void PlaneMTarget::OnShow() {
  IMergeBoard& board = Board();
  if (auto* effect = EffectHelper::Instance().SpawnEffect<EffectComponent>("Effect/fx_hebing")) {
    engine::Transform& e = effect->GetTransform();
    UIViewManager& views = UIViewManager::Instance();
    if (views.HasLayer(G::LAYER_SPRITE_70)) {
      e.SetParent(&views.GetLayerTran(G::LAYER_SPRITE_70), false);
    }
    e.SetPosition(GetTransform().Position() + engine::Vector3{0, 0.1f, 0});
    effect->OnPlay();
  }
  engine::Ref<engine::Object> owner(&GetGameObject());
  // Copied because the callbacks below can run after this aircraft is gone.
  const int shownId = id;
  if (G::unlockID < shownId) {
    // The view opens while the scale tween is still running, and unlockID rises only when that
    // tween completes.
    board.TrackTimer(engine::Timers::Current().After(
        0.05f,
        [shownId] {
          UIViewManager::Instance().ShowViewNamed("NewPlaneView", nullptr);
          Send(Mediators::NEW_PLANE_VIEW_INIT, shownId);
        },
        owner));
  }
  engine::Tweens::Scale(GetTransform(), 0.6f, 0.2f)
      .SetLoops(2, engine::LoopType::Yoyo)
      .OnComplete([shownId, self = engine::Ref<PlaneMTarget>(this)] {
        // Checked again at the end: another aircraft of this level or higher may have raised
        // unlockID meanwhile, and it must not be lowered.
        if (G::unlockID >= shownId) return;
        G::unlockID = shownId;
        G::planeID = G::unlockID;
        GamePrefsHelper::Instance().SetUnlockID(G::unlockID);
        GamePrefsHelper::Instance().SetCurPlaneID(G::planeID);
        Send(Mediators::MAIN_VIEW_SET_CUR_PLANE);
        // The unlocked level is stored even if the aircraft has gone; opening places and saving
        // the board need it alive, since the board is reached through it.
        if (PlaneMTarget* shown = self.Get()) {
          IMergeBoard& b = shown->Board();
          b.UnlockPlaceByPlaceId(G::unlockID);
          // The new level, its places and the board that holds it are kept together.
          b.SaveBoard();
        }
      });
}

void PlaneMTarget::OnClear() {
  // A second clear does nothing, so the object is destroyed once.
  if (isDirty) return;
  isDirty = true;
  MergeTarget::OnDestroyDragObj();
  // Another aircraft may already have written its level here. If this one is level 4 and the badge
  // says 5, the badge stays.
  if (PlaneMPlace* p = GamePlace(); p && p->ShownLevel() == id) p->SetLevel(-1);
  GetGameObject().SetActive(false);
  engine::Destroy(GetGameObject());
}
