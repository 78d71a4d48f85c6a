#pragma once
/// Tweens: the service that runs every tween and sequence. Owned by the Application and
/// stepped once per frame after routines and timers (Step); game code builds tweens
/// through the static calls below, which add them to the running Application's service.
/// A tween made during a Step starts moving on the next one. Everything runs on the
/// main thread, callbacks included; an exception in a callback is logged and the tween
/// goes on.
///
/// Targets: builders on a transform or component tie the tween to it. A tween whose
/// target has been destroyed is dropped at its next step without touching the target
/// and without running any callback. A sequence is dropped likewise as soon as one of
/// its tweens' targets is gone.
///
/// Duck-typed targets: Fade / Tint work on anything with Alpha() / SetAlpha(float) or
/// GetColor() / SetColor(Color) (sprites, texts, images, canvas groups); Anchor / Size
/// on anything with AnchoredPosition() / SetAnchoredPosition(Vector2) and
/// SizeDelta() / SetSizeDelta(Vector2) (rect transforms); Text on anything with
/// GetText() / SetText(std::string). The target must be an engine Object.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/base/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

class Tweens {
 public:
  Tweens();
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  /// The running Application's service; throws NullReference when none is set.
  static Tweens& Current();
  static Tweens* CurrentOrNull();
  static void SetCurrent(Tweens* tweens);

  /// Advances every playing tween that is not inside a sequence: by scaledSeconds
  /// (the frame's scaled delta), or by unscaledSeconds for tweens SetUnscaled.
  void Step(float scaledSeconds, float unscaledSeconds);
  /// Tweens and sequences held (playing, paused or complete without auto-kill),
  /// those inside sequences included.
  std::size_t ActiveCount() const;
  /// The ease of tweens made from now on (OutQuad at first).
  Ease DefaultEase() const { return defaultEase_; }
  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
  /// The random source of shakes.
  Random& ShakeRandom() { return random_; }

  // --- transforms (the tween's target is the transform) ---
  /// World position.
  static Tween Move(Transform& transform, Vector3 to, float seconds);
  static Tween MoveX(Transform& transform, float to, float seconds);
  static Tween MoveY(Transform& transform, float to, float seconds);
  static Tween MoveZ(Transform& transform, float to, float seconds);
  static Tween LocalMove(Transform& transform, Vector3 to, float seconds);
  static Tween LocalMoveX(Transform& transform, float to, float seconds);
  static Tween LocalMoveY(Transform& transform, float to, float seconds);
  static Tween LocalMoveZ(Transform& transform, float to, float seconds);
  /// Local scale.
  static Tween Scale(Transform& transform, Vector3 to, float seconds);
  static Tween Scale(Transform& transform, float to, float seconds);
  static Tween ScaleX(Transform& transform, float to, float seconds);
  static Tween ScaleY(Transform& transform, float to, float seconds);
  static Tween ScaleZ(Transform& transform, float to, float seconds);
  /// World Euler angles in degrees.
  static Tween Rotate(Transform& transform, Vector3 degrees, float seconds,
                      RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform& transform, Vector3 degrees, float seconds,
                           RotateMode mode = RotateMode::Fast);
  /// Shakes the local position around where it is at the start and returns there:
  /// about vibrato moves a second, each in a direction up to `randomness` degrees off
  /// the reverse of the last; fadeOut shrinks them to nothing. Linear ease by default.
  static Tween ShakePosition(Transform& transform, float seconds, Vector3 strength,
                             int vibrato = 10, float randomness = 90, bool snapping = false,
                             bool fadeOut = true);
  static Tween ShakePosition(Transform& transform, float seconds, float strength = 1,
                             int vibrato = 10, float randomness = 90, bool snapping = false,
                             bool fadeOut = true);
  /// Shakes the local Euler angles (degrees) or the local scale likewise.
  static Tween ShakeRotation(Transform& transform, float seconds, Vector3 strength,
                             int vibrato = 10, float randomness = 90, bool fadeOut = true);
  static Tween ShakeScale(Transform& transform, float seconds, Vector3 strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);
  /// A shake around `origin` written through `set` (target optional).
  static Tween Shake(Object* target, std::function<void(Vector3)> set, Vector3 origin,
                     float seconds, Vector3 strength, int vibrato = 10, float randomness = 90,
                     bool fadeOut = true);

  // --- duck-typed components (see the top of this file) ---
  template <class T>
  static Tween Fade(T& target, float alpha, float seconds);
  template <class T>
  static Tween Tint(T& target, Color to, float seconds);
  template <class T>
  static Tween Anchor(T& rect, Vector2 to, float seconds);
  template <class T>
  static Tween AnchorX(T& rect, float to, float seconds);
  template <class T>
  static Tween AnchorY(T& rect, float to, float seconds);
  template <class T>
  static Tween Size(T& rect, Vector2 to, float seconds);
  /// Types `to` over the text it had at the start, one character (UTF-8 code point) at
  /// a time; with richText, tags like <color=#ff0000> appear whole and take no time.
  template <class T>
  static Tween Text(T& target, std::string to, float seconds, bool richText = true);

  // --- by getter and setter ---
  /// Any float, Vector2, Vector3 or Color value; target optional (nullptr: none).
  template <class V>
  static Tween To(Object* target, std::type_identity_t<std::function<V()>> get,
                  std::type_identity_t<std::function<void(V)>> set, V to, float seconds);
  /// A value from `from` to `to` handed to onValue on every step (no target).
  static Tween Float(float from, float to, float seconds, std::function<void(float)> onValue);
  /// Text typed through a setter, from `from` to `to`.
  static Tween Text(Object* target, std::function<void(std::string)> set, std::string from,
                    std::string to, float seconds, bool richText = true);

  static Sequence CreateSequence();

  // --- by target ---
  /// Kills the tweens on target, and the sequences holding one; returns how many.
  static int Kill(const Object& target, bool complete = false);
  static int KillAll(bool complete = false);
  static int Pause(const Object& target);
  static int Play(const Object& target);
  static int Complete(const Object& target);
  /// Some tween on target is active and not paused.
  static bool IsTweening(const Object& target);

 private:
  friend class TweenHandle;
  friend class Sequence;
  struct Impl;

  template <class V>
  Tween AddValue(Object* target, std::function<V()> get, std::function<void(V)> set, V to,
                 float seconds);

  static Tween AddShake(Object* target, std::function<Vector3()> get,
                        std::function<void(Vector3)> set, Vector3 origin, float seconds,
                        Vector3 strength, int vibrato, float randomness, bool fadeOut);
  static Tween TextBy(Object* target, std::function<std::string()> get,
                      std::function<void(std::string)> set, std::string to, float seconds,
                      bool richText);
  static Tween FadeBy(Object& target, std::function<float()> get, std::function<void(float)> set,
                      float alpha, float seconds) {
    return To<float>(&target, std::move(get), std::move(set), alpha, seconds);
  }

  std::unique_ptr<Impl> impl_;
  Ease defaultEase_ = Ease::OutQuad;
  Random random_{0x5eed};
};

// --- templates ---------------------------------------------------------------------------

template <class T>
Tween Tweens::Fade(T& target, float alpha, float seconds) {
  static_assert(std::is_base_of_v<Object, T>, "Fade needs an engine Object");
  T* t = &target;
  if constexpr (requires {
                  t->Alpha();
                  t->SetAlpha(1.0f);
                }) {
    return FadeBy(
        target, [t] { return t->Alpha(); }, [t](float a) { t->SetAlpha(a); }, alpha, seconds);
  } else {
    static_assert(
        requires {
          t->GetColor();
          t->SetColor(Color{});
        },
        "Fade needs Alpha/SetAlpha or GetColor/SetColor");
    return FadeBy(
        target, [t] { return t->GetColor().a; },
        [t](float a) { t->SetColor(t->GetColor().WithAlpha(a)); }, alpha, seconds);
  }
}

template <class T>
Tween Tweens::Tint(T& target, Color to, float seconds) {
  static_assert(std::is_base_of_v<Object, T>, "Tint needs an engine Object");
  T* t = &target;
  return To<Color>(
      &target, [t] { return t->GetColor(); }, [t](Color c) { t->SetColor(c); }, to, seconds);
}

template <class T>
Tween Tweens::Anchor(T& rect, Vector2 to, float seconds) {
  T* t = &rect;
  return To<Vector2>(
      &rect, [t] { return t->AnchoredPosition(); }, [t](Vector2 v) { t->SetAnchoredPosition(v); },
      to, seconds);
}

template <class T>
Tween Tweens::AnchorX(T& rect, float to, float seconds) {
  T* t = &rect;
  return To<float>(
      &rect, [t] { return t->AnchoredPosition().x; },
      [t](float x) {
        Vector2 v = t->AnchoredPosition();
        v.x = x;
        t->SetAnchoredPosition(v);
      },
      to, seconds);
}

template <class T>
Tween Tweens::AnchorY(T& rect, float to, float seconds) {
  T* t = &rect;
  return To<float>(
      &rect, [t] { return t->AnchoredPosition().y; },
      [t](float y) {
        Vector2 v = t->AnchoredPosition();
        v.y = y;
        t->SetAnchoredPosition(v);
      },
      to, seconds);
}

template <class T>
Tween Tweens::Size(T& rect, Vector2 to, float seconds) {
  T* t = &rect;
  return To<Vector2>(
      &rect, [t] { return t->SizeDelta(); }, [t](Vector2 v) { t->SetSizeDelta(v); }, to, seconds);
}

template <class T>
Tween Tweens::Text(T& target, std::string to, float seconds, bool richText) {
  T* t = &target;
  return TextBy(
      &target, [t] { return std::string(t->GetText()); },
      [t](std::string s) { t->SetText(std::move(s)); }, std::move(to), seconds, richText);
}

template <class V>
Tween Tweens::To(Object* target, std::type_identity_t<std::function<V()>> get,
                 std::type_identity_t<std::function<void(V)>> set, V to, float seconds) {
  static_assert(std::is_same_v<V, float> || std::is_same_v<V, Vector2> ||
                    std::is_same_v<V, Vector3> || std::is_same_v<V, Color>,
                "Tweens::To animates float, Vector2, Vector3 or Color");
  return Current().AddValue<V>(target, std::move(get), std::move(set), to, seconds);
}

}  // namespace engine
