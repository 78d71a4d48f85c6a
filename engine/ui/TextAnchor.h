#pragma once
/// Where content sits in a rectangle: texts in their box, children in a layout group.
namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
/// 0 top, 0.5 middle, 1 bottom (measured downwards).
inline float VerticalFraction(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

}  // namespace engine
