#pragma once
/// EarningTipMgr: hands out the pooled earning tips and keeps the ones in use, so that
/// a battle's start (OnClear) takes them all off the screen at once. Init registers the
/// pool of PlaneEarningTip from "Effect/eff_earning_tip" under the tip layer (start-up
/// passes UI layer 80). The board calls OnUpdate on each tick. Process-wide singleton;
/// main thread only; ResetForTests() between tests (with BehviourObjectPoolMgr's).
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/BehviourObjectPoolMgr.h"
#include "game/core/Singleton.h"
#include "game/economy/earning/EarningTip.h"

namespace engine {
class Transform;
}

class EarningTipMgr : public Singleton<EarningTipMgr> {
 public:
  static constexpr const char* kTipLayout = "Effect/eff_earning_tip";

  std::vector<engine::Ref<EarningTip>> list;
  std::vector<engine::Ref<EarningTip>> cachelist;

  void Init(engine::Transform* parent);
  /// A tip from T's pool, remembered as handed out this tick; nullptr (logged) without
  /// a pool or when none can be made.
  template <class T>
  T* Spawn() {
    auto* pool = BehviourObjectPoolMgr::Instance().GetPool<T>();
    T* tip = pool ? pool->Allocate() : nullptr;
    if (!tip) {
      NoTip();
      return nullptr;
    }
    cachelist.emplace_back(tip);
    return tip;
  }
  /// Gives a tip back; one already back is ignored.
  template <class T>
  bool Recycle(T* tip) {
    auto* pool = BehviourObjectPoolMgr::Instance().GetPool<T>();
    return pool && pool->Recycle(tip);
  }
  /// A game tip with the amount text over a world position.
  void ShowTip(engine::Vector3 world, const std::string& text);
  /// Every board tick: the tips handed out join the list, the recycled ones leave it.
  void OnUpdate();
  /// The battle starts: every tip in use goes back to its pool now.
  void OnClear();

 private:
  friend class Singleton<EarningTipMgr>;
  EarningTipMgr() = default;
  static void NoTip();
};
