#pragma once
// The service's record of one tween or sequence. Internal to engine/tween.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

/// What a tween writes: reads its start values once, then applies eased progress.
class TweenPlugin {
 public:
  virtual ~TweenPlugin() = default;
  virtual void Capture(bool relative) = 0;
  /// progress: eased, 0 at the start of a loop and 1 at its end; loop: incremental loops
  /// already done (the change is added that many times).
  virtual void Apply(float progress, int loop, bool snapping) = 0;
};

struct TweenState;

struct SequenceItem {
  float at = 0;
  TweenState* child = nullptr;  // with childGeneration; null for a callback
  uint32_t childGeneration = 0;
  std::function<void()> callback;
};

struct TweenState {
  uint32_t slot = 0;
  uint32_t generation = 1;
  bool alive = false;
  bool isSequence = false;
  TweenState* parent = nullptr;

  Ref<Object> target;
  bool hasTarget = false;
  const Object* indexedBy = nullptr;  // its key in Impl::byTarget while alive
  uint64_t created = 0;               // creation order across the service

  float duration = 0;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  bool autoKill = true;
  bool relative = false;
  bool snapping = false;

  bool paused = false;
  bool started = false;
  bool complete = false;
  float delayElapsed = 0;
  double elapsed = 0;
  int appliedLoop = -1;

  std::unique_ptr<TweenPlugin> plugin;

  std::vector<SequenceItem> items;
  float lastItemAt = 0;  // where Join puts the next tween
  float lastTime = -1;   // timeline position last applied (callbacks fire past it)

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  /// Length on a parent's timeline: delay plus all loops (endless counts as one).
  float Length() const { return delay + duration * static_cast<float>(loops < 0 ? 1 : loops); }
};

}  // namespace engine::detail

#include "engine/tween/Tweens.h"

namespace engine {

/// The service's slots and the timeline logic shared by the service and the handles.
struct Tweens::Impl {
  uint64_t serial = 0;
  std::vector<std::unique_ptr<detail::TweenState>> slots;
  std::vector<uint32_t> freeSlots;
  std::vector<uint32_t> dying;             // killed; freed once `order` no longer holds them
  std::vector<detail::TweenState*> order;  // top-level tweens in creation order
  // The live tweens on each target (inside sequences too): calls by target touch these.
  std::unordered_map<const Object*, std::vector<detail::TweenState*>> byTarget;
  uint64_t created = 0;
  std::size_t aliveCount = 0;

  detail::TweenState& Create(Object* target, float seconds, Ease ease);
  /// Points s at target (nullptr: none), keeping byTarget in step.
  void SetTarget(detail::TweenState& s, Object* target);

  /// Reads start values and runs OnStart.
  void Start(detail::TweenState& s);
  /// Puts s at `time` seconds past its delay (all loops) and runs the callbacks due.
  void Goto(detail::TweenState& s, double time, bool quiet = false);
  /// One step of a top-level tween.
  void Advance(detail::TweenState& s, float seconds);
  void CompleteNow(detail::TweenState& s);
  void Restart(detail::TweenState& s, bool includeDelay);
  /// Kills s and its children; OnKill runs unless `silently` (a destroyed target).
  void Kill(detail::TweenState& s, bool silently = false);
  /// False when s or one of its tweens targets a destroyed object.
  static bool TargetsAlive(const detail::TweenState& s);
  /// The live top-level tweens and sequences on target (all of them for nullptr), in
  /// creation order.
  std::vector<detail::TweenState*> TopLevel(const Object* target) const;

 private:
  void ApplySequence(detail::TweenState& seq, float time, bool rewind, bool quiet);
  void Rewind(detail::TweenState& seq);
};

}  // namespace engine
