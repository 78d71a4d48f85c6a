#pragma once
/// Draws the simulated ad SDK's playing video over everything: a full-screen dark
/// panel, a title and the seconds left (rounded up). Nothing when no video plays. Meant
/// for the window's overlay pass:
///   world.SetOverlayPass([&](Graphics& g) { DrawAdOverlay(g, platform.Ads().Overlay()); });
#include "engine/android/AdSdkSimulator.h"

namespace engine {
class Graphics;
}

namespace engine::android {

void DrawAdOverlay(Graphics& graphics, const AdOverlayState& state);

}  // namespace engine::android
