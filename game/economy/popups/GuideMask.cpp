/*
 * Cuts a tutorial step's hole into the mask graphic and frames it with dark bands. StartGuide only
 * records the step; the following Update calls rebuild the hole from the marker's current
 * rectangle, so it follows a marker that moves. The hole is kept in _rc as fractions of the mask's
 * size, which LayBands uses directly as anchors.
 */
#include "game/economy/popups/GuideMask.h"

#include "engine/scene/GameObject.h"

void GuideMask::Start() {
  if (MMutiRect) MMutiRect->GetGameObject().SetActive(false);
  if (auto* rect = engine::RectTransform::Of(GetGameObject())) {
    const engine::Vector2 size = rect->Size();
    _totalwidth = size.x;
    _totalheight = size.y;
  }
}

void GuideMask::StartGuide(int index) {
  _isGuiding = true;
  _mGuideIndex = index;
}

void GuideMask::Update() {
  if (_isGuiding) UpdateHole();
}

void GuideMask::UpdateHole() {
  if (!MMutiRect) return;
  if (_totalwidth <= 0 || _totalheight <= 0) {
    // Start has not run yet (shown and guided in the same frame): measure now.
    if (auto* rect = engine::RectTransform::Of(GetGameObject())) {
      _totalwidth = rect->Size().x;
      _totalheight = rect->Size().y;
    }
    // Still no size: wait for a later frame, since the fractions below divide by it.
    if (_totalwidth <= 0 || _totalheight <= 0) return;
  }
  MutiRect& graphic = *MMutiRect;
  graphic.GetGameObject().SetActive(true);
  graphic.SetEnabled(false);
  graphic.Clear();
  if (_mGuideIndex >= 0 && _mGuideIndex < static_cast<int>(Guides.size()) && Guides[_mGuideIndex] &&
      Guides[_mGuideIndex]->MaskRect) {
    const engine::RectTransform& r = *Guides[_mGuideIndex]->MaskRect;
    const engine::Vector2 size = r.Size();
    // Anchor plus offset over the mask's size gives the lower-left corner: anchor 0, offset 200
    // and width 300 in a mask 1000 wide give x 0.2 and width 0.3. This holds only for a direct
    // child of the mask.
    _rc.x = r.AnchorMin().x + r.OffsetMin().x / _totalwidth;
    _rc.y = r.AnchorMin().y + r.OffsetMin().y / _totalheight;
    _rc.width = size.x / _totalwidth;
    _rc.height = size.y / _totalheight;
    graphic.AddRect(_rc);
  }
  graphic.SetEnabled(true);
  LayBands();
}

void GuideMask::LayBands() {
  const float x0 = _rc.x, x1 = _rc.x + _rc.width, y0 = _rc.y, y1 = _rc.y + _rc.height;
  // The lower and upper bands take the full width, the side bands only the hole's height, so none
  // overlap. A hole touching the left edge leaves a left band of width 0, which is switched off
  // below.
  const engine::Rect areas[4] = {
      {0, 0, 1, y0}, {0, y1, 1, 1 - y1}, {0, y0, x0, y1 - y0}, {x1, y0, 1 - x1, y1 - y0}};
  for (std::size_t i = 0; i < Bands.size() && i < 4; ++i) {
    engine::RectTransform* band = Bands[i].Get();
    if (!band) continue;
    const engine::Rect& a = areas[i];
    band->SetAnchors({a.x, a.y}, {a.x + a.width, a.y + a.height});
    band->SetOffsetMin({0, 0});
    band->SetOffsetMax({0, 0});
    band->GetGameObject().SetActive(a.width > 0 && a.height > 0);
  }
}
