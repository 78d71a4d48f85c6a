#pragma once
/// FloatItemMgr: launches floating rewards from the pools of FloatGold and FloatDiamond
/// (registered by Init under the given parent; start-up passes layer 120).
#include <functional>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "game/core/BehviourObjectPoolMgr.h"
#include "game/core/Singleton.h"
#include "game/core/float/FloatItemArg.h"
#include "game/core/sound/AudioManager.h"

namespace engine {
class Transform;
}

class FloatItemMgr : public Singleton<FloatItemMgr> {
 public:
  static constexpr const char* kGoldLayout = "GameItem/float_coin";
  static constexpr const char* kDiamondLayout = "GameItem/float_diamond";

  void Init(engine::Transform* parent);

  /// `count` items leaving at a, a + 90, a + 180, ... degrees (a drawn from 0..359: the
  /// fifth of five leaves with the first), each flying to arg.end; "Sound/getcoins" once.
  template <class T>
  void FloatRangeAngle(int count, const FloatItemArg& arg) {
    const int a = engine::Random::Shared().Range(0, 360);
    for (int i = 0; i < count; ++i) {
      T* item = Spawn<T>();
      if (!item) continue;
      item->GetGameObject().SetActive(true);
      item->Moving(static_cast<float>(a + 90 * i), arg);
    }
    AudioManager::Instance().PlaySound("Sound/getcoins");
  }
  /// `count` items spread over the circle, radius 2.5..4.3, then to `end` at 20 units/s;
  /// onComplete once after 1 s, whatever the items do.
  template <class T>
  void Float(int count, engine::Vector2 start, engine::Vector2 end, float duration,
             std::function<void()> onComplete) {
    for (int i = 0; i < count; ++i) {
      T* item = Spawn<T>();
      if (!item) continue;
      item->GetTransform().SetLocalPosition(engine::Vector3(start.x, start.y, 0));
      item->GetGameObject().SetActive(true);
      item->Moving(360.0f / static_cast<float>(count) * static_cast<float>(i), end,
                   engine::Random::Shared().Range(2.5f, 4.3f), duration);
    }
    After(1.0f, std::move(onComplete));
  }
  /// One item along a two-point path bending below the target.
  template <class T>
  void FloatByPath(int /*count*/, engine::Vector2 pos, engine::Vector2 target) {
    T* item = Spawn<T>();
    if (!item) return;
    item->GetGameObject().SetActive(true);
    item->Moving(pos, 0.5f, PathTo(pos, target));
  }

  template <class T>
  T* Spawn() {
    return BehviourObjectPoolMgr::Instance().Get<T>();
  }
  template <class T>
  bool Recycle(T* t) {
    return BehviourObjectPoolMgr::Instance().Push<T>(t);
  }

 private:
  friend class Singleton<FloatItemMgr>;
  FloatItemMgr() = default;

  static void After(float seconds, std::function<void()> fn);
  static std::vector<engine::Vector2> PathTo(engine::Vector2 pos, engine::Vector2 target);
};
