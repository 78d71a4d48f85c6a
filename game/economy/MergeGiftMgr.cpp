/*
 * Creates gift boxes from layouts, either restored from saved records or newly spawned, and keeps
 * them in a list for pausing and saving. Both routes end in SpawnNewGift, which checks the kind
 * and the place before anything is instantiated. The list holds references that can go empty when
 * a box's object is destroyed, so each walk tests them first.
 */
#include "game/economy/MergeGiftMgr.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutLoader.h"
#include "game/economy/MergePlace.h"

void MergeGiftMgr::SpawnGifts(const std::vector<MergePlace*>& places,
                              const std::vector<MergeGiftVO>& saved) {
  for (const MergeGiftVO& record : saved) {
    // placeOk is tested before the place is indexed below, so a bad saved index never reaches the
    // vector. One bad record costs only its own box, and the loop goes on.
    const bool placeOk = record.placeIndex >= 0 && record.placeIndex < int(places.size());
    const bool kindOk = record.id >= 0 && record.id < int(giftData_.size());
    if (!placeOk || !kindOk || places[std::size_t(record.placeIndex)]->GetTarget()) {
      engine::Log::Warning("MergeGiftMgr: saved box of kind " + std::to_string(record.id) +
                           " on place " + std::to_string(record.placeIndex) +
                           " names no free place or no kind; skipped");
      continue;
    }
    SpawnNewGift(*places[std::size_t(record.placeIndex)], record);
  }
}

MergeGift* MergeGiftMgr::SpawnGift(MergePlace& place, int giftID, int targetID) {
  return SpawnNewGift(place, {place.index, giftID, targetID});
}

MergeGift* MergeGiftMgr::SpawnNewGift(MergePlace& place, const MergeGiftVO& record) {
  if (record.id < 0 || record.id >= int(giftData_.size())) {
    engine::Log::Error("MergeGiftMgr: no gift kind " + std::to_string(record.id));
    return nullptr;
  }
  if (place.GetTarget()) {
    engine::Log::Error("MergeGiftMgr: place " + std::to_string(place.index) + " is taken");
    return nullptr;
  }
  const MergeGiftData& kind = giftData_[std::size_t(record.id)];
  engine::GameObject* object = engine::LayoutLoader::Instantiate(kind.prefabeName, nullptr);
  if (!object) return nullptr;
  auto* gift = object->GetComponent<MergeGift>();
  if (!gift) {
    engine::Log::Error("MergeGiftMgr: layout " + kind.prefabeName + " has no MergeGift");
    // The object already exists in the scene at this point, so it has to be destroyed or it would
    // stay there without an owner.
    engine::Destroy(*object);
    return nullptr;
  }
  engine::Transform& t = object->GetTransform();
  t.SetParent(&place.GetTransform(), false);
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalEulerAngles({0, 0, 0});
  t.SetLocalScale(engine::Vector3::One());
  // The fields are filled before OnShow, which reads the place to position the box.
  gift->place = &place;
  gift->waitTime = static_cast<float>(kind.waitTime);
  gift->id = record.id;
  // Aircraft ids start at 1, so a target of 0 or less becomes 1.
  gift->SetTargetID(std::max(1, record.targetID));
  gift->OnShow();
  list.emplace_back(gift);
  return gift;
}

void MergeGiftMgr::OnDestroy(MergeGift& gift) {
  gift.OnClear();
  // Destruction is deferred, so the reference can still resolve here and is matched by address;
  // references that are already empty are swept out in the same pass.
  std::erase_if(list, [&](const engine::Ref<MergeGift>& r) { return r.Get() == &gift || !r; });
}

void MergeGiftMgr::Pause() {
  for (const auto& r : list) {
    if (MergeGift* g = r.Get()) g->Pause();
  }
}

void MergeGiftMgr::Resume() {
  for (const auto& r : list) {
    if (MergeGift* g = r.Get()) g->Resume();
  }
}

std::vector<MergeGiftVO> MergeGiftMgr::GetData() const {
  std::vector<MergeGiftVO> data;
  for (const auto& r : list) {
    MergeGift* g = r.Get();
    // A cleared box can still be reachable until the frame ends; saving it would bring it back at
    // the next start.
    if (!g || g->isDirty) continue;
    const MergePlace* p = g->place.Get();
    if (!p) continue;
    data.push_back({p->index, g->id, g->targetID()});
  }
  return data;
}
