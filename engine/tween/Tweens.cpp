/*
 * Registers each service under a fresh serial and gives its handles that serial, so IsLiveTweens
 * can tell a destroyed service from a new one at the same address. AddValue fills a state with a
 * plugin, Step advances the states in order, and killed slots become reusable when the step ends.
 * The registry, serial counter and current pointer are shared globals with no locking, so they
 * belong to one thread.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/tween/TweenPlugins.h"
#include "engine/tween/TweenState.h"

// The service: its lifetime, the current one, the per-frame step and the value tweens.
namespace engine {
namespace {

using detail::TweenState;

Tweens* current = nullptr;
uint64_t nextSerial = 1;
// Built on first use, so a service constructed during static initialisation finds it ready, and it
// outlives that service.
std::vector<std::pair<uint64_t, Tweens*>>& LiveServices() {
  static std::vector<std::pair<uint64_t, Tweens*>> live;
  return live;
}
}  // namespace

namespace detail {
// Compares the pointer without following it, so it can be asked about a service already destroyed.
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
  // Destroying a service that is no longer current leaves the newer one in place.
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
  // Goes by index because a callback that makes a tween may reallocate order.
  for (std::size_t i = 0; i < count; ++i) {
    TweenState* s = impl.order[i];
    // Killed entries stay listed until the sweep below, hence the alive check. Paused tweens are
    // skipped before the target check, so one whose target is gone is not dropped here while it
    // stays paused.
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
  // The handle carries slot and generation instead of a pointer to the state, since slots are
  // reused.
  return Tween(this, impl_->serial, s.slot, s.generation);
}
// The template body is visible only here, so each type that To accepts needs its own
// instantiation.
template Tween Tweens::AddValue<float>(Object*, std::function<float()>, std::function<void(float)>,
                                       float, float);
template Tween Tweens::AddValue<Vector2>(Object*, std::function<Vector2()>,
                                         std::function<void(Vector2)>, Vector2, float);
template Tween Tweens::AddValue<Vector3>(Object*, std::function<Vector3()>,
                                         std::function<void(Vector3)>, Vector3, float);
template Tween Tweens::AddValue<Color>(Object*, std::function<Color()>, std::function<void(Color)>,
                                       Color, float);

}  // namespace engine
