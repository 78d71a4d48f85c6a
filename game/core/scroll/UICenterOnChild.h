#pragma once
/// UICenterOnChild: a paged carousel on a scroll view. The pages are the active children
/// of UIGrid between two empty spacers (page p is centred on items[p + 1]); the view
/// eases towards the target page every frame (scaled time) unless dragged, and a
/// released drag snaps to the nearest page (the lower index wins ties).
///
/// One page gives a page list {0}; fewer than one leaves it empty and paging does
/// nothing (the layout needs at least three children).
#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRect.h"

/// Normalized page positions spread evenly over 0..1 (a single page sits at 0).
std::vector<float> PagePositions(int pageCount);
/// The index of the page nearest to `position` (lowest wins ties); -1 for no pages.
int NearestPage(const std::vector<float>& pageArray, float position);

class UICenterOnChild : public engine::Behaviour,
                        public engine::BeginDragReceiver,
                        public engine::EndDragReceiver {
 public:
  float scrollSpeed = 8;
  engine::Ref<engine::Transform> UIGrid;
  engine::Ref<engine::ScrollRect> scrollRect;
  std::vector<float> pageArray;
  float targetPagePosition = 0;
  bool isDrag = false;
  int pageCount = 0;
  int currentPage = 0;
  std::vector<engine::Ref<engine::Transform>> items;
  std::function<void()> startCallback;
  std::function<void()> dragEndCallback;

  void InitPageArray();
  void ToLeft();
  void ToRight();
  void SetCurrentPageIndex(int index);
  int GetCurrentPageIndex() const { return currentPage; }
  int GetTotalPages() const { return pageCount; }
  /// The child centred on the current page; nullptr without items.
  engine::Transform* GetCenterChild() const;

  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
  /// The easing step of one frame of `dt` seconds (Update passes the frame time).
  void StepTowardsTarget(float dt);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Target(int page);
};

/// The same carousel without spacers: every active child is a page; the page list is
/// built when the component starts and again on Refresh.
class UICenterOnChildWithPage : public engine::Behaviour,
                                public engine::BeginDragReceiver,
                                public engine::EndDragReceiver {
 public:
  float scrollSpeed = 8;
  engine::Ref<engine::Transform> UIGrid;
  std::function<void()> onBeginDrag;
  std::function<void()> onEndDrag;
  engine::Ref<engine::ScrollRect> scrollRect;
  std::vector<float> pageArray;
  float targetPagePosition = 0;
  bool isDrag = false;
  int pageCount = 0;
  int currentPage = 0;
  std::vector<engine::Ref<engine::Transform>> items;

  void InitPageArray();
  void Refresh();
  void ToLeft();
  void ToRight();
  void SetCurrentPageIndex(int index);
  int GetCurrentPageIndex() const { return currentPage; }
  int GetTotalPages() const { return pageCount; }

  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
  void StepTowardsTarget(float dt);

 protected:
  void Awake() override;
  void Start() override { InitPageArray(); }
  void Update() override;

 private:
  void Target(int page);
};
