/*
 * Gives game code ready-made tweens for transforms, numbers, text and shakes, plus empty
 * sequences. The move and scale builders wrap a getter and setter pair and hand it to Tweens::To.
 * The others take a fresh TweenState from the current service, attach a plugin where there is one,
 * and return a handle made of the service serial, the slot and the generation. Those builders read
 * no start values themselves; that waits until the timeline starts the tween and the plugin
 * captures. Transforms are held by raw pointer and also registered as the tween's target, which is
 * what TargetsAlive checks.
 */
#include <utility>

#include "engine/scene/Transform.h"
#include "engine/tween/TweenPlugins.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

// The builders: move, scale, rotate, shake, float and text tweens and sequences, made on
// the current service.
namespace engine {

using detail::TweenState;

namespace {

// Axis must be 0, 1 or 2 for x, y or z. The branch is picked at compile time, and the result
// refers into v, so v must outlive it.
template <int Axis>
float& Component(Vector3& v) {
  if constexpr (Axis == 0) return v.x;
  if constexpr (Axis == 1) return v.y;
  if constexpr (Axis == 2) return v.z;
}

// One axis of a Vector3 property of a transform.
template <int Axis, Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3)>
Tween AxisTween(Transform& transform, float to, float seconds) {
  // The lambdas run long after this call has returned, so they hold the transform's address by
  // value.
  Transform* t = &transform;
  return Tweens::To<float>(
      t,
      [t] {
        Vector3 v = (t->*Get)();
        return Component<Axis>(v);
      },
      [t](float value) {
        // Reads the vector afresh on each write and replaces one component, so MoveX and MoveY can
        // run on one transform together. With (1, 2, 3) and value 9 on axis 0, (9, 2, 3) is
        // written.
        Vector3 v = (t->*Get)();
        Component<Axis>(v) = value;
        (t->*Set)(v);
      },
      to, seconds);
}

// Writes all three components on each step, so it overrides an axis tween on the same property
// that was applied earlier in the frame.
template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3)>
Tween VectorTween(Transform& transform, Vector3 to, float seconds) {
  Transform* t = &transform;
  return Tweens::To<Vector3>(
      t, [t] { return (t->*Get)(); }, [t](Vector3 v) { (t->*Set)(v); }, to, seconds);
}

}  // namespace

Tween Tweens::Move(Transform& t, Vector3 to, float seconds) {
  return VectorTween<&Transform::Position, &Transform::SetPosition>(t, to, seconds);
}
Tween Tweens::MoveX(Transform& t, float to, float seconds) {
  return AxisTween<0, &Transform::Position, &Transform::SetPosition>(t, to, seconds);
}
Tween Tweens::MoveY(Transform& t, float to, float seconds) {
  return AxisTween<1, &Transform::Position, &Transform::SetPosition>(t, to, seconds);
}
Tween Tweens::MoveZ(Transform& t, float to, float seconds) {
  return AxisTween<2, &Transform::Position, &Transform::SetPosition>(t, to, seconds);
}
Tween Tweens::LocalMove(Transform& t, Vector3 to, float seconds) {
  return VectorTween<&Transform::LocalPosition, &Transform::SetLocalPosition>(t, to, seconds);
}
Tween Tweens::LocalMoveX(Transform& t, float to, float seconds) {
  return AxisTween<0, &Transform::LocalPosition, &Transform::SetLocalPosition>(t, to, seconds);
}
Tween Tweens::LocalMoveY(Transform& t, float to, float seconds) {
  return AxisTween<1, &Transform::LocalPosition, &Transform::SetLocalPosition>(t, to, seconds);
}
Tween Tweens::LocalMoveZ(Transform& t, float to, float seconds) {
  return AxisTween<2, &Transform::LocalPosition, &Transform::SetLocalPosition>(t, to, seconds);
}
Tween Tweens::Scale(Transform& t, Vector3 to, float seconds) {
  return VectorTween<&Transform::LocalScale, &Transform::SetLocalScale>(t, to, seconds);
}
// Spreads one number over the three axes, so 2 becomes the end scale (2, 2, 2).
Tween Tweens::Scale(Transform& t, float to, float seconds) {
  return Scale(t, Vector3{to, to, to}, seconds);
}
Tween Tweens::ScaleX(Transform& t, float to, float seconds) {
  return AxisTween<0, &Transform::LocalScale, &Transform::SetLocalScale>(t, to, seconds);
}
Tween Tweens::ScaleY(Transform& t, float to, float seconds) {
  return AxisTween<1, &Transform::LocalScale, &Transform::SetLocalScale>(t, to, seconds);
}
Tween Tweens::ScaleZ(Transform& t, float to, float seconds) {
  return AxisTween<2, &Transform::LocalScale, &Transform::SetLocalScale>(t, to, seconds);
}

// Makes its own record rather than going through To, because angles need the mode to decide which
// way round to turn. The turn is worked out when the tween starts, not here. With RotateMode::Add,
// degrees is an amount to turn by instead of an end angle.
Tween Tweens::Rotate(Transform& transform, Vector3 degrees, float seconds, RotateMode mode) {
  Tweens& self = Current();
  Transform* t = &transform;
  TweenState& s = self.impl_->Create(t, seconds, self.defaultEase_);
  s.plugin = detail::MakeRotatePlugin([t] { return t->EulerAngles(); },
                                      [t](Vector3 v) { t->SetEulerAngles(v); }, degrees, mode);
  // Kill raises the record's generation, so a handle holding the old number no longer matches,
  // even after the slot is reused.
  return Tween(&self, self.impl_->serial, s.slot, s.generation);
}

// Works as Rotate does, but reads and writes the local angles, so start and end are measured in
// the same space.
Tween Tweens::LocalRotate(Transform& transform, Vector3 degrees, float seconds, RotateMode mode) {
  Tweens& self = Current();
  Transform* t = &transform;
  TweenState& s = self.impl_->Create(t, seconds, self.defaultEase_);
  s.plugin = detail::MakeRotatePlugin([t] { return t->LocalEulerAngles(); },
                                      [t](Vector3 v) { t->SetLocalEulerAngles(v); }, degrees, mode);
  return Tween(&self, self.impl_->serial, s.slot, s.generation);
}

// Shared by the shake builders. With a getter, the shake centres on the value found when the tween
// starts and origin is overwritten; with a null getter, origin is used as given.
Tween Tweens::AddShake(Object* target, std::function<Vector3()> get,
                       std::function<void(Vector3)> set, Vector3 origin, float seconds,
                       Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  Tweens& self = Current();
  // Linear keeps the moves evenly spaced in time; the dying away comes from fadeOut inside the
  // plugin, not from the ease.
  TweenState& s = self.impl_->Create(target, seconds, Ease::Linear);
  // The plugin needs seconds as well, to work out how many moves fit in. It keeps a reference to
  // random_, so it must not outlive this service.
  s.plugin =
      detail::MakeShakePlugin(std::move(get), std::move(set), origin,
                              {seconds, strength, vibrato, randomness, fadeOut}, self.random_);
  return Tween(&self, self.impl_->serial, s.slot, s.generation);
}

// Has no getter to offer, so the caller's origin is both the centre of the shake and the value it
// ends on.
Tween Tweens::Shake(Object* target, std::function<void(Vector3)> set, Vector3 origin, float seconds,
                    Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return AddShake(target, nullptr, std::move(set), origin, seconds, strength, vibrato, randomness,
                  fadeOut);
}

Tween Tweens::ShakePosition(Transform& transform, float seconds, Vector3 strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut) {
  Transform* t = &transform;
  // The zero origin is overwritten at the start by the position that the getter returns.
  return AddShake(
             t, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
             Vector3::Zero(), seconds, strength, vibrato, randomness, fadeOut)
      .SetSnapping(snapping);
}

// One strength shakes x and y and leaves z still: 0.5 becomes (0.5, 0.5, 0).
Tween Tweens::ShakePosition(Transform& transform, float seconds, float strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut) {
  return ShakePosition(transform, seconds, Vector3{strength, strength, 0}, vibrato, randomness,
                       snapping, fadeOut);
}

// The offsets are added to Euler angles, so strength is in degrees.
Tween Tweens::ShakeRotation(Transform& transform, float seconds, Vector3 strength, int vibrato,
                            float randomness, bool fadeOut) {
  Transform* t = &transform;
  return AddShake(
      t, [t] { return t->LocalEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); },
      Vector3::Zero(), seconds, strength, vibrato, randomness, fadeOut);
}

// strength is an offset added to the local scale, not a factor applied to it.
Tween Tweens::ShakeScale(Transform& transform, float seconds, Vector3 strength, int vibrato,
                         float randomness, bool fadeOut) {
  Transform* t = &transform;
  return AddShake(
      t, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, Vector3::Zero(),
      seconds, strength, vibrato, randomness, fadeOut);
}

// There is no target whose destruction could end this tween, so whatever onValue refers to must
// stay valid until the tween is finished or killed.
Tween Tweens::Float(float from, float to, float seconds, std::function<void(float)> onValue) {
  Tweens& self = Current();
  TweenState& s = self.impl_->Create(nullptr, seconds, self.defaultEase_);
  s.plugin = detail::MakeFloatFromPlugin(from, to, std::move(onValue));
  return Tween(&self, self.impl_->serial, s.slot, s.generation);
}

Tween Tweens::Text(Object* target, std::function<void(std::string)> set, std::string from,
                   std::string to, float seconds, bool richText) {
  Tweens& self = Current();
  TweenState& s = self.impl_->Create(target, seconds, self.defaultEase_);
  // The null getter makes the plugin take from as the old text instead of asking the target.
  s.plugin =
      detail::MakeTextPlugin(nullptr, std::move(set), std::move(from), std::move(to), richText);
  return Tween(&self, self.impl_->serial, s.slot, s.generation);
}

Tween Tweens::TextBy(Object* target, std::function<std::string()> get,
                     std::function<void(std::string)> set, std::string to, float seconds,
                     bool richText) {
  Tweens& self = Current();
  TweenState& s = self.impl_->Create(target, seconds, self.defaultEase_);
  // With a getter given, the plugin reads the old text when the tween starts and does not look at
  // the from argument.
  s.plugin = detail::MakeTextPlugin(std::move(get), std::move(set), std::string(), std::move(to),
                                    richText);
  return Tween(&self, self.impl_->serial, s.slot, s.generation);
}

// Starts as a record of zero length without items or a plugin. isSequence makes Goto drive the
// items instead of a plugin, and since Goto eases a sequence's own time too, Linear lets its
// children run at their normal speed.
Sequence Tweens::CreateSequence() {
  Tweens& self = Current();
  TweenState& s = self.impl_->Create(nullptr, 0, Ease::Linear);
  s.isSequence = true;
  return Sequence(&self, self.impl_->serial, s.slot, s.generation);
}

}  // namespace engine
