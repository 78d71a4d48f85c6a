#pragma once
/// ContentSizeFitter: sizes its element to its content along each axis: the preferred
/// (or minimum) size of the layout group or text on the same object. Typical use: the
/// content of a scroll list growing with its rows. Runs with the layout pass (see
/// LayoutGroup.h).
#include "engine/scene/Behaviour.h"
#include "engine/ui/LayoutVersion.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Behaviour {
 public:
  ContentSizeFitter();

  FitMode HorizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode mode) {
    fit_[0] = mode;
    MarkLayoutChanged();
  }
  FitMode VerticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode mode) {
    fit_[1] = mode;
    MarkLayoutChanged();
  }
  FitMode Fit(int axis) const { return fit_[axis]; }

 protected:
  /// Lays out the tree it heads, unless a layout controller above does.
  void LateUpdate() override;

 private:
  LayoutPassState pass_;
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
