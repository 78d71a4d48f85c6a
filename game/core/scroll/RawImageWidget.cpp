/*
 * Moves two kinds of scrolling background: strips that shift their texture coordinates, and layers
 * of items that drift down and wrap. Update passes the frame time to Step, which does nothing
 * while paused. Both share one boost scheme, in which a timer holds the raised factor and then
 * starts a tween that brings it back to 1. A layer also passes play, pause and speed-up on to its
 * strips.
 */
#include "game/core/scroll/RawImageWidget.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/timer/Timers.h"
#include "engine/tween/Tweens.h"
#include "game/core/ui/UIViewManager.h"

namespace {
constexpr float kSpeedUpSeconds = 3;
constexpr float kEaseBackSeconds = 1;

// Boost now, then after 3 s ease the factor back to 1 over 1 s.
void Boost(engine::Behaviour& owner, float& factor, float boost, engine::Timer& timer,
           engine::Tween& tween) {
  // A boost may still be running or easing back. Without these two calls its old timer or tween
  // would go on changing the factor during the new boost.
  timer.Cancel();
  tween.Kill();
  factor = boost;
  // The callbacks write through these pointers into the owner's fields, so the timer and tween
  // must be stopped before the owner goes; both OnDestroy methods do so.
  float* value = &factor;
  engine::Tween* handle = &tween;
  timer = engine::Timers::Current().After(
      kSpeedUpSeconds,
      [value, handle, boost] {
        *handle = engine::Tweens::Float(boost, 1, kEaseBackSeconds, [value](float v) {
                    *value = v;
                  }).SetEase(engine::Ease::Linear);
      },
      engine::Ref<engine::Object>(&owner));
}

void Unboost(float& factor, engine::Timer& timer, engine::Tween& tween) {
  timer.Cancel();
  tween.Kill();
  factor = 1;
}
}  // namespace

// --- RawImageWidget -----------------------------------------------------------------------

void RawImageWidget::Stop() {
  _isPause = true;
  if (engine::RawImage* image = rimgBg.Get()) {
    engine::Rect uv = image->UvRect();
    // Only y is reset; the rest of the rectangle is written back as read.
    uv.y = 0;
    image->SetUvRect(uv);
  }
}

void RawImageWidget::SetSprite(const std::string& texture) {
  if (rimgBg) rimgBg->SetTexture(texture);
}

void RawImageWidget::SpeedUp(bool isActive) {
  if (isActive) {
    Boost(*this, speedUp, 6, _speedUpTimer, _speedUpTween);
  } else {
    Unboost(speedUp, _speedUpTimer, _speedUpTween);
  }
}

void RawImageWidget::Update() {
  Step(engine::Time::DeltaTime());
}

void RawImageWidget::Step(float dt) {
  // Pausing stops the scrolling only. A boost's timer and tween are left alone and may run out
  // meanwhile.
  if (_isPause) return;
  if (engine::RawImage* image = rimgBg.Get()) {
    engine::Rect uv = image->UvRect();
    // With speed 0.1 and factor 6, a step of 0.5 s adds 0.3.
    uv.y += speed * speedUp * dt;
    image->SetUvRect(uv);
  }
}

void RawImageWidget::OnDestroy() {
  // The ease-back writes into this object.
  _speedUpTimer.Cancel();
  _speedUpTween.Kill();
}

// --- UIBackgroundItem ---------------------------------------------------------------------

void UIBackgroundItem::Awake() {
  _length = static_cast<int>(trans.size());
  const float screenHeight = UIViewManager::Instance().uiHeight;
  _origin.clear();
  _bottomBorders.clear();
  _topBorders.clear();
  for (const auto& ref : trans) {
    engine::RectTransform* item = ref.Get();
    // An unset reference still gets an entry, which keeps the border lists in step with the
    // indexes of `trans`.
    const engine::Vector2 origin = item ? item->AnchoredPosition() : engine::Vector2{};
    const float width = item ? item->Size().x : 0;
    _origin.push_back(origin);
    _bottomBorders.push_back(-width / 2 - screenHeight / 2);
    _topBorders.push_back(screenHeight / 2 + width / 2);
  }
  // Goes through Pause rather than setting the flag alone, so that the strips are paused as well.
  Pause();
}

void UIBackgroundItem::Play() {
  isPause = false;
  for (const auto& widget : widgets) {
    if (widget) widget->Play();
  }
}

void UIBackgroundItem::Pause() {
  isPause = true;
  for (const auto& widget : widgets) {
    if (widget) widget->Pause();
  }
}

void UIBackgroundItem::SpeedUp(bool isActive) {
  if (isActive) {
    Boost(*this, _speedUp, 4, _speedUpTimer, _speedUpTween);
  } else {
    Unboost(_speedUp, _speedUpTimer, _speedUpTween);
  }
  // The strips apply their own factor of 6 while the items here run at 4.
  for (const auto& widget : widgets) {
    if (widget) widget->SpeedUp(isActive);
  }
}

void UIBackgroundItem::SetDestroy() {
  engine::Destroy(GetGameObject());
}

void UIBackgroundItem::Update() {
  Step(engine::Time::DeltaTime());
}

void UIBackgroundItem::Step(float dt) {
  if (isPause) return;
  // The borders were measured in Awake, so items added to `trans` later are not moved; the smaller
  // count also covers a list that has shrunk.
  const int count = std::min<int>(_length, static_cast<int>(trans.size()));
  for (int i = 0; i < count; ++i) {
    engine::RectTransform* item = trans[i].Get();
    if (!item) continue;
    engine::Vector2 at = item->AnchoredPosition();
    // The check comes before the move, so an item that passes the border in this step jumps to the
    // top in the next one.
    if (at.y < _bottomBorders[i]) at.y = _topBorders[i];
    // An item without an entry in `speeds` stands still.
    const float itemSpeed = i < static_cast<int>(speeds.size()) ? speeds[i] : 0;
    at.y -= itemSpeed * _speedUp * dt;
    item->SetAnchoredPosition(at);
  }
}

void UIBackgroundItem::OnDestroy() {
  _speedUpTimer.Cancel();
  _speedUpTween.Kill();
}
