#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenPlugins.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

using detail::TweenState;

Tweens* current = nullptr;

// Frame times summed in floats drift by a few ulps: a tween of 0.2 s x 15 loops must end
// on the frame that reaches 3 s, not one later.
constexpr double kEpsilon = 1e-5;

// Callbacks are game code: an exception is logged and the tween goes on. The function
// is copied first because it may replace itself (OnComplete setting a new OnComplete).
void Call(const std::function<void()>& fn, const char* what) {
  if (!fn) return;
  std::function<void()> copy = fn;
  try {
    copy();
  } catch (const std::exception& e) {
    Log::Error(std::string("Tween ") + what + ": " + e.what());
  } catch (...) {
    Log::Error(std::string("Tween ") + what + ": unknown exception");
  }
}

bool ChildValid(const detail::SequenceItem& item) {
  return item.child && item.child->alive && item.child->generation == item.childGeneration;
}

}  // namespace

// --- timeline ---------------------------------------------------------------------------

TweenState& Tweens::Impl::Create(Object* target, float seconds, Ease ease) {
  uint32_t slot;
  if (!freeSlots.empty()) {
    slot = freeSlots.back();
    freeSlots.pop_back();
    const uint32_t generation = slots[slot]->generation;
    *slots[slot] = TweenState{};
    slots[slot]->generation = generation;
  } else {
    slot = static_cast<uint32_t>(slots.size());
    slots.push_back(std::make_unique<TweenState>());
  }
  TweenState& s = *slots[slot];
  s.slot = slot;
  s.alive = true;
  s.duration = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  s.ease = ease;
  if (target) {
    s.target.Reset(target);
    s.hasTarget = true;
  }
  order.push_back(&s);
  ++aliveCount;
  return s;
}

void Tweens::Impl::Start(TweenState& s) {
  s.started = true;
  if (s.duration <= 0 && s.loops < 0) s.loops = 1;  // an endless zero-length loop never ends
  if (s.plugin) s.plugin->Capture(s.relative);
  Call(s.onStart, "OnStart");
}

void Tweens::Impl::Goto(TweenState& s, double time, bool quiet) {
  const bool endless = s.loops < 0;
  const double full =
      endless ? std::numeric_limits<double>::infinity() : static_cast<double>(s.duration) * s.loops;
  const bool done = !endless && time + kEpsilon >= full;
  int loop = 0;
  double local = 0;
  if (done) {
    loop = s.loops - 1;
    local = s.duration;
  } else if (s.duration > 0) {
    loop = static_cast<int>(std::floor((time + kEpsilon) / s.duration));
    local = std::max(0.0, time - static_cast<double>(loop) * s.duration);
  }
  const int previous = s.appliedLoop;
  if (!quiet) {
    for (int k = std::max(previous, 0); k < loop && s.alive; ++k) {
      Call(s.onStepComplete, "OnStepComplete");
    }
    if (!s.alive) return;
  }
  const bool backwards = s.loopType == LoopType::Yoyo && loop % 2 == 1;
  float progress = s.duration > 0 ? static_cast<float>(local / s.duration) : 1.0f;
  if (backwards) progress = 1 - progress;
  const float eased = Evaluate(s.ease, progress);
  if (s.isSequence) {
    if (previous >= 0 && loop > previous) {
      // Finish the loop it was in first, so the callbacks at its end run.
      const bool previousBackwards = s.loopType == LoopType::Yoyo && previous % 2 == 1;
      ApplySequence(s, previousBackwards ? 0.0f : s.duration, false, quiet);
      if (!s.alive) return;
    }
    const bool rewind = previous >= 0 && loop != previous && s.loopType != LoopType::Yoyo;
    ApplySequence(s, std::clamp(eased * s.duration, 0.0f, s.duration), rewind, quiet);
    if (!s.alive) return;
  } else if (s.plugin) {
    s.plugin->Apply(eased, s.loopType == LoopType::Incremental ? loop : 0, s.snapping);
  }
  s.appliedLoop = loop;
  if (quiet) return;
  Call(s.onUpdate, "OnUpdate");
  if (!s.alive) return;
  if (done && !s.complete) {
    s.complete = true;
    Call(s.onStepComplete, "OnStepComplete");
    if (s.alive) Call(s.onComplete, "OnComplete");
  } else if (!done) {
    s.complete = false;
  }
}

void Tweens::Impl::Rewind(TweenState& seq) {
  for (auto it = seq.items.rbegin(); it != seq.items.rend(); ++it) {
    if (!ChildValid(*it) || !it->child->started) continue;
    TweenState& child = *it->child;
    if (child.isSequence) Rewind(child);
    Goto(child, 0, true);
    child.complete = false;
  }
  seq.lastTime = -1;
}

void Tweens::Impl::ApplySequence(TweenState& seq, float time, bool rewind, bool quiet) {
  if (rewind) Rewind(seq);
  const bool forward = time >= seq.lastTime;
  const std::size_t count = seq.items.size();
  for (std::size_t n = 0; n < count; ++n) {
    const std::size_t i = forward ? n : count - 1 - n;
    detail::SequenceItem& item = seq.items[i];
    if (!item.child) {
      if (!quiet && forward && item.at > seq.lastTime && item.at <= time) {
        Call(item.callback, "sequence callback");
        if (!seq.alive) return;
      }
      continue;
    }
    if (!ChildValid(item)) continue;
    TweenState& child = *item.child;
    const double local = static_cast<double>(time) - item.at;
    if (!child.started) {
      if (local < child.delay) continue;
      if (!TargetsAlive(child)) {
        Kill(seq, true);
        return;
      }
      Start(child);
      if (!seq.alive) return;
    }
    if (!TargetsAlive(child)) {
      Kill(seq, true);
      return;
    }
    const double length = static_cast<double>(child.duration) * child.loops;
    Goto(child, std::clamp(local - child.delay, 0.0, length), quiet);
    if (!seq.alive) return;
  }
  seq.lastTime = time;
}

void Tweens::Impl::Advance(TweenState& s, float seconds) {
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  if (s.delayElapsed < s.delay || !s.started) {
    s.delayElapsed += seconds;
    if (s.delayElapsed + kEpsilon < s.delay) return;
    seconds = std::max(0.0f, s.delayElapsed - s.delay);
    s.delayElapsed = s.delay;
    if (!s.started) {
      Start(s);
      if (!s.alive) return;
    }
  }
  s.elapsed += seconds;
  Goto(s, s.elapsed);
  if (s.alive && s.complete && s.autoKill) Kill(s);
}

void Tweens::Impl::CompleteNow(TweenState& s) {
  if (!TargetsAlive(s)) {
    Kill(s, true);
    return;
  }
  s.delayElapsed = s.delay;
  if (!s.started) {
    Start(s);
    if (!s.alive) return;
  }
  if (s.loops < 0) s.loops = std::max(0, s.appliedLoop) + 1;  // end of the current loop
  s.elapsed = static_cast<double>(s.duration) * s.loops;
  if (!s.complete) Goto(s, s.elapsed);
}

void Tweens::Impl::Restart(TweenState& s, bool includeDelay) {
  if (s.started) {
    if (s.isSequence) Rewind(s);
    Goto(s, 0, true);
  }
  s.elapsed = 0;
  s.appliedLoop = -1;
  s.complete = false;
  s.lastTime = -1;
  s.paused = false;
  s.delayElapsed = includeDelay ? 0 : s.delay;
}

void Tweens::Impl::Kill(TweenState& s, bool silently) {
  if (!s.alive) return;
  s.alive = false;
  ++s.generation;
  --aliveCount;
  dying.push_back(s.slot);
  for (detail::SequenceItem& item : s.items) {
    if (ChildValid(item)) Kill(*item.child, silently);
  }
  if (!silently) Call(s.onKill, "OnKill");
}

bool Tweens::Impl::TargetsAlive(const TweenState& s) {
  if (s.hasTarget && !s.target) return false;
  for (const detail::SequenceItem& item : s.items) {
    if (ChildValid(item) && !TargetsAlive(*item.child)) return false;
  }
  return true;
}

bool Tweens::Impl::Targets(const TweenState& s, const Object& target) {
  if (s.hasTarget && s.target.Get() == &target) return true;
  for (const detail::SequenceItem& item : s.items) {
    if (ChildValid(item) && Targets(*item.child, target)) return true;
  }
  return false;
}

std::vector<TweenState*> Tweens::Impl::TopLevel(const Object* target) const {
  std::vector<TweenState*> found;
  for (TweenState* s : order) {
    if (s->alive && !s->parent && (!target || Targets(*s, *target))) found.push_back(s);
  }
  return found;
}

// --- service ----------------------------------------------------------------------------

namespace {
uint64_t nextSerial = 1;
std::vector<std::pair<uint64_t, Tweens*>>& LiveServices() {
  static std::vector<std::pair<uint64_t, Tweens*>> live;
  return live;
}
}  // namespace

namespace detail {
bool IsLiveTweens(const Tweens* tweens, uint64_t serial) {
  for (const auto& [s, t] : LiveServices()) {
    if (s == serial && t == tweens) return true;
  }
  return false;
}
}  // namespace detail

Tweens::Tweens() : impl_(std::make_unique<Impl>()) {
  impl_->serial = nextSerial++;
  LiveServices().emplace_back(impl_->serial, this);
}

Tweens::~Tweens() {
  std::erase_if(LiveServices(), [this](const auto& entry) { return entry.second == this; });
  if (current == this) current = nullptr;
}

Tweens& Tweens::Current() {
  if (!current) throw NullReference("Tweens::Current: no tween service is running");
  return *current;
}
Tweens* Tweens::CurrentOrNull() {
  return current;
}
void Tweens::SetCurrent(Tweens* tweens) {
  current = tweens;
}

void Tweens::Step(float scaledSeconds, float unscaledSeconds) {
  Impl& impl = *impl_;
  // Tweens made during the step (appended) wait for the next one.
  const std::size_t count = impl.order.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenState* s = impl.order[i];
    if (!s->alive || s->parent || s->paused || s->complete) continue;
    if (!Impl::TargetsAlive(*s)) {
      impl.Kill(*s, true);
      continue;
    }
    impl.Advance(*s, s->unscaled ? unscaledSeconds : scaledSeconds);
  }
  // Free the killed slots only once no list points at them.
  std::erase_if(impl.order, [](const TweenState* s) { return !s->alive || s->parent; });
  impl.freeSlots.insert(impl.freeSlots.end(), impl.dying.begin(), impl.dying.end());
  impl.dying.clear();
}

std::size_t Tweens::ActiveCount() const {
  return impl_->aliveCount;
}

template <class V>
Tween Tweens::AddValue(Object* target, std::function<V()> get, std::function<void(V)> set, V to,
                       float seconds) {
  TweenState& s = impl_->Create(target, seconds, defaultEase_);
  s.plugin = detail::MakeValuePlugin<V>(std::move(get), std::move(set), to);
  return Tween(this, impl_->serial, s.slot, s.generation);
}
template Tween Tweens::AddValue<float>(Object*, std::function<float()>, std::function<void(float)>,
                                       float, float);
template Tween Tweens::AddValue<Vector2>(Object*, std::function<Vector2()>,
                                         std::function<void(Vector2)>, Vector2, float);
template Tween Tweens::AddValue<Vector3>(Object*, std::function<Vector3()>,
                                         std::function<void(Vector3)>, Vector3, float);
template Tween Tweens::AddValue<Color>(Object*, std::function<Color()>, std::function<void(Color)>,
                                       Color, float);

// --- builders ---------------------------------------------------------------------------

namespace {

template <int Axis>
float& Component(Vector3& v) {
  if constexpr (Axis == 0) return v.x;
  if constexpr (Axis == 1) return v.y;
  if constexpr (Axis == 2) return v.z;
}

// One axis of a Vector3 property of a transform.
template <int Axis, Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3)>
Tween AxisTween(Transform& transform, float to, float seconds) {
  Transform* t = &transform;
  return Tweens::To<float>(
      t,
      [t] {
        Vector3 v = (t->*Get)();
        return Component<Axis>(v);
      },
      [t](float value) {
        Vector3 v = (t->*Get)();
        Component<Axis>(v) = value;
        (t->*Set)(v);
      },
      to, seconds);
}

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

Tween Tweens::Rotate(Transform& transform, Vector3 degrees, float seconds, RotateMode mode) {
  Tweens& self = Current();
  Transform* t = &transform;
  TweenState& s = self.impl_->Create(t, seconds, self.defaultEase_);
  s.plugin = detail::MakeRotatePlugin([t] { return t->EulerAngles(); },
                                      [t](Vector3 v) { t->SetEulerAngles(v); }, degrees, mode);
  return Tween(&self, self.impl_->serial, s.slot, s.generation);
}

Tween Tweens::LocalRotate(Transform& transform, Vector3 degrees, float seconds, RotateMode mode) {
  Tweens& self = Current();
  Transform* t = &transform;
  TweenState& s = self.impl_->Create(t, seconds, self.defaultEase_);
  s.plugin = detail::MakeRotatePlugin([t] { return t->LocalEulerAngles(); },
                                      [t](Vector3 v) { t->SetLocalEulerAngles(v); }, degrees, mode);
  return Tween(&self, self.impl_->serial, s.slot, s.generation);
}

Tween Tweens::AddShake(Object* target, std::function<Vector3()> get,
                       std::function<void(Vector3)> set, Vector3 origin, float seconds,
                       Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  Tweens& self = Current();
  TweenState& s = self.impl_->Create(target, seconds, Ease::Linear);
  s.plugin =
      detail::MakeShakePlugin(std::move(get), std::move(set), origin,
                              {seconds, strength, vibrato, randomness, fadeOut}, self.random_);
  return Tween(&self, self.impl_->serial, s.slot, s.generation);
}

Tween Tweens::Shake(Object* target, std::function<void(Vector3)> set, Vector3 origin, float seconds,
                    Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return AddShake(target, nullptr, std::move(set), origin, seconds, strength, vibrato, randomness,
                  fadeOut);
}

Tween Tweens::ShakePosition(Transform& transform, float seconds, Vector3 strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut) {
  Transform* t = &transform;
  return AddShake(
             t, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
             Vector3::Zero(), seconds, strength, vibrato, randomness, fadeOut)
      .SetSnapping(snapping);
}

Tween Tweens::ShakePosition(Transform& transform, float seconds, float strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut) {
  return ShakePosition(transform, seconds, Vector3{strength, strength, 0}, vibrato, randomness,
                       snapping, fadeOut);
}

Tween Tweens::ShakeRotation(Transform& transform, float seconds, Vector3 strength, int vibrato,
                            float randomness, bool fadeOut) {
  Transform* t = &transform;
  return AddShake(
      t, [t] { return t->LocalEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); },
      Vector3::Zero(), seconds, strength, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeScale(Transform& transform, float seconds, Vector3 strength, int vibrato,
                         float randomness, bool fadeOut) {
  Transform* t = &transform;
  return AddShake(
      t, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, Vector3::Zero(),
      seconds, strength, vibrato, randomness, fadeOut);
}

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
  s.plugin =
      detail::MakeTextPlugin(nullptr, std::move(set), std::move(from), std::move(to), richText);
  return Tween(&self, self.impl_->serial, s.slot, s.generation);
}

Tween Tweens::TextBy(Object* target, std::function<std::string()> get,
                     std::function<void(std::string)> set, std::string to, float seconds,
                     bool richText) {
  Tweens& self = Current();
  TweenState& s = self.impl_->Create(target, seconds, self.defaultEase_);
  s.plugin = detail::MakeTextPlugin(std::move(get), std::move(set), std::string(), std::move(to),
                                    richText);
  return Tween(&self, self.impl_->serial, s.slot, s.generation);
}

Sequence Tweens::CreateSequence() {
  Tweens& self = Current();
  TweenState& s = self.impl_->Create(nullptr, 0, Ease::Linear);
  s.isSequence = true;
  return Sequence(&self, self.impl_->serial, s.slot, s.generation);
}

// --- by target --------------------------------------------------------------------------

int Tweens::Kill(const Object& target, bool complete) {
  Impl& impl = *Current().impl_;
  const auto found = impl.TopLevel(&target);
  for (TweenState* s : found) {
    if (complete && s->alive) impl.CompleteNow(*s);
    impl.Kill(*s);
  }
  return static_cast<int>(found.size());
}

int Tweens::KillAll(bool complete) {
  Impl& impl = *Current().impl_;
  const auto found = impl.TopLevel(nullptr);
  for (TweenState* s : found) {
    if (complete && s->alive) impl.CompleteNow(*s);
    impl.Kill(*s);
  }
  return static_cast<int>(found.size());
}

int Tweens::Pause(const Object& target) {
  const auto found = Current().impl_->TopLevel(&target);
  for (TweenState* s : found) s->paused = true;
  return static_cast<int>(found.size());
}

int Tweens::Play(const Object& target) {
  const auto found = Current().impl_->TopLevel(&target);
  for (TweenState* s : found) s->paused = false;
  return static_cast<int>(found.size());
}

int Tweens::Complete(const Object& target) {
  Impl& impl = *Current().impl_;
  const auto found = impl.TopLevel(&target);
  for (TweenState* s : found) {
    if (!s->alive) continue;
    impl.CompleteNow(*s);
    if (s->alive && s->autoKill) impl.Kill(*s);
  }
  return static_cast<int>(found.size());
}

bool Tweens::IsTweening(const Object& target) {
  for (TweenState* s : Current().impl_->TopLevel(&target)) {
    if (!s->paused && !s->complete) return true;
  }
  return false;
}

}  // namespace engine
