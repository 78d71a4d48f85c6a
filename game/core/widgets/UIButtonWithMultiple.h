#pragma once
/// UIButtonWithMultiple: a button with alternative faces, one shown at a time.
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIButtonWithMultiple : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnClick;
  std::vector<engine::Ref<engine::Image>> imgContents;
  std::vector<engine::Ref<engine::Text>> txtContents;
  int initIndex = 0;

  /// Switches the visible face to `index` (the current one: nothing). An index outside
  /// the faces throws engine::OutOfRange.
  void SetEnable(int index);

 protected:
  void Awake() override;

 private:
  void ShowFace(int index, bool shown);
};
