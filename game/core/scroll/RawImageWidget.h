#pragma once
/// RawImageWidget: a texture strip that scrolls its texture coordinates upward at
/// `speed` (uv per second) times `speedUp`, on scaled time, while playing. A speed-up
/// runs at 6 times for 3 s, then eases back to normal over 1 s.
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/timer/Timer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RawImage.h"

class RawImageWidget : public engine::Behaviour {
 public:
  engine::Ref<engine::RawImage> rimgBg;
  float speed = 0;
  float speedUp = 1;

  void Play() { _isPause = false; }
  void Pause() { _isPause = true; }
  /// Pauses and puts the texture back at y 0.
  void Stop();
  void SetSprite(const std::string& texture);
  void SpeedUp(bool isActive);
  bool isPause() const { return _isPause; }

  void Step(float dt);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  bool _isPause = true;
  engine::Timer _speedUpTimer;
  engine::Tween _speedUpTween;
};

/// UIBackgroundItem: a layer of items that drift down at their own speeds and wrap to
/// the top once below the screen, with the strips in `widgets` driven alongside. Paused
/// as created; a speed-up runs the items at 4 times for 3 s, then eases back over 1 s.
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/RectTransform.h"

class UIBackgroundItem : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::RectTransform>> trans;
  std::vector<engine::Ref<RawImageWidget>> widgets;
  std::vector<float> speeds;
  bool isPause = true;

  void Play();
  void Pause();
  void SpeedUp(bool isActive);
  void SetDestroy();
  float speedUpFactor() const { return _speedUp; }
  float bottomBorder(int i) const { return _bottomBorders.at(i); }
  float topBorder(int i) const { return _topBorders.at(i); }

  void Step(float dt);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::vector<float> _bottomBorders;
  std::vector<float> _topBorders;
  std::vector<engine::Vector2> _origin;
  int _length = 0;
  float _speedUp = 1;
  engine::Timer _speedUpTimer;
  engine::Tween _speedUpTween;
};
