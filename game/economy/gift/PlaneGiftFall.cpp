/*
 * Drops a gift box from above the screen onto its place, squashes it briefly and then reports the
 * landing. Play only starts the sequence and returns; `onLanded` runs after the squash has ended.
 */
#include "game/economy/gift/PlaneGiftFall.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/MergeGift.h"
#include "game/economy/MergePlace.h"

float PlaneGiftFall::StartHeight() {
  // Half the screen height at 100 units per world unit, plus 1.6: a uiHeight of 1920 gives 11.2.
  return UIViewManager::Instance().uiHeight / 100.0f * 0.5f + 1.6f;
}

void PlaneGiftFall::Play(MergeGift& box, std::function<void()> onLanded) {
  engine::Transform& t = box.GetTransform();
  const MergePlace* place = box.place.Get();
  // A box without a place lands where it already stands.
  const engine::Vector3 landing = place ? place->GetTransform().Position() : t.Position();
  t.SetPosition({landing.x, StartHeight(), landing.z});
  engine::Sequence fall =
      engine::Tweens::CreateSequence()
          .Append(engine::Tweens::MoveY(t, landing.y, kFallSeconds).SetEase(engine::Ease::InQuint))
          .Append(engine::Tweens::ScaleY(t, 0.8f, kSquashSeconds))
          .Append(engine::Tweens::ScaleY(t, 1.0f, kSquashSeconds));
  fall.SetEase(engine::Ease::OutBack).SetTarget(t);
  if (onLanded) fall.OnComplete(std::move(onLanded));
  AudioManager::Instance().PlaySound("Sound/fallbox");
}
