/*
 * Steps through the frames by comparing a clock with the due time in mUpdate. ShowFrame draws the
 * current frame and sets the next due time; OnUpdate moves the index once that time has passed and
 * calls ShowFrame again. Without a renderer or frames the component disables itself, which also
 * means it stops playing.
 */
#include "game/core/sprites/SpriteAnimation.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/GameUtils.h"

double SpriteAnimation::Now() const {
  return ignoreTimeScale ? engine::Time::UnscaledNow() : engine::Time::Now();
}

void SpriteAnimation::Play() {
  if (frames.empty()) return;
  const int count = static_cast<int>(frames.size());
  const int step = framerate >= 1 ? 1 : -1;
  // Only a finished run is rewound: with 5 frames, a forward one stopped at 4 restarts at 0 and a
  // backward one stopped at 0 restarts at 4, while a pause at 2 resumes there.
  if (!isPlaying() && !loop) {
    const int next = frameIndex + step;
    if (next < 0 || next >= count) frameIndex = framerate < 0 ? count - 1 : 0;
  }
  SetEnabled(true);
  ShowFrame();
}

void SpriteAnimation::ResetToBeginning() {
  frameIndex = framerate < 0 && !frames.empty() ? static_cast<int>(frames.size()) - 1 : 0;
  ShowFrame();
}

void SpriteAnimation::ShowFrame() {
  if (!_rendererLooked) {
    _rendererLooked = true;
    _renderer = GetComponent<engine::SpriteRenderer>();
  }
  engine::SpriteRenderer* renderer = _renderer.Get();
  if (!renderer) {
    SetEnabled(false);
    return;
  }
  // The due time counts from now, not from the previous due time, so frames missed during a stall
  // are not caught up.
  if (framerate != 0) mUpdate = Now() + 1.0 / std::abs(framerate);
  if (frameIndex >= 0 && frameIndex < static_cast<int>(frames.size())) {
    renderer->SetSprite(frames[frameIndex]);
  }
}

void SpriteAnimation::OnUpdate() {
  if (frames.empty()) {
    SetEnabled(false);
    return;
  }
  if (framerate == 0) return;
  if (Now() <= mUpdate) return;
  const int count = static_cast<int>(frames.size());
  const int next = frameIndex + (framerate >= 1 ? 1 : -1);
  if (loop || (next >= 0 && next < count)) {
    frameIndex = GameUtils::RepeatIndex(next, count);
    ShowFrame();
  } else {
    // Disabling comes before the callback so that the callback may call Play again without being
    // switched off afterwards.
    SetEnabled(false);
    if (_onComplete) _onComplete();
  }
}

float SpriteAnimation::GetAnimLength() const {
  if (framerate == 0) return 0;
  return static_cast<float>(frames.size()) / static_cast<float>(framerate);
}
