#pragma once
/// EffectComponent: on the root of an effect layout. Pooled by EffectHelper; once played
/// (OnPlay) it counts unscaled time and, when its duration has passed, calls onComplete
/// and clears itself (inactive, free again), so effects end also while the game is
/// slowed or paused. A negative duration means no limit: it stays until cleared.
/// Whether an instance is free is `isDirty`, not its active flag.
#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class EffectComponent : public engine::Behaviour {
 public:
  /// In use (between OnPlay and OnClear).
  bool isDirty = false;
  /// Seconds of life; negative: no limit. Derived effects measure it when created.
  float duration = 1;

  std::function<void(engine::GameObject&)>& onComplete() { return _onComplete; }
  void setOnComplete(std::function<void(engine::GameObject&)> fn) { _onComplete = std::move(fn); }
  engine::Transform* tran() const { return _tran.Get(); }
  /// Unscaled seconds since played.
  float timer() const { return _timer; }

  virtual void OnPlay();
  /// Stops and deactivates the instance; it is free again.
  virtual void OnClear();

 protected:
  virtual void OnAwake();
  virtual void OnStart() {}

  void Awake() override { OnAwake(); }
  void Start() override { OnStart(); }
  void Update() override;

  float _timer = 0;
  std::function<void(engine::GameObject&)> _onComplete;
  engine::Ref<engine::Transform> _tran;
};
