#pragma once
/// SpriteAnimation: a flip-book on the sprite renderer of its object, advanced by its
/// owner calling OnUpdate (SpriteUpdateAnimation advances itself every frame). Frames
/// change at `framerate` per second (negative plays backward, 0 holds), on the unscaled
/// clock unless ignoreTimeScale is off; at most one frame per OnUpdate. The component's
/// enabled state is the playing state. Starts playing when the component starts.
#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class SpriteRenderer;
}

class SpriteAnimation : public engine::Behaviour {
 public:
  int frameIndex = 0;
  int framerate = 20;
  bool ignoreTimeScale = true;
  bool loop = true;
  std::vector<engine::Sprite> frames;

  bool isPlaying() const { return Enabled(); }
  int framesPerSecond() const { return framerate; }
  void setFramesPerSecond(int fps) { framerate = fps; }

  void Play();
  void Pause() { SetEnabled(false); }
  void ResetToBeginning();
  /// One step: shows the next frame when it is due.
  void OnUpdate();
  void OnComplete(std::function<void()> action) { _onComplete = std::move(action); }
  /// Frames / framerate, seconds.
  float GetAnimLength() const;

 protected:
  void Start() override { Play(); }

 private:
  void ShowFrame();
  double Now() const;

  engine::Ref<engine::SpriteRenderer> _renderer;
  bool _rendererLooked = false;
  double mUpdate = 0;
  std::function<void()> _onComplete;
};

/// A SpriteAnimation that steps itself every frame.
class SpriteUpdateAnimation : public SpriteAnimation {
 protected:
  void Update() override { OnUpdate(); }
};
