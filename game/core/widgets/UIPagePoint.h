#pragma once
/// UIPagePoint: a row of page dots made from a template dot (also the first dot).
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"

class UIPagePoint : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> imgPoint;

  /// Shows `pointCount` dots in the unselected colour, copying the template as needed;
  /// extra dots are hidden.
  void OnInit(int pointCount);
  /// Colours one dot selected or unselected (engine::OutOfRange outside the row).
  void SetSelectState(int selectIndex, bool isSelect);

  const std::vector<engine::Ref<engine::Image>>& Points() const { return _list; }
  engine::Color selectColor() const { return _selectColor; }
  engine::Color unSelectColor() const { return _unSelectColor; }

 protected:
  void Awake() override;

 private:
  engine::Image* CopyPoint();

  std::vector<engine::Ref<engine::Image>> _list;
  engine::Color _selectColor{1, 0.85882354f, 0.19607843f, 1};
  engine::Color _unSelectColor{0.6627451f, 0.6627451f, 0.6627451f, 1};
};
