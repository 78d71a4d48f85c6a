/*
 * Animates the earning tips and returns them to their pool. OnShow starts a tween whose completion
 * calls OnRecycle, which hides the tip and hands it to EarningTipMgr. The tween callbacks hold a
 * Ref and test it, so one that fires after the tip is destroyed does nothing.
 */
#include "game/economy/earning/EarningTip.h"

#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/sound/AudioManager.h"
#include "game/economy/earning/EarningTipMgr.h"

void EarningTip::OnAwake() {
  tran = &GetTransform();
}

void PlaneEarningTip::OnAwake() {
  EarningTip::OnAwake();
  rectTran = dynamic_cast<engine::RectTransform*>(&GetTransform());
}

void PlaneEarningTip::OnShow(const EarningTipArg& arg) {
  // A sequence left from an earlier showing would move the tip against the new one and recycle it
  // too early.
  sequence.Kill();
  // Stays hidden through the random delay; the sequence's first callback reveals it.
  GetGameObject().SetActive(false);
  if (engine::Text* text = txtContent.Get()) text->SetText(arg.msg);
  engine::Transform& t = GetTransform();
  // The layout may give the object its rect transform after Awake.
  if (!rectTran) rectTran = dynamic_cast<engine::RectTransform*>(&t);
  engine::RectTransform* rect = rectTran.Get();
  // World to canvas units: an aircraft at (1.5, -2) puts the tip at (150, -200), from where it
  // rises to y -100.
  const engine::Vector2 at{arg.pos.x * 100, arg.pos.y * 100};
  if (rect) {
    rect->SetAnchoredPosition(at);
  } else {
    t.SetLocalPosition({at.x, at.y, 0});
  }
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1);
  t.SetLocalScale(engine::Vector3::Zero());

  // Spreads out tips that start together: a draw of 7 waits 1.4 s.
  const float delay = static_cast<float>(engine::Random::Shared().Range(0, 10)) * 0.2f;
  engine::Ref<PlaneEarningTip> self(this);
  sequence = engine::Tweens::CreateSequence();
  sequence.AppendCallback([self] {
    if (PlaneEarningTip* tip = self.Get()) tip->SetActive();
  });
  if (rect) {
    sequence.Append(engine::Tweens::AnchorY(*rect, at.y + 100, 0.3f));
  } else {
    sequence.Append(engine::Tweens::LocalMoveY(t, at.y + 100, 0.3f));
  }
  // Join runs the growth alongside the rise just appended, so the fade appended next starts after
  // both.
  sequence.Join(engine::Tweens::Scale(t, 1.0f, 0.3f));
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    sequence.Append(engine::Tweens::Fade(*group, 0, 0.3f));
  } else {
    // Without a canvas group a pause as long as the fade keeps the time on screen the same.
    sequence.AppendInterval(0.3f);
  }
  sequence.SetDelay(delay).SetTarget(t).OnComplete([self] {
    if (PlaneEarningTip* tip = self.Get()) tip->OnRecycle();
  });
}

void PlaneEarningTip::SetActive() {
  GetGameObject().SetActive(true);
  AudioManager::Instance().PlaySound("Sound/coin");
}

// Also reached from EarningTipMgr::OnClear in the middle of an animation, hence the kill first.
void PlaneEarningTip::OnRecycle() {
  sequence.Kill();
  sequence = {};
  GetGameObject().SetActive(false);
  // The pool marks the tip before it calls back here: a second pass stops at once.
  if (!isRecycled()) EarningTipMgr::Instance().Recycle(this);
}

void DefaultEarningTip::OnShow(const EarningTipArg& arg) {
  engine::Transform& t = GetTransform();
  t.SetPosition(arg.pos);
  GetGameObject().SetActive(true);
  engine::Ref<DefaultEarningTip> self(this);
  engine::Tweens::MoveY(t, arg.pos.y + 2, 0.3f).SetTarget(t).OnComplete([self] {
    if (DefaultEarningTip* tip = self.Get()) tip->OnRecycle();
  });
}

void DefaultEarningTip::OnRecycle() {
  // The tween is not kept in a field; SetTarget in OnShow is what lets it be found by transform
  // here.
  engine::Tweens::Kill(GetTransform());
  GetGameObject().SetActive(false);
  if (!isRecycled()) EarningTipMgr::Instance().Recycle(this);
}
