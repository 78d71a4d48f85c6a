#pragma once
/// The fall of a gift box onto its place, shared by the game's two box behaviours: from
/// above the top of the screen to the place in 1 s (quintic in), a squash of the y scale
/// to 0.8 and back in 0.3 s each, the whole timeline eased back-out, and
/// "Sound/fallbox". `onLanded` runs at the end of the timeline (1.6 s); the tweens are
/// bound to the box and end with it.
#include <functional>

class MergeGift;

namespace PlaneGiftFall {
constexpr float kFallSeconds = 1.0f;
constexpr float kSquashSeconds = 0.3f;
constexpr float kTotalSeconds = kFallSeconds + 2 * kSquashSeconds;
/// World y the fall starts from: screen pixels / 100 x 0.5 + 1.6.
float StartHeight();
void Play(MergeGift& box, std::function<void()> onLanded);
}  // namespace PlaneGiftFall
