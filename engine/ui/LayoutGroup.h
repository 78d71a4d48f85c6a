#pragma once
/// Layout groups place the active children of their element (those without a
/// LayoutElement that ignores layout), from the top-left corner inside the padding:
///  - HorizontalLayoutGroup / VerticalLayoutGroup: in a row / column with spacing. With
///    `childControl` an axis's child sizes are set (from their preferred sizes; force
///    expand fills the space), else children keep their size. Leftover space goes to
///    flexible children, else the whole row is placed by the child alignment.
///  - GridLayoutGroup: cells of one size in rows (or columns), a fixed column or row
///    count or as many as fit, from a start corner, the block placed by the alignment.
/// Laid-out children get their anchors at the parent's top left.
///
/// The layout pass: in LateUpdate, each layout controller (group or content size
/// fitter) with no controller above it lays out its subtree, widths first then
/// heights (a text's height depends on its width), when anything the pass reads changed
/// since its last pass (LayoutVersion.h). The layout loader runs the pass
/// once on every layout it builds; RebuildLayout runs it at once.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/LayoutVersion.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Behaviour {
 public:
  LayoutGroup();

  const Padding& GetPadding() const { return padding_; }
  void SetPadding(const Padding& padding) {
    padding_ = padding;
    MarkLayoutChanged();
  }
  TextAnchor ChildAlignment() const { return alignment_; }
  void SetChildAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    MarkLayoutChanged();
  }

  /// The group's sizes along an axis (0 = width, 1 = height), from its children.
  virtual float MinSize(int axis) const = 0;
  virtual float PreferredSize(int axis) const = 0;
  /// Places and sizes the children along one axis.
  virtual void SetLayout(int axis) = 0;

  RectTransform& GetRectTransform() const;

 protected:
  void LateUpdate() override;
  std::vector<RectTransform*> LayoutChildren() const;
  float PaddingAlong(int axis) const;
  float PaddingStart(int axis) const;
  /// 0..1: where along an axis leftover space puts the content (x: left, y: top).
  float AlignmentFraction(int axis) const;
  /// Places a child: `position` from the parent's left (or top) inner edge, `size` along
  /// the axis.
  static void PlaceChild(RectTransform& child, int axis, float position, float size);

 private:
  LayoutPassState pass_;
  Padding padding_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) {
    spacing_ = spacing;
    MarkLayoutChanged();
  }
  bool ChildControlSize(int axis) const { return control_[axis]; }
  void SetChildControlSize(int axis, bool value) {
    control_[axis] = value;
    MarkLayoutChanged();
  }
  bool ChildForceExpand(int axis) const { return expand_[axis]; }
  void SetChildForceExpand(int axis, bool value) {
    expand_[axis] = value;
    MarkLayoutChanged();
  }
  bool IsVertical() const { return vertical_; }

  float MinSize(int axis) const override;
  float PreferredSize(int axis) const override;
  void SetLayout(int axis) override;

 private:
  struct ChildSizes {
    float min, preferred, flexible;
  };
  ChildSizes SizesOf(const RectTransform& child, int axis) const;
  float Total(int axis, bool preferred) const;

  bool vertical_;
  float spacing_ = 0;
  bool control_[2] = {false, false};
  bool expand_[2] = {false, false};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
 public:
  Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) {
    cellSize_ = size;
    MarkLayoutChanged();
  }
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) {
    spacing_ = spacing;
    MarkLayoutChanged();
  }
  GridCorner StartCorner() const { return startCorner_; }
  void SetStartCorner(GridCorner corner) {
    startCorner_ = corner;
    MarkLayoutChanged();
  }
  /// Horizontal fills a row before the next.
  GridAxis StartAxis() const { return startAxis_; }
  void SetStartAxis(GridAxis axis) {
    startAxis_ = axis;
    MarkLayoutChanged();
  }
  GridConstraint Constraint() const { return constraint_; }
  void SetConstraint(GridConstraint constraint) {
    constraint_ = constraint;
    MarkLayoutChanged();
  }
  /// Columns or rows of a fixed constraint (at least 1).
  int ConstraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count) {
    constraintCount_ = count < 1 ? 1 : count;
    MarkLayoutChanged();
  }

  /// Columns and rows for the current children and width / height.
  int Columns() const;
  int Rows() const;

  float MinSize(int axis) const override;
  float PreferredSize(int axis) const override;
  void SetLayout(int axis) override;

 private:
  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  GridCorner startCorner_ = GridCorner::UpperLeft;
  GridAxis startAxis_ = GridAxis::Horizontal;
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraintCount_ = 2;
};

/// An element's sizes as a layout group reads them: a LayoutElement's overrides, else
/// the layout group or text on it, else its current size (min 0, flexible 0).
float LayoutMinSize(const RectTransform& element, int axis);
float LayoutPreferredSize(const RectTransform& element, int axis);
float LayoutFlexibleSize(const RectTransform& element, int axis);

/// Runs the layout pass over a subtree now (fitters and groups, widths then heights).
void RebuildLayout(RectTransform& root);

}  // namespace engine
