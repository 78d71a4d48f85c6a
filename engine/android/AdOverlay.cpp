/*
 * Dims the whole design area and writes three centred-band lines of text over it while the given
 * state says an ad is showing. It works from the passed snapshot and keeps nothing between frames,
 * so it has to be called again for each frame.
 */
#include "engine/android/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/render/Graphics.h"

namespace engine::android {
namespace {
// The design area the overlay covers.
constexpr float kWidth = 1080;
constexpr float kHeight = 1920;

TextDraw Line(std::string text, float y, float height, float pixelSize, Color color) {
  TextDraw draw;
  draw.runs.push_back({std::move(text), color, 0, true});
  draw.pixelSize = pixelSize;
  draw.box = {0, y, kWidth, height};
  return draw;
}
}  // namespace

void DrawAdOverlay(Graphics& graphics, const AdOverlayState& state) {
  if (!state.showing) return;
  ImageDraw panel;
  panel.center = {kWidth / 2, kHeight / 2};
  panel.size = {kWidth, kHeight};
  panel.color = {0.05f, 0.05f, 0.08f, 0.92f};
  // Drawn before the text so that the lines land on top of it.
  graphics.DrawImage(panel);
  const char* title = state.adType == "rewardVideo" ? "Rewarded video" : "Video ad";
  graphics.DrawText(Line(title, 640, 120, 72, Color::White()));
  // Rounding up keeps 1 on screen until time runs out: 4.2 shows 5, 0.3 shows 1.
  int seconds = static_cast<int>(std::ceil(std::max(0.0f, state.secondsLeft)));
  graphics.DrawText(Line(std::to_string(seconds), 800, 260, 200, Color::FromHex(0xffd54f)));
  graphics.DrawText(Line("simulated ad", 1120, 80, 40, {0.7f, 0.7f, 0.7f, 1}));
}

}  // namespace engine::android
