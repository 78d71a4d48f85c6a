#pragma once
/// Tween and Sequence: cheap copyable handles to animations run by the Tweens service.
/// A handle outlives what it names: once the tween is killed (or completes with
/// auto-kill, the default) the handle reads inactive and every call on it does nothing.
/// The setters return the handle, so a tween reads as one chain:
///   Tweens::Scale(tran, 1, 0.4f).SetEase(Ease::OutBack).OnComplete([this] { Shown(); });
/// Settings take effect when the tween starts (after its delay); change them in the
/// frame the tween is made.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class Object;
class Tweens;
class Tween;

namespace detail {
struct TweenState;
}

/// How a tween with more than one loop goes on after each loop.
enum class LoopType {
  Restart,      // from the start values again
  Yoyo,         // backwards, then forwards again
  Incremental,  // from where the last loop ended, by the same change
};

/// How a rotation tween reads its Euler angles (degrees).
enum class RotateMode {
  Fast,           // to the given angles the short way round (never more than 180 per axis)
  FastBeyond360,  // to the given angles, the full difference (720 turns twice)
  Add,            // by the given angles, added to the rotation at the start
};

/// Control and queries shared by tweens and sequences.
class TweenHandle {
 public:
  TweenHandle() = default;

  /// Still held by the service: not killed, not completed with auto-kill.
  bool IsActive() const;
  /// Active, not paused, not complete (counts its delay as playing).
  bool IsPlaying() const;
  bool IsComplete() const;
  /// One loop, in seconds, without the delay.
  float Duration() const;
  /// Seconds played since the delay ended, over all loops.
  float Elapsed() const;
  int CompletedLoops() const;

  /// Stops it; with complete, first jumps to the end and runs OnComplete.
  void Kill(bool complete = false);
  /// Jumps to the end, runs OnComplete, and kills it unless auto-kill is off.
  void Complete();
  /// From the start values again (and the delay, unless includeDelay is false); plays.
  void Restart(bool includeDelay = true);

  bool operator==(const TweenHandle& other) const = default;

 protected:
  friend class Tweens;
  friend class Sequence;
  TweenHandle(Tweens* owner, uint64_t ownerSerial, uint32_t slot, uint32_t generation)
      : owner_(owner), ownerSerial_(ownerSerial), slot_(slot), generation_(generation) {}
  /// The live state, or nullptr when the tween is gone (or its service is).
  detail::TweenState* State() const;

  void DoSetEase(Ease ease);
  void DoSetDelay(float seconds);
  void DoSetLoops(int loops, LoopType type);
  void DoSetUnscaled(bool unscaled);
  void DoSetAutoKill(bool autoKill);
  void DoSetRelative(bool relative);
  void DoSetSnapping(bool snapping);
  void DoSetTarget(Object& target);
  void DoPause(bool paused);
  enum class Callback { Start, Update, StepComplete, Complete, Kill };
  void DoSetCallback(Callback which, std::function<void()> fn);

  Tweens* owner_ = nullptr;
  uint64_t ownerSerial_ = 0;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

/// The fluent setters, returning the concrete handle type.
template <class Self>
class TweenSettings : public TweenHandle {
 public:
  TweenSettings() = default;

  Self& SetEase(Ease ease) { return DoSetEase(ease), self(); }
  /// Seconds before it starts; its start values are read when the delay is over.
  Self& SetDelay(float seconds) { return DoSetDelay(seconds), self(); }
  /// loops < 0 repeats forever; 0 counts as 1.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return DoSetLoops(loops, type), self();
  }
  /// Runs on unscaled time (on at time scale 0).
  Self& SetUnscaled(bool unscaled = true) { return DoSetUnscaled(unscaled), self(); }
  /// Off: a completed tween stays (inactive but restartable) until killed.
  Self& SetAutoKill(bool autoKill) { return DoSetAutoKill(autoKill), self(); }
  /// The end value is read as a change from the start value.
  Self& SetRelative(bool relative = true) { return DoSetRelative(relative), self(); }
  /// Rounds every written value to whole numbers.
  Self& SetSnapping(bool snapping) { return DoSetSnapping(snapping), self(); }
  /// Ties it to an object: killed with Tweens::Kill(object), dropped silently (no
  /// callbacks) once the object is destroyed. Builders on a component set it already.
  Self& SetTarget(Object& target) { return DoSetTarget(target), self(); }
  /// Paused tweens keep their place; Play resumes.
  Self& Pause() { return DoPause(true), self(); }
  Self& Play() { return DoPause(false), self(); }

  Self& OnStart(std::function<void()> fn) { return DoSetCallback(Callback::Start, fn), self(); }
  /// After every change of value.
  Self& OnUpdate(std::function<void()> fn) { return DoSetCallback(Callback::Update, fn), self(); }
  /// At the end of each loop.
  Self& OnStepComplete(std::function<void()> fn) {
    return DoSetCallback(Callback::StepComplete, fn), self();
  }
  Self& OnComplete(std::function<void()> fn) {
    return DoSetCallback(Callback::Complete, fn), self();
  }
  /// When it leaves the service for any reason but a destroyed target.
  Self& OnKill(std::function<void()> fn) { return DoSetCallback(Callback::Kill, fn), self(); }

 protected:
  TweenSettings(Tweens* owner, uint64_t serial, uint32_t slot, uint32_t generation)
      : TweenHandle(owner, serial, slot, generation) {}

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

/// One value animated from its start to its end.
class Tween : public TweenSettings<Tween> {
 public:
  Tween() = default;

 private:
  friend class Tweens;
  friend class Sequence;
  Tween(Tweens* owner, uint64_t serial, uint32_t slot, uint32_t generation)
      : TweenSettings(owner, serial, slot, generation) {}
};

/// Tweens and callbacks on one timeline. A tween put into a sequence is driven by it
/// (its own delay counts as part of its place on the timeline; endless loops count as
/// one). The sequence's ease and loops apply to the whole timeline; Incremental loops
/// of a sequence restart. Killing a sequence kills its tweens.
class Sequence : public TweenSettings<Sequence> {
 public:
  Sequence() = default;

  /// After everything so far.
  Sequence& Append(const Tween& tween);
  /// At the start of the tween or interval appended or inserted last.
  Sequence& Join(const Tween& tween);
  /// At `seconds` from the start of the timeline.
  Sequence& Insert(float seconds, const Tween& tween);
  /// Before everything so far (which moves later by the tween's length).
  Sequence& Prepend(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  /// Called when the timeline passes its point going forward (once per loop).
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float seconds, std::function<void()> fn);

  /// The sequence as a plain handle (to keep in a Tween field).
  Tween AsTween() const { return Tween(owner_, ownerSerial_, slot_, generation_); }

 private:
  friend class Tweens;
  Sequence(Tweens* owner, uint64_t serial, uint32_t slot, uint32_t generation)
      : TweenSettings(owner, serial, slot, generation) {}
};

}  // namespace engine
