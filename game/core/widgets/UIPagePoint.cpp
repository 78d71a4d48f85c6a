/*
 * Builds and recolours a row of page dots. Awake puts the template in the list as dot 0, so it has
 * to run before OnInit. OnInit then grows the list with copies or hides the surplus, which stays
 * in the list for a longer row later, and SetSelectState colours single dots.
 */
#include "game/core/widgets/UIPagePoint.h"

#include <string>

#include "engine/base/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

void UIPagePoint::Awake() {
  _list.clear();
  if (imgPoint) _list.emplace_back(imgPoint);
}

engine::Image* UIPagePoint::CopyPoint() {
  engine::Image& source = *imgPoint;
  engine::GameObject& copy = engine::CreateObject(source.GetGameObject().Name(), &GetTransform());
  engine::RectTransform& rect = engine::RectTransform::Ensure(copy);
  const engine::RectTransform& from = source.GetRectTransform();
  rect.SetAnchors(from.AnchorMin(), from.AnchorMax());
  rect.SetPivot(from.Pivot());
  rect.SetSizeDelta(from.SizeDelta());
  rect.SetLocalScale(from.LocalScale());
  auto& image = copy.AddComponent<engine::Image>(source.Sprite());
  image.SetType(source.Type());
  image.SetRaycastTarget(source.RaycastTarget());
  return &image;
}

void UIPagePoint::OnInit(int pointCount) {
  if (!imgPoint) return;
  // Going from 1 dot to 3, the template is shown and reset to the unselected colour, then two
  // copies are added.
  if (static_cast<int>(_list.size()) < pointCount) {
    for (const auto& dot : _list) {
      if (!dot) continue;
      dot->GetGameObject().SetActive(true);
      dot->SetColor(_unSelectColor);
    }
    while (static_cast<int>(_list.size()) < pointCount) {
      engine::Image* dot = CopyPoint();
      dot->SetColor(_unSelectColor);
      _list.emplace_back(dot);
    }
    return;
  }
  for (int i = 0; i < static_cast<int>(_list.size()); ++i) {
    engine::Image* dot = _list[i].Get();
    if (!dot) continue;
    // With 5 dots and pointCount 2, dots 0 and 1 show and 2 to 4 hide; 0 hides the whole row.
    const bool shown = i < pointCount;
    dot->GetGameObject().SetActive(shown);
    if (shown) dot->SetColor(_unSelectColor);
  }
}

void UIPagePoint::SetSelectState(int selectIndex, bool isSelect) {
  if (selectIndex < 0 || selectIndex >= static_cast<int>(_list.size()) || !_list[selectIndex]) {
    throw engine::OutOfRange("UIPagePoint::SetSelectState: no dot " + std::to_string(selectIndex));
  }
  // Changes this dot only, so moving the selection takes two calls: the old index with false, the
  // new one with true.
  _list[selectIndex]->SetColor(isSelect ? _selectColor : _unSelectColor);
}
