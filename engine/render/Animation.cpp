/*
 * Runs a timer through one clip, chosen by its index in clips_, and touches no pose or picture.
 * Play sets the index and zeroes the time, Tick adds dt and wraps or stops at the end, and an
 * index of -1 means nothing plays.
 */
#include "engine/render/Animation.h"

#include "engine/base/Log.h"

namespace engine {

void Animation::AddClip(AnimationClip clip) {
  for (AnimationClip& existing : clips_) {
    if (existing.name == clip.name) {
      // Replaced in place, so playing_ keeps pointing at the same slot.
      existing = std::move(clip);
      return;
    }
  }
  clips_.push_back(std::move(clip));
}

bool Animation::Play() {
  if (clips_.empty()) return false;
  playing_ = 0;
  time_ = 0;
  return true;
}

bool Animation::Play(std::string_view name) {
  for (std::size_t i = 0; i < clips_.size(); ++i) {
    if (clips_[i].name == name) {
      playing_ = int(i);
      time_ = 0;
      return true;
    }
  }
  Log::Warning("Animation::Play: no clip \"" + std::string(name) + "\" on " +
               GetGameObject().Name());
  return false;
}

void Animation::Stop() {
  playing_ = -1;
  time_ = 0;
}

bool Animation::IsPlaying(std::string_view name) const {
  return playing_ >= 0 && clips_[std::size_t(playing_)].name == name;
}

void Animation::Tick(float dt, float /*unscaledDt*/) {
  if (playing_ < 0 || dt <= 0) return;
  const AnimationClip& clip = clips_[std::size_t(playing_)];
  time_ += dt;
  if (time_ >= clip.lengthSeconds) {
    // Time past the end carries over: 4.5 s in a 2 s loop becomes 0.5. A loop of zero length
    // stops, as the subtraction would never end.
    if (clip.loop && clip.lengthSeconds > 0) {
      while (time_ >= clip.lengthSeconds) time_ -= clip.lengthSeconds;
    } else {
      Stop();
    }
  }
}

}  // namespace engine
