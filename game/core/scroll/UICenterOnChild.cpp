/*
 * Snaps a scroll view to pages. InitPageArray gathers the grid's active children and spreads the
 * pages evenly over the normalized range 0 to 1, so it must run before a page can be chosen.
 * Target then records a page and its position, and Update eases the view there unless a drag is
 * under way. When a drag ends, the nearest page becomes the target. The two carousels differ in
 * which children count as pages and in when their callbacks run.
 */
#include "game/core/scroll/UICenterOnChild.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace {

void CollectActiveChildren(engine::Transform* grid,
                           std::vector<engine::Ref<engine::Transform>>& items) {
  if (!grid) return;
  for (int i = 0; i < grid->ChildCount(); ++i) {
    engine::Transform& child = grid->GetChild(i);
    if (!child.GetGameObject().ActiveSelf()) continue;
    // The list may already hold children from an earlier call, so a child is added only once.
    // Nothing is removed here: a child deactivated since then stays in the list.
    const bool held = std::any_of(items.begin(), items.end(),
                                  [&](const auto& ref) { return ref.Get() == &child; });
    if (!held) items.emplace_back(&child);
  }
}

// A view that scrolls both ways is read, and eased, along the horizontal axis only.
float ReadPosition(const engine::ScrollRect& scroll) {
  return scroll.Horizontal() ? scroll.HorizontalNormalizedPosition()
                             : scroll.VerticalNormalizedPosition();
}

// Covers a share of the remaining distance: with t = 0.1 the view goes from 0 to 0.1 of the way,
// then to 0.19. The clamp stops a long frame from overshooting the target.
void EaseTowards(engine::ScrollRect& scroll, float target, float t) {
  if (scroll.Horizontal()) {
    scroll.SetHorizontalNormalizedPosition(
        engine::LerpFloat(scroll.HorizontalNormalizedPosition(), target, engine::Clamp01(t)));
  } else if (scroll.Vertical()) {
    scroll.SetVerticalNormalizedPosition(
        engine::LerpFloat(scroll.VerticalNormalizedPosition(), target, engine::Clamp01(t)));
  }
}

}  // namespace

std::vector<float> PagePositions(int pageCount) {
  std::vector<float> pages;
  if (pageCount < 1) return pages;
  // One page would divide by zero below: it simply sits at the start.
  if (pageCount == 1) return {0.0f};
  // The first page sits at 0 and the last at 1, so five pages are 0.25 apart.
  const float step = 1.0f / static_cast<float>(pageCount - 1);
  for (int i = 0; i < pageCount; ++i) pages.push_back(static_cast<float>(i) * step);
  return pages;
}

int NearestPage(const std::vector<float>& pageArray, float position) {
  int best = -1;
  float bestDistance = 0;
  for (int i = 0; i < static_cast<int>(pageArray.size()); ++i) {
    const float distance = std::fabs(pageArray[i] - position);
    // On a tie the lower index wins: with pages at 0, 0.5 and 1, position 0.25 gives page 0. An
    // empty list gives -1.
    if (best < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

// --- UICenterOnChild ---------------------------------------------------------------------

void UICenterOnChild::Awake() {
  // A reference that is already set is kept; otherwise the scroll view on the same object is used.
  if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
}

void UICenterOnChild::InitPageArray() {
  CollectActiveChildren(UIGrid.Get(), items);
  // Two of the children are not pages: five children give three pages, at 0, 0.5 and 1. With two
  // or fewer there are no pages.
  pageCount = std::max(0, static_cast<int>(items.size()) - 2);
  pageArray = PagePositions(pageCount);
  // Keeps the index valid when the page count has shrunk, and at 0 when there are no pages. The
  // target position is left as it was.
  currentPage = std::clamp(currentPage, 0, std::max(0, pageCount - 1));
}

void UICenterOnChild::Update() {
  StepTowardsTarget(engine::Time::DeltaTime());
}

void UICenterOnChild::StepTowardsTarget(float dt) {
  // While the user drags, easing would pull the view away from the finger.
  if (isDrag || !scrollRect) return;
  EaseTowards(*scrollRect, targetPagePosition, scrollSpeed * dt);
}

void UICenterOnChild::Target(int page) {
  // An index out of range is ignored, as is every index while there are no pages.
  if (page < 0 || page >= static_cast<int>(pageArray.size())) return;
  currentPage = page;
  targetPagePosition = pageArray[page];
}

void UICenterOnChild::OnBeginDrag(engine::PointerEventData& /*event*/) {
  isDrag = true;
}

void UICenterOnChild::OnEndDrag(engine::PointerEventData& /*event*/) {
  isDrag = false;
  if (!scrollRect) return;
  const int page = NearestPage(pageArray, ReadPosition(*scrollRect));
  // With no pages the callback below is not called either.
  if (page < 0) return;
  Target(page);
  // Runs after Target, so the callback already sees the new currentPage, though the view has yet
  // to ease there.
  if (dragEndCallback) dragEndCallback();
}

void UICenterOnChild::ToLeft() {
  if (currentPage > 0) Target(currentPage - 1);
}

void UICenterOnChild::ToRight() {
  if (currentPage < pageCount - 1) Target(currentPage + 1);
}

void UICenterOnChild::SetCurrentPageIndex(int index) {
  Target(index);
}

engine::Transform* UICenterOnChild::GetCenterChild() const {
  // The first child is not a page, so page 0 is item 1.
  const int index = currentPage + 1;
  if (items.empty() || index >= static_cast<int>(items.size())) return nullptr;
  return items[index].Get();
}

// --- UICenterOnChildWithPage -------------------------------------------------------------

void UICenterOnChildWithPage::Awake() {
  if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
}

void UICenterOnChildWithPage::InitPageArray() {
  CollectActiveChildren(UIGrid.Get(), items);
  // Here each collected child is a page, with no extra ones at the ends.
  pageCount = static_cast<int>(items.size());
  pageArray = PagePositions(pageCount);
  currentPage = std::clamp(currentPage, 0, std::max(0, pageCount - 1));
}

void UICenterOnChildWithPage::Refresh() {
  // Clearing first drops children that have gone or been deactivated, and restores the grid's
  // order, since InitPageArray alone only appends.
  items.clear();
  InitPageArray();
}

void UICenterOnChildWithPage::Update() {
  StepTowardsTarget(engine::Time::DeltaTime());
}

void UICenterOnChildWithPage::StepTowardsTarget(float dt) {
  if (isDrag || !scrollRect) return;
  EaseTowards(*scrollRect, targetPagePosition, scrollSpeed * dt);
}

void UICenterOnChildWithPage::Target(int page) {
  if (page < 0 || page >= static_cast<int>(pageArray.size())) return;
  currentPage = page;
  targetPagePosition = pageArray[page];
}

void UICenterOnChildWithPage::OnBeginDrag(engine::PointerEventData& /*event*/) {
  // Set before the callback, so that code called from it already finds the drag under way.
  isDrag = true;
  if (onBeginDrag) onBeginDrag();
}

void UICenterOnChildWithPage::OnEndDrag(engine::PointerEventData& /*event*/) {
  isDrag = false;
  // With no pages NearestPage gives -1, which Target ignores.
  if (scrollRect) Target(NearestPage(pageArray, ReadPosition(*scrollRect)));
  // Called even when no page was chosen, unlike dragEndCallback in the other carousel.
  if (onEndDrag) onEndDrag();
}

void UICenterOnChildWithPage::ToLeft() {
  if (currentPage > 0) Target(currentPage - 1);
}

void UICenterOnChildWithPage::ToRight() {
  // At the last page nothing happens; there is no wrap to the first.
  if (currentPage < pageCount - 1) Target(currentPage + 1);
}

void UICenterOnChildWithPage::SetCurrentPageIndex(int index) {
  Target(index);
}
