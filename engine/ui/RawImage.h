#pragma once
/// RawImage: a whole texture (or a window of it) over the element's rectangle. The
/// texture is named like a sprite ("<set path>/<name>"), or by a file path the renderer
/// loads. The uv rectangle is normalized (origin bottom left) and may leave [0, 1]: the
/// texture repeats, which is how scrolling strips move.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  RawImage() = default;
  explicit RawImage(std::string texture) : texture_(std::move(texture)) {}

  const std::string& Texture() const { return texture_; }
  void SetTexture(std::string texture) { texture_ = std::move(texture); }
  Rect UvRect() const { return uvRect_; }
  void SetUvRect(Rect uv) { uvRect_ = uv; }

  bool HasBuiltInLook() const override { return true; }
  void PopulateMesh(UIMesh& mesh) const override;

 private:
  std::string texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
