/*
 * Keeps the list of aircraft on the board, spawns them onto places, advances their earnings and
 * carries out the drop of one aircraft on another. Removal takes two steps: the aircraft is
 * cleared and the manager's isDirty raised, then the next OnUpdate sweeps the list. GetList leaves
 * out aircraft that are marked dirty or gone, so queries need not wait for the sweep. A merge ends
 * in a delayed callback that clears both aircraft and leaves spawning the next level to the
 * caller.
 */
#include "game/economy/MergeTargetMgr.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/timer/Timers.h"
#include "engine/ui/LayoutLoader.h"
#include "game/core/GameUtils.h"
#include "game/core/sound/AudioManager.h"
#include "game/economy/MergePlace.h"
#include "game/services/VibrateUtil.h"

namespace {
// Seconds between the start of the merge movement and the callback that clears both aircraft.
constexpr float kMergeSeconds = 0.26f;
}

void MergeTargetMgr::SpawnTargets(const std::vector<MergePlace*>& places,
                                  const std::vector<MergeTargetVO>& saved,
                                  const std::vector<MergeTargetData>& datas) {
  for (const MergeTargetVO& record : saved) {
    // With 6 places, indexes 0 to 5 pass; ids run from 1 to the number of records.
    const bool placeOk = record.placeIndex >= 0 && record.placeIndex < int(places.size());
    const bool idOk = record.id >= 1 && record.id <= int(datas.size());
    if (!placeOk || !idOk) {
      engine::Log::Warning("MergeTargetMgr: saved aircraft " + std::to_string(record.id) +
                           " on place " + std::to_string(record.placeIndex) +
                           " names no place or no aircraft; skipped");
      continue;
    }
    MergePlace& place = *places[std::size_t(record.placeIndex)];
    // The first record for a place wins, and later ones are skipped without stopping the load.
    if (place.GetTarget()) {
      engine::Log::Warning("MergeTargetMgr: place " + std::to_string(record.placeIndex) +
                           " is saved twice; aircraft " + std::to_string(record.id) + " skipped");
      continue;
    }
    SpawnNewTarget(datas[std::size_t(record.id - 1)], place);
  }
}

MergeTarget* MergeTargetMgr::SpawnNewTarget(const MergeTargetData& data, MergePlace& place) {
  return SpawnNewTarget(data, place, planePrefab);
}

MergeTarget* MergeTargetMgr::SpawnNewTarget(const MergeTargetData& data, MergePlace& place,
                                            std::string_view layout) {
  // Checked before anything is instantiated, so a refusal leaves no object to clean up.
  if (place.GetTarget()) {
    engine::Log::Error("MergeTargetMgr: place " + std::to_string(place.index) +
                       " is taken; aircraft " + std::to_string(data.id) + " not placed");
    return nullptr;
  }
  engine::GameObject* object = engine::LayoutLoader::Instantiate(layout, nullptr);
  if (!object) return nullptr;
  auto* target = object->GetComponent<MergeTarget>();
  if (!target) {
    engine::Log::Error("MergeTargetMgr: layout " + std::string(layout) + " has no MergeTarget");
    // The object was created without a parent and is in no list, so it has to be destroyed here.
    engine::Destroy(*object);
    return nullptr;
  }
  // The record is copied in before SetSprite, so an override can choose the picture from the
  // level.
  target->data = data;
  target->id = data.id;
  target->SetSprite();
  target->UpatePlace(place, false, true);
  engine::Transform& t = object->GetTransform();
  // Scale and offset come after UpatePlace, so these local values are the ones that stand.
  t.SetLocalScale({0.6f, 0.6f, 0.6f});
  t.SetLocalPosition({0, 0.3f, 0});
  targetList.emplace_back(target);
  return target;
}

double MergeTargetMgr::GetAllEarning() const {
  double sum = 0;
  for (MergeTarget* t : GetList()) sum += t->data.EarningPerSecond();
  return sum;
}

void MergeTargetMgr::Remove(MergeTarget& target) {
  target.OnClear();
  // Erasing is left to the next OnUpdate, so a removal made during a payout does not shift the
  // list.
  isDirty = true;
}

void MergeTargetMgr::OnUpdate(float seconds) {
  if (isDirty) {
    // Walking from the end keeps the indexes still to be visited valid after an erase.
    for (std::size_t i = targetList.size(); i-- > 0;) {
      MergeTarget* t = targetList[i].Get();
      if (!t || t->isDirty) targetList.erase(targetList.begin() + std::ptrdiff_t(i));
    }
    isDirty = false;
  }
  // A payout may clear or add aircraft through its listeners: walk a snapshot.
  std::vector<engine::Ref<MergeTarget>> snapshot = targetList;
  for (const auto& ref : snapshot) {
    // Checked for each aircraft at its turn, because an earlier payout in the same walk may have
    // removed it.
    if (MergeTarget* t = ref.Get(); t && !t->isDirty) t->OnEarning(seconds);
  }
}

engine::Timer MergeTargetMgr::OnMerge(
    MergeTarget& target, MergeTarget& drag,
    std::function<void(int mergeID, MergePlace& place)> onMerged) {
  if (!CanMerge(target, drag)) {
    // A pair that cannot merge swaps places. Both places are read before either aircraft moves, or
    // the second move could no longer find the target's old place.
    MergePlace* dragPlace = drag.place.Get();
    MergePlace* targetPlace = target.place.Get();
    if (!dragPlace || !targetPlace) return {};
    target.UpatePlace(*dragPlace, true, true);
    drag.UpatePlace(*targetPlace, false, false);
    AudioManager::Instance().PlaySound("Sound/change");
    return {};
  }
  // There is no next level to spawn, so the drag is undone through OnUnset and neither aircraft is
  // cleared.
  if (drag.data.IsTopLevel()) {
    drag.OnUnset();
    return {};
  }
  MergePlace* place = target.place.Get();
  if (!place) return {};
  const engine::Vector3 p = place->GetTransform().Position();
  // Both aircraft get the target's position, with mirrored offsets along x.
  target.DomoveX(p, {1, 0, 0}, {3, 0, 0});
  drag.DomoveX(p, {-1, 0, 0}, {-3, 0, 0});
  // The callback runs later and either aircraft may be destroyed by then, so it holds references
  // that turn null instead of plain pointers.
  engine::Ref<MergeTarget> targetRef(&target);
  engine::Ref<MergeTarget> dragRef(&drag);
  // Owned by the target: a board torn down mid-merge leaves no timer behind.
  return engine::Timers::Current().Add(
      kMergeSeconds,
      [this, targetRef, dragRef, onMerged = std::move(onMerged)] {
        MergeTarget* t = targetRef.Get();
        MergeTarget* d = dragRef.Get();
        // Without its target the merge is dropped and the dragged aircraft is left as it is.
        if (!t || t->isDirty) return;
        // Place and next level are read before OnClear, so they do not depend on what clearing
        // resets.
        MergePlace* at = t->place.Get();
        const int mergeID = t->data.mergeID;
        t->OnClear();
        isDirty = true;
        if (d && !d->isDirty) {
          d->OnClear();
          isDirty = true;
        }
        // Called after both aircraft are cleared, because SpawnNewTarget refuses a place that
        // still holds one.
        if (at && onMerged) onMerged(mergeID, *at);
        AudioManager::Instance().PlaySound("Sound/fit");
        VibrateUtil::Light();
      },
      {.owner = engine::Ref<engine::Object>(&target.GetGameObject())});
}

double MergeTargetData::EarningPerSecond() const {
  return GameUtils::NumberOrUnit(earning);
}

// The pointers are non-null but not owned, so use them at once and do not keep them across frames.
std::vector<MergeTarget*> MergeTargetMgr::GetList() const {
  std::vector<MergeTarget*> list;
  for (const auto& ref : targetList) {
    if (MergeTarget* t = ref.Get(); t && !t->isDirty) list.push_back(t);
  }
  return list;
}
