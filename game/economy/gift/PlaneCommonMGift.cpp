/*
 * Runs a gift box from its fall to the aircraft that replaces it: OnShow, landing, StartOpenTimer,
 * OnMouseDownEvent, onOpenComplete. The timer opens the box through the same method as a press, so
 * `isClick` lets whichever comes first win and turns the other away.
 */
#include "game/economy/gift/PlaneCommonMGift.h"

#include "engine/base/Log.h"
#include "engine/render/Armature.h"
#include "engine/timer/Timers.h"
#include "game/core/sound/AudioManager.h"
#include "game/economy/IMergeBoard.h"
#include "game/economy/MergeGiftMgr.h"
#include "game/economy/MergePlace.h"
#include "game/economy/MergeTarget.h"
#include "game/economy/gift/PlaneGiftFall.h"

void PlaneCommonMGift::OnShow() {
  MergeGift::OnShow();
  engine::Ref<PlaneCommonMGift> self(this);
  PlaneGiftFall::Play(*this, [self] {
    if (PlaneCommonMGift* box = self.Get()) box->StartOpenTimer();
  });
}

void PlaneCommonMGift::StartOpenTimer() {
  // A box can be pressed while still falling; its landing must then not start a timer.
  if (isClick || isDirty) return;
  engine::Ref<PlaneCommonMGift> self(this);
  timer = engine::Timers::Current().After(
      waitTime,
      [self] {
        if (PlaneCommonMGift* box = self.Get()) box->OnMouseDownEvent();
      },
      engine::Ref<engine::Object>(this));
  // Landing while a battle runs: the box waits for the board like the others.
  if (Board().IsPaused()) timer.Pause();
}

void PlaneCommonMGift::OnMouseDownEvent() {
  if (isClick || isDirty) return;
  isClick = true;
  AudioManager::Instance().PlaySound("Sound/openbox");
  engine::Armature* anim = armature.Get();
  if (!anim) {
    engine::Log::Warning("PlaneCommonMGift: no armature; the box opens at once");
    // With no animation there is no "complete" event to wait for, so the last step is called
    // directly.
    onOpenComplete();
    return;
  }
  engine::Ref<PlaneCommonMGift> self(this);
  anim->AddEventListener("complete", [self](const std::string&, const std::string&) {
    if (PlaneCommonMGift* box = self.Get()) box->onOpenComplete();
  });
  anim->Play(animName, 1);
}

void PlaneCommonMGift::onOpenComplete() {
  if (isDirty) return;
  IMergeBoard& board = Board();
  // Read before the box is removed, so the spawn below does not depend on what removal leaves in
  // `place`.
  MergePlace* at = place.Get();
  // After an early press the opening timer may still be pending.
  timer.Cancel();
  // Off the board first: the place must be free for the aircraft.
  if (MergeGiftMgr* gifts = board.giftMgr()) {
    gifts->OnDestroy(*this);
  } else {
    OnClear();
  }
  if (!at) return;
  if (MergeTarget* target = board.SpawnNewTarget(targetID(), *at)) target->OnShow();
}
