/*
 * Registers the tip pool and tracks the tips in use. Spawn puts a tip in `cachelist`, OnUpdate
 * moves it to `list` and drops the finished ones, and OnClear recycles whatever either list still
 * holds.
 */
#include "game/economy/earning/EarningTipMgr.h"

#include <memory>

#include "engine/base/Log.h"

void EarningTipMgr::Init(engine::Transform* parent) {
  BehviourObjectPoolMgr::Instance().RegisterPool<PlaneEarningTip>(
      std::make_unique<BehviourObjectPool<PlaneEarningTip>>(kTipLayout, parent));
}

void EarningTipMgr::NoTip() {
  engine::Log::Warning("EarningTipMgr: no earning tip to hand out");
}

void EarningTipMgr::ShowTip(engine::Vector3 world, const std::string& text) {
  if (PlaneEarningTip* tip = Spawn<PlaneEarningTip>()) tip->OnShow({world, text});
}

void EarningTipMgr::OnUpdate() {
  list.insert(list.end(), cachelist.begin(), cachelist.end());
  cachelist.clear();
  std::erase_if(list, [](const engine::Ref<EarningTip>& r) {
    const EarningTip* tip = r.Get();
    return !tip || tip->isRecycled();
  });
}

void EarningTipMgr::OnClear() {
  list.insert(list.end(), cachelist.begin(), cachelist.end());
  cachelist.clear();
  // Both members are empty before the tips call back into this manager. A tip listed twice is
  // harmless: its second OnRecycle finds it already marked.
  const std::vector<engine::Ref<EarningTip>> inUse = std::move(list);
  list.clear();
  for (const auto& r : inUse) {
    if (EarningTip* tip = r.Get()) tip->OnRecycle();
  }
}
