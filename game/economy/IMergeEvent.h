#pragma once
/// IMergeEvent: callbacks on board changes; MergeEvent is the game's, a plain holder.
/// The board calls a callback only when it is set.
#include <functional>

class MergeTarget;

class IMergeEvent {
 public:
  virtual ~IMergeEvent() = default;
  /// An aircraft was placed or removed.
  virtual const std::function<void()>& onTargetChangeComplete() const = 0;
  virtual void setOnTargetChangeComplete(std::function<void()> fn) = 0;
  /// A merge made this aircraft.
  virtual const std::function<void(MergeTarget&)>& onMergeComplete() const = 0;
  virtual void setOnMergeComplete(std::function<void(MergeTarget&)> fn) = 0;
};

class MergeEvent : public IMergeEvent {
 public:
  const std::function<void()>& onTargetChangeComplete() const override {
    return _onTargetChangeComplete;
  }
  void setOnTargetChangeComplete(std::function<void()> fn) override {
    _onTargetChangeComplete = std::move(fn);
  }
  const std::function<void(MergeTarget&)>& onMergeComplete() const override {
    return _onMergeComplete;
  }
  void setOnMergeComplete(std::function<void(MergeTarget&)> fn) override {
    _onMergeComplete = std::move(fn);
  }

 private:
  std::function<void()> _onTargetChangeComplete;
  std::function<void(MergeTarget&)> _onMergeComplete;
};
