#pragma once
/// Earning tips: the short gold texts that rise over an aircraft when it pays. Pooled
/// (IPoolBehaviour) and handed out by EarningTipMgr; a tip shows once, then goes back
/// to its pool by itself (OnRecycle) when its animation ends.
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/core/ObjectPool.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

/// Where the paying aircraft stands (world) and the amount text.
struct EarningTipArg {
  engine::Vector3 pos;
  std::string msg;
};

class EarningTip : public engine::Behaviour, public IPoolBehaviour {
 public:
  engine::Ref<engine::Transform> tran;

  bool isRecycled() const override { return _isRecycled; }
  void setRecycled(bool value) override { _isRecycled = value; }
  virtual void OnAwake();
  virtual void OnStart() {}
  virtual void OnShow(const EarningTipArg& arg) = 0;

 protected:
  void Awake() override { OnAwake(); }
  void Start() override { OnStart(); }

 private:
  bool _isRecycled = false;
};

/// The game's tip ("Effect/eff_earning_tip" on UI layer 80): after a random delay of
/// 0 to 1.8 s (steps of 0.2) it appears with "Sound/coin", rises 100 canvas units while
/// growing from 0 to full size in 0.3 s, then fades out in 0.3 s. One world unit is 100
/// canvas units on the tip layer.
class PlaneEarningTip : public EarningTip {
 public:
  engine::Ref<engine::RectTransform> rectTran;
  engine::Ref<engine::Text> txtContent;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Sequence sequence;

  void OnAwake() override;
  void OnShow(const EarningTipArg& arg) override;
  /// Kills the animation, hides the tip and gives it back to the pool.
  void OnRecycle() override;
  /// Shows the tip and plays "Sound/coin".
  void SetActive();
};

/// A plain tip for a board without the game's visuals: rises 2 world units in 0.3 s,
/// then goes back to its pool.
class DefaultEarningTip : public EarningTip {
 public:
  void OnShow(const EarningTipArg& arg) override;
  void OnRecycle() override;
};
