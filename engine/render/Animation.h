#pragma once
/// Animation: a stand-in for a legacy clip player. Clips have a name, a length and a
/// loop flag; Play starts one and RenderWorld::Step advances it until it ends.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Ticking.h"
#include "engine/scene/Behaviour.h"

namespace engine {

struct AnimationClip {
  std::string name;
  float lengthSeconds = 1;
  bool loop = false;
};

class Animation : public Behaviour, public detail::Ticking {
 public:
  Animation() = default;

  /// Adds a clip, or replaces the one of that name; the first added is the default.
  void AddClip(AnimationClip clip);
  /// Plays the default clip; false when there is none.
  bool Play();
  /// Plays a clip from its start; false (logged) when unknown.
  bool Play(std::string_view name);
  void Stop();
  bool IsPlaying() const { return playing_ >= 0; }
  bool IsPlaying(std::string_view name) const;
  /// Seconds into the playing clip.
  float Time() const { return time_; }

  void Tick(float dt, float unscaledDt) override;

 private:
  std::vector<AnimationClip> clips_;
  int playing_ = -1;
  float time_ = 0;
};

}  // namespace engine
