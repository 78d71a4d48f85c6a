#pragma once
/// LayoutElement: overrides the sizes a layout group reads from an element (negative
/// values: no override), or takes it out of its parent's layout altogether.
#include "engine/scene/Behaviour.h"
#include "engine/ui/LayoutVersion.h"

namespace engine {

class LayoutElement : public Behaviour {
 public:
  LayoutElement();

  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool value) {
    ignoreLayout_ = value;
    MarkLayoutChanged();
  }
  /// Axis 0 = width, 1 = height; canvas units, negative = not set.
  float MinSize(int axis) const { return min_[axis]; }
  void SetMinSize(int axis, float size) {
    min_[axis] = size;
    MarkLayoutChanged();
  }
  float PreferredSize(int axis) const { return preferred_[axis]; }
  void SetPreferredSize(int axis, float size) {
    preferred_[axis] = size;
    MarkLayoutChanged();
  }
  /// Share of the space left over (0 takes none).
  float FlexibleSize(int axis) const { return flexible_[axis]; }
  void SetFlexibleSize(int axis, float size) {
    flexible_[axis] = size;
    MarkLayoutChanged();
  }

 private:
  bool ignoreLayout_ = false;
  float min_[2] = {-1, -1};
  float preferred_[2] = {-1, -1};
  float flexible_[2] = {-1, -1};
};

}  // namespace engine
