/*
 * Sizes and places UI elements in passes started from LateUpdate. The topmost controller, a layout
 * group or size fitter with no other above it, runs RebuildLayout over its subtree: for width and
 * then height, fitters size elements from the leaves up, then groups place children from the root
 * down. Groups and fitters learn sizes through LayoutMinSize, LayoutPreferredSize and
 * LayoutFlexibleSize, which weigh LayoutElement overrides against nested groups and text. A shared
 * version counter and the scene's hierarchy version let a controller skip the pass while neither
 * has moved.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

float AxisOf(Vector2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}

// The first enabled T on the object (without GetComponents' allocation: this runs for
// every element of every layout, every frame).
template <class T>
T* EnabledOf(const GameObject& object) {
  for (std::size_t i = 0, n = object.ComponentCount(); i < n; ++i) {
    // The cast also matches derived types, so asking for LayoutGroup finds horizontal, vertical
    // and grid groups alike.
    if (auto* c = dynamic_cast<T*>(&object.ComponentAt(i)); c && c->Enabled()) return c;
  }
  return nullptr;
}

bool IsController(const GameObject& object) {
  return EnabledOf<LayoutGroup>(object) || EnabledOf<ContentSizeFitter>(object);
}

// A controller above lays this one out with its own subtree.
bool HasControllerAbove(const Transform& transform) {
  // Looks through all ancestors, not just the parent: a plain element between two controllers does
  // not make the lower one a root.
  for (const Transform* t = transform.Parent(); t; t = t->Parent()) {
    if (IsController(t->GetGameObject())) return true;
  }
  return false;
}

// Fitters first, from the leaves up: an element's preferred size depends only on what
// is inside it, and its parent's group must place it at its final size.
void FitAxis(RectTransform& element, int axis) {
  GameObject& object = element.GetGameObject();
  // An inactive element is skipped with everything below it, so its subtree keeps the sizes it
  // had.
  if (!object.ActiveSelf()) return;
  for (int i = 0, n = element.ChildCount(); i < n; ++i) {
    if (auto* child = dynamic_cast<RectTransform*>(&element.GetChild(i))) FitAxis(*child, axis);
  }
  if (auto* fitter = EnabledOf<ContentSizeFitter>(object)) {
    const FitMode mode = fitter->Fit(axis);
    if (mode != FitMode::Unconstrained) {
      const float size = mode == FitMode::PreferredSize ? LayoutPreferredSize(element, axis)
                                                        : LayoutMinSize(element, axis);
      element.SetSizeWithCurrentAnchors(axis, size);
    }
  }
}

// Then groups place their children, from the root down.
void PlaceAxis(RectTransform& element, int axis) {
  GameObject& object = element.GetGameObject();
  if (!object.ActiveSelf()) return;
  // The group sets its children's sizes before the walk goes down, so a nested group divides up a
  // size that is already final.
  if (auto* group = EnabledOf<LayoutGroup>(object)) group->SetLayout(axis);
  for (int i = 0, n = element.ChildCount(); i < n; ++i) {
    if (auto* child = dynamic_cast<RectTransform*>(&element.GetChild(i))) PlaceAxis(*child, axis);
  }
}

}  // namespace

namespace {

// What an element tells layout, found in one pass over its components.
struct Sources {
  // Borrowed pointers to the first enabled component of each kind; null where the object has none.
  const LayoutElement* element = nullptr;
  const LayoutGroup* group = nullptr;
  const Text* text = nullptr;
};

Sources SourcesOf(const GameObject& object) {
  Sources sources;
  for (std::size_t i = 0, n = object.ComponentCount(); i < n; ++i) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&object.ComponentAt(i));
    if (!behaviour || !behaviour->Enabled()) continue;
    // The assignment inside the condition is intended: on a failed cast the field stays null and
    // the component is tried as the next kind.
    if (!sources.element && (sources.element = dynamic_cast<const LayoutElement*>(behaviour))) {
      continue;
    }
    if (!sources.group && (sources.group = dynamic_cast<const LayoutGroup*>(behaviour))) continue;
    if (!sources.text) sources.text = dynamic_cast<const Text*>(behaviour);
  }
  return sources;
}

float MinOf(const Sources& s, int axis) {
  // Zero is a real override; only a negative value falls through to the group. Text adds no
  // minimum of its own.
  if (s.element && s.element->MinSize(axis) >= 0) return s.element->MinSize(axis);
  return s.group ? s.group->MinSize(axis) : 0;
}

}  // namespace

float LayoutMinSize(const RectTransform& element, int axis) {
  return MinOf(SourcesOf(element.GetGameObject()), axis);
}

float LayoutPreferredSize(const RectTransform& element, int axis) {
  const Sources s = SourcesOf(element.GetGameObject());
  float preferred = s.element ? s.element->PreferredSize(axis) : -1;
  // Without an override a group outranks text on the same object, and an element with neither
  // reports its current size, so layout leaves it as large as it is.
  if (preferred < 0) {
    if (s.group) {
      preferred = s.group->PreferredSize(axis);
    } else if (s.text) {
      preferred = axis == 0 ? s.text->PreferredWidth() : s.text->PreferredHeight();
    } else {
      preferred = AxisOf(element.Size(), axis);
    }
  }
  // The minimum wins over a smaller preference: preferred 50 with minimum 80 gives 80.
  return std::max(preferred, MinOf(s, axis));
}

float LayoutFlexibleSize(const RectTransform& element, int axis) {
  const Sources s = SourcesOf(element.GetGameObject());
  return s.element && s.element->FlexibleSize(axis) >= 0 ? s.element->FlexibleSize(axis) : 0;
}

namespace {
// One counter for all layouts: a change to any element makes the recorded pass of every controller
// out of date.
uint64_t layoutVersion = 0;
}  // namespace

uint64_t LayoutVersion() {
  return layoutVersion;
}
void MarkLayoutChanged() {
  ++layoutVersion;
}

bool LayoutPassState::Fresh(const GameObject& object) const {
  return known_ && layout_ == layoutVersion && hierarchy_ == object.GetScene().HierarchyVersion();
}

void LayoutPassState::Done(const GameObject& object) {
  // Read after the pass: what it set itself is no reason to run again.
  known_ = true;
  layout_ = layoutVersion;
  hierarchy_ = object.GetScene().HierarchyVersion();
}

// Width is finished for the whole subtree before height begins, because heights can depend on
// widths: a flexible grid filled by rows gets its row count from the columns that fit its width.
void RebuildLayout(RectTransform& root) {
  for (int axis = 0; axis < 2; ++axis) {
    FitAxis(root, axis);
    PlaceAxis(root, axis);
  }
}

// --- LayoutGroup ---

LayoutGroup::LayoutGroup() {
  RectTransform::Ensure(GetGameObject());
}

RectTransform& LayoutGroup::GetRectTransform() const {
  return static_cast<RectTransform&>(GetTransform());
}

void LayoutGroup::LateUpdate() {
  if (pass_.Fresh(GetGameObject())) return;
  // Below another controller this only records the versions and leaves the work to the topmost
  // one.
  if (!HasControllerAbove(GetTransform())) RebuildLayout(GetRectTransform());
  pass_.Done(GetGameObject());
}

void ContentSizeFitter::LateUpdate() {
  if (pass_.Fresh(GetGameObject())) return;
  // A group on the same object runs the same pass.
  if (!EnabledOf<LayoutGroup>(GetGameObject()) && !HasControllerAbove(GetTransform())) {
    RebuildLayout(static_cast<RectTransform&>(GetTransform()));
  }
  pass_.Done(GetGameObject());
}

ContentSizeFitter::ContentSizeFitter() {
  RectTransform::Ensure(GetGameObject());
}
LayoutElement::LayoutElement() {
  RectTransform::Ensure(GetGameObject());
}

// Direct children in sibling order. Those that are inactive, ignore layout or have no
// RectTransform are left out: they take up no space or spacing, and the group does not move them.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  const Transform& transform = GetTransform();
  for (int i = 0, n = transform.ChildCount(); i < n; ++i) {
    auto* child = dynamic_cast<RectTransform*>(&transform.GetChild(i));
    if (!child || !child->GetGameObject().ActiveSelf()) continue;
    if (auto* e = EnabledOf<LayoutElement>(child->GetGameObject()); e && e->IgnoreLayout())
      continue;
    children.push_back(child);
  }
  return children;
}

float LayoutGroup::PaddingAlong(int axis) const {
  return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
}

float LayoutGroup::PaddingStart(int axis) const {
  return axis == 0 ? padding_.left : padding_.top;
}

float LayoutGroup::AlignmentFraction(int axis) const {
  return axis == 0 ? HorizontalFraction(alignment_) : VerticalFraction(alignment_);
}

// `position` is the distance from the parent's left or top edge to the child's nearest edge.
// Position 10, size 40 and a centred pivot give an anchored x of 30, or an anchored y of -30,
// since y points up while layout runs down.
void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position, float size) {
  Vector2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
  Vector2 anchored = child.AnchoredPosition(), delta = child.SizeDelta();
  const Vector2 pivot = child.Pivot();
  if (axis == 0) {
    // With both anchors on the same edge the span between them is zero, so the size delta is the
    // size itself.
    anchorMin.x = anchorMax.x = 0;
    anchored.x = position + size * pivot.x;
    delta.x = size;
  } else {
    anchorMin.y = anchorMax.y = 1;
    anchored.y = -(position + size * (1 - pivot.y));
    delta.y = size;
  }
  // The other axis is written back as it was read, so a width pass does not disturb the height.
  child.SetAnchors(anchorMin, anchorMax);
  child.SetSizeDelta(delta);
  child.SetAnchoredPosition(anchored);
}

// --- Horizontal / vertical ---

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    const RectTransform& child, int axis) const {
  if (!control_[axis]) {
    const float size = AxisOf(child.Size(), axis);
    // An uncontrolled child can't be squeezed, as its minimum and preferred size are both its
    // current size. Expanding widens its slot, not the child.
    return {size, size, expand_[axis] ? 1.0f : 0.0f};
  }
  float flexible = LayoutFlexibleSize(child, axis);
  // Expanding raises the share to at least 1: a child with 0 gets 1, one with 3 keeps 3.
  if (expand_[axis]) flexible = std::max(flexible, 1.0f);
  return {LayoutMinSize(child, axis), LayoutPreferredSize(child, axis), flexible};
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, bool preferred) const {
  // True for height in a vertical group and width in a horizontal one. Sizes add up along that
  // axis and the largest counts across it: 30, 50 and 20 with spacing 5 give 110 along, 50 across,
  // before padding.
  const bool along = (axis == 1) == vertical_;
  const auto children = LayoutChildren();
  float total = 0;
  for (const RectTransform* child : children) {
    const ChildSizes sizes = SizesOf(*child, axis);
    const float size = preferred ? std::max(sizes.min, sizes.preferred) : sizes.min;
    total = along ? total + size : std::max(total, size);
  }
  // The check also keeps the unsigned `size() - 1` from wrapping round when there are no children.
  if (along && children.size() > 1) total += spacing_ * static_cast<float>(children.size() - 1);
  return total + PaddingAlong(axis);
}

float HorizontalOrVerticalLayoutGroup::MinSize(int axis) const {
  return Total(axis, false);
}
float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
  return Total(axis, true);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  const auto children = LayoutChildren();
  if (children.empty()) return;
  const float inner = AxisOf(GetRectTransform().Size(), axis) - PaddingAlong(axis);
  const float alignment = AlignmentFraction(axis);
  const bool along = (axis == 1) == vertical_;

  if (!along) {
    for (RectTransform* child : children) {
      const ChildSizes sizes = SizesOf(*child, axis);
      float size = AxisOf(child->Size(), axis);
      if (control_[axis]) {
        // A flexible child fills the inner size; any other gets its preferred size within limits.
        // With inner 100 and minimum 20, a preference of 150 becomes 100. Taking the larger of
        // inner and minimum as the upper limit keeps it from falling below the lower one, which
        // std::clamp requires.
        size = sizes.flexible > 0
                   ? std::max(inner, sizes.min)
                   : std::clamp(sizes.preferred, sizes.min, std::max(inner, sizes.min));
      }
      PlaceChild(*child, axis, PaddingStart(axis) + (inner - size) * alignment, size);
    }
    return;
  }

  std::vector<ChildSizes> sizes;
  float totalMin = 0, totalPreferred = 0, totalFlexible = 0;
  for (const RectTransform* child : children) {
    sizes.push_back(SizesOf(*child, axis));
    totalMin += sizes.back().min;
    totalPreferred += std::max(sizes.back().min, sizes.back().preferred);
    totalFlexible += sizes.back().flexible;
  }
  const float gaps = spacing_ * static_cast<float>(children.size() - 1);
  const float room = inner - gaps;
  // Between the minimum and the preferred total, sizes move from min towards preferred;
  // beyond the preferred total, flexible children share what is left.
  float towardsPreferred = 1, extraPerFlexible = 0;
  // Minimums of 20 and 20, preferences of 60 and 100 and room for 100 give a factor of 0.5 and
  // slots of 40 and 60. Below the total minimum the factor stays at 0 and the children overflow.
  // Equal totals skip the division by zero.
  if (room < totalPreferred) {
    towardsPreferred =
        totalPreferred > totalMin ? Clamp01((room - totalMin) / (totalPreferred - totalMin)) : 1;
  } else if (totalFlexible > 0) {
    // With 40 left over and shares of 1 and 3, one share is worth 10, so the children grow by 10
    // and 30.
    extraPerFlexible = (room - totalPreferred) / totalFlexible;
  }
  float used = gaps;
  std::vector<float> slots;
  for (const ChildSizes& s : sizes) {
    const float preferred = std::max(s.min, s.preferred);
    slots.push_back(LerpFloat(s.min, preferred, towardsPreferred) + s.flexible * extraPerFlexible);
    used += slots.back();
  }
  // Unused space is split by the alignment; when the children overflow, the first still starts at
  // the padding.
  float position = PaddingStart(axis) + std::max(0.0f, inner - used) * alignment;
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    // An uncontrolled child keeps its size and is aligned inside its slot: size 30 in a slot of 50
    // at fraction 0.5 moves by 10. The next child starts after the slot, not after the child.
    const float size = control_[axis] ? slots[i] : AxisOf(child.Size(), axis);
    PlaceChild(child, axis, position + (slots[i] - size) * alignment, size);
    position += slots[i] + spacing_;
  }
}

// --- Grid ---

namespace {
// Cells of `cell` with `gap` between them that fit in `room` (at least one; a cell of
// no size counts as one, not as infinitely many).
int FitCount(float room, float cell, float gap) {
  const float step = cell + gap;
  if (step <= 1e-3f) return 1;
  // n cells have only n - 1 gaps, so one gap is added to the room: room 320 with cell 100 and gap
  // 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a cell that fits exactly.
  const float count = std::floor((room + gap + 1e-3f) / step);
  // The cap is applied before the cast, since converting a float too large for int is undefined.
  return count < 1 ? 1 : (count > 1e6f ? 1000000 : static_cast<int>(count));
}
}  // namespace

int GridLayoutGroup::Columns() const {
  const int n = static_cast<int>(LayoutChildren().size());
  switch (constraint_) {
    case GridConstraint::FixedColumnCount:
      return constraintCount_;
    case GridConstraint::FixedRowCount:
      // Rounds up so that the last children get a column too: 7 children in 3 rows need 3 columns.
      // constraintCount_ is a divisor here and must not be zero.
      return std::max(1, (n + constraintCount_ - 1) / constraintCount_);
    case GridConstraint::Flexible:
      break;
  }
  // Columns and Rows call each other, but for opposite start axes, so the calls end: the count
  // along the start axis is measured from the grid's size, the other follows from the number of
  // children.
  if (startAxis_ == GridAxis::Vertical) {
    const int rows = Rows();
    return std::max(1, (n + rows - 1) / rows);
  }
  const float width = GetRectTransform().Size().x - PaddingAlong(0);
  return FitCount(width, cellSize_.x, spacing_.x);
}

int GridLayoutGroup::Rows() const {
  const int n = static_cast<int>(LayoutChildren().size());
  switch (constraint_) {
    case GridConstraint::FixedRowCount:
      return constraintCount_;
    case GridConstraint::FixedColumnCount:
      return std::max(1, (n + constraintCount_ - 1) / constraintCount_);
    case GridConstraint::Flexible:
      break;
  }
  if (startAxis_ == GridAxis::Horizontal) {
    const int columns = Columns();
    return std::max(1, (n + columns - 1) / columns);
  }
  const float height = GetRectTransform().Size().y - PaddingAlong(1);
  return FitCount(height, cellSize_.y, spacing_.y);
}

float GridLayoutGroup::MinSize(int axis) const {
  // A grid doesn't shrink its cells, so its minimum is its preferred size.
  return PreferredSize(axis);
}

float GridLayoutGroup::PreferredSize(int axis) const {
  // For a flexible grid this count can come from the grid's current size, so its preferred size
  // may depend on the size it has now.
  const int count = axis == 0 ? Columns() : Rows();
  const float cell = axis == 0 ? cellSize_.x : cellSize_.y;
  const float gap = axis == 0 ? spacing_.x : spacing_.y;
  return PaddingAlong(axis) + static_cast<float>(count) * cell +
         static_cast<float>(std::max(0, count - 1)) * gap;
}

void GridLayoutGroup::SetLayout(int axis) {
  const auto children = LayoutChildren();
  if (children.empty()) return;
  // Both counts are needed whichever axis is being placed, because a child's cell follows from its
  // index and the length of a row or column.
  const int columns = Columns(), rows = Rows();
  const float cell = axis == 0 ? cellSize_.x : cellSize_.y;
  const float gap = axis == 0 ? spacing_.x : spacing_.y;
  const int count = axis == 0 ? columns : rows;
  const float block = static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap;
  const float inner = AxisOf(GetRectTransform().Size(), axis) - PaddingAlong(axis);
  const float start = PaddingStart(axis) + (inner - block) * AlignmentFraction(axis);
  const bool fromRight =
      startCorner_ == GridCorner::UpperRight || startCorner_ == GridCorner::LowerRight;
  const bool fromBottom =
      startCorner_ == GridCorner::LowerLeft || startCorner_ == GridCorner::LowerRight;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const int index = static_cast<int>(i);
    // With 3 columns filled by rows, index 4 lands in column 1, row 1; with 2 rows filled by
    // columns, it lands in column 2, row 0.
    int column = startAxis_ == GridAxis::Horizontal ? index % columns : index / rows;
    int row = startAxis_ == GridAxis::Horizontal ? index / columns : index % rows;
    // Mirrors the cell for a right-hand start corner: of 3 columns, column 0 becomes 2. The row
    // below is mirrored in the same way.
    if (fromRight) column = columns - 1 - column;
    if (fromBottom) row = rows - 1 - row;
    const int at = axis == 0 ? column : row;
    // The child takes the cell's size whatever its own LayoutElement asks for.
    PlaceChild(*children[i], axis, start + static_cast<float>(at) * (cell + gap), cell);
  }
}

}  // namespace engine
