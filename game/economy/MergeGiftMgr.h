#pragma once
/// MergeGiftMgr: the gift boxes on the board and the helper that times new ones. Owned
/// by MergeSystem.
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "game/economy/IMergeGiftHelper.h"
#include "game/economy/MergeGift.h"
#include "game/economy/MergeRecords.h"

class MergePlace;

class MergeGiftMgr {
 public:
  MergeGiftMgr(std::vector<MergeGiftData> giftData, std::unique_ptr<IMergeGiftHelper> helper)
      : giftData_(std::move(giftData)), helper(std::move(helper)) {}

  std::vector<engine::Ref<MergeGift>> list;

  /// Places each saved box; records naming no place, an unknown kind or an occupied
  /// place are skipped with a warning.
  void SpawnGifts(const std::vector<MergePlace*>& places, const std::vector<MergeGiftVO>& saved);
  MergeGift* SpawnGift(MergePlace& place, int giftID, int targetID);
  MergeGift* SpawnNewGift(MergePlace& place, const MergeGiftVO& record);
  /// Clears the box and drops it from the list.
  void OnDestroy(MergeGift& gift);
  void Pause();
  void Resume();
  void OnUpdate(float seconds) {
    if (helper) helper->OnUpdate(seconds);
  }
  /// One record per box in list order.
  std::vector<MergeGiftVO> GetData() const;
  /// The helper as a T; nullptr without a helper or of another type.
  template <class T>
  T* GetHelper() const {
    return dynamic_cast<T*>(helper.get());
  }

 private:
  std::vector<MergeGiftData> giftData_;

 public:
  std::unique_ptr<IMergeGiftHelper> helper;
};
