#pragma once
/// The layout pass runs only when something it reads changed: a rect transform's
/// placement or size, a text's content or size settings, a layout group's, fitter's or
/// element's settings (counted here), or the hierarchy, an object's activity or a
/// behaviour's enabled state (the scene's hierarchy version).
#include <cstdint>

namespace engine {

class GameObject;

uint64_t LayoutVersion();
void MarkLayoutChanged();

/// What a layout controller saw at its last pass.
class LayoutPassState {
 public:
  /// Nothing the pass reads changed since Done.
  bool Fresh(const GameObject& object) const;
  void Done(const GameObject& object);

 private:
  uint64_t layout_ = 0;
  uint64_t hierarchy_ = 0;
  bool known_ = false;
};

}  // namespace engine
