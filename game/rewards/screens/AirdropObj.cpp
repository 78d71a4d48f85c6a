/*
 * Flies one crate at a time across the main screen. The opening notice leads to Init, which picks
 * a height and a side, queues the sideways moves and hands three timed steps to AirdropManager's
 * flight. _isInit marks a crate in the air: it blocks a second start, and the timed steps check it
 * or the liveness token before acting. A tap, a close notice and the end of the flight meet in
 * OnCloseBtnClick, which undoes all of this.
 */
#include "game/rewards/screens/AirdropObj.h"

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/ui/UIViewManager.h"
#include "game/rewards/AirdropManager.h"
#include "game/rewards/screens/AirdropView.h"
#include "game/rewards/screens/ScreenKit.h"

AirdropObj::AirdropObj()
    : ScreenView({.layout = "ui_airdrop",
                  .layer = GameGlobalData::LAYER_UI_60,
                  .popup = false,
                  .placement = Placement::Nearer15}) {}

std::unique_ptr<engine::Mediator> AirdropObj::MakeMediator() {
  return std::make_unique<AirdropObjMediator>(*this);
}

std::vector<std::string> AirdropObjMediator::ListNotificationInterests() const {
  return {Mediators::AirDrop_Obj_INIT, Mediators::AirDrop_Obj_CLOSE};
}

void AirdropObjMediator::OnRegister() {
  if (auto* c = Component()) screenkit::Bind(c->btnOpen.Get(), [this] { OnClickOpen(); });
}

void AirdropObjMediator::OnRemove() {
  AirdropManager::Instance().flight.Stop();
}

void AirdropObjMediator::HandleNotification(const engine::Notification& notification) {
  if (notification.Name() == Mediators::AirDrop_Obj_CLOSE) {
    OnCloseBtnClick();
    return;
  }
  // A start notice during a flight is dropped, so the crate under way keeps its side, height and
  // queued moves.
  if (_isInit) return;
  _isInit = true;
  Init();
}

void AirdropObjMediator::MoveX(float to, float delaySeconds) {
  auto* c = Component();
  if (!c) return;
  // `to` is in world units; the crate's canvas is in design pixels.
  const engine::Camera* camera = engine::Camera::Main();
  const float x = camera ? camera->WorldToScreenPoint({to, 0, 0}).x : to;
  auto tween = engine::Tweens::MoveX(c->GetTransform(), x, showTime);
  if (delaySeconds > 0) tween.SetDelay(delaySeconds);
}

void AirdropObjMediator::Init() {
  auto* c = Component();
  if (!c) return;
  const float W = UIViewManager::Instance().uiWide;
  // A uiWide of 1080 gives wInit 540, w 5.4 and allW 10.8; the other side flips all three signs
  // together, so the first move to -w still crosses the screen.
  wInit = W / 2;
  w = wInit / 100;
  allW = W / 100;
  y = static_cast<float>(engine::Random::Shared().Range(650, 750));
  if (engine::Random::Shared().Range(0, 2) == 0) {
    wInit = -wInit;
    w = -w;
    allW = -allW;
  }
  engine::Transform& tran = c->GetTransform();
  // Moves left from an earlier flight would pull the crate away from its new start, so they go
  // first.
  engine::Tweens::Kill(tran);
  tran.SetLocalPosition({wInit, y, 0});
  // With showTime 6 these moves start at 0, 6, 12, 18 and 30 s. The gap at 24 s is left open: the
  // return to -w is made by the swingBack step below.
  MoveX(-w, 0);
  MoveX(w, showTime);
  MoveX(-w, showTime * 2);
  MoveX(w, showTime * 3);
  MoveX(w, showTime * 5);
  std::weak_ptr<bool> alive = Alive();
  AirdropManager::Instance().flight.Start({
      .swingBack =
          [this, alive] {
            if (!alive.expired() && _isInit) MoveX(-w, 0);
          },
      .askNext =
          [this, alive] {
            if (!alive.expired() && _isInit) AirdropManager::Instance().RegisterAirdrop(true);
          },
      .leave =
          [this, alive] {
            if (alive.expired()) return;
            if (auto* comp = Component()) {
              engine::Tweens::Kill(comp->GetTransform());
              comp->GetTransform().SetLocalPosition({wInit, y, 0});
            }
            OnCloseBtnClick();
          },
  });
}

void AirdropObjMediator::OnCloseBtnClick() {
  UIViewManager::Instance().HideView<AirdropObj>();
  _isInit = false;
  AirdropManager::Instance().flight.Stop();
  if (auto* c = Component()) engine::Tweens::Kill(c->GetTransform());
}

void AirdropObjMediator::OnClickOpen() {
  // Closing first ends the flight, so its later steps cannot ask for another crate while the
  // reward screen is up.
  OnCloseBtnClick();
  UIViewManager::Instance().ShowViewCallBack<AirdropView>(Mediators::AirDrop_VIEW_INIT);
}
