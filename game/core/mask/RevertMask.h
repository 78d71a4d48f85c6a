#pragma once
/// RevertMask: an image drawn everywhere except where the enclosing Mask's graphic drew
/// (an inverted mask); the dark tutorial overlay with holes.
#include "engine/ui/Image.h"

class RevertMask : public engine::Image {
 public:
  RevertMask() { SetMaskInverted(true); }
};

/// EmptyImage: an invisible touch area (draws nothing, still takes touches).
class EmptyImage : public engine::Graphic {
 public:
  void PopulateMesh(engine::UIMesh& mesh) const override { mesh.Clear(); }
};
