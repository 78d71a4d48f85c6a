#pragma once
/// The tutorial's spotlight. GuideConfig marks one step's hole with its own rectangle (a
/// direct child of the GuideMask's rectangle, which covers the screen); GuideMask, while
/// guiding, cuts that hole into its MutiRect graphic every frame, so that touches pass
/// through the hole only, and lays the dark bands around it (below, above, left,
/// right): one rectangle needs no inverted mask (RevertMask), whose extra drawing pass
/// only a hole of another shape would need.
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "game/core/mask/MutiRect.h"

class GuideConfig : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> MaskRect;

 protected:
  void Awake() override { MaskRect = engine::RectTransform::Of(GetGameObject()); }
};

class GuideMask : public engine::Behaviour {
 public:
  /// The markers by step.
  std::vector<engine::Ref<GuideConfig>> Guides;
  engine::Ref<MutiRect> MMutiRect;
  /// The dark overlay around the hole: below, above, left, right (optional).
  std::vector<engine::Ref<engine::RectTransform>> Bands;

  /// Starts cutting the hole of step `index` (an index without a marker cuts none).
  void StartGuide(int index);
  /// Stops following the marker; the last hole stays until the view hides.
  void StopGuide() { _isGuiding = false; }
  bool IsGuiding() const { return _isGuiding; }
  int GuideIndex() const { return _mGuideIndex; }
  /// The hole as fractions of the mask's rectangle: x, y of its lower-left corner.
  engine::Rect HoleRect() const { return _rc; }
  /// One frame's rebuild of the hole (Update calls it while guiding).
  void UpdateHole();
  /// The bands around the current hole.
  void LayBands();

 protected:
  void Start() override;
  void Update() override;

 private:
  bool _isGuiding = false;
  int _mGuideIndex = 0;
  float _totalwidth = 0;
  float _totalheight = 0;
  engine::Rect _rc;
};
