#pragma once
/// A sound emitter on a GameObject: one clip it plays (and restarts) with Play, plus
/// any number of overlapping one-shots. Sounds through the running Audio service
/// (Audio::CurrentOrNull); with none running it plays nothing and says so once.
///
/// Play uses the loop flag as it is then; volume and mute apply at once to what is
/// playing. Disabling or destroying the source stops all its sounds. With play on
/// awake set, the clip starts whenever the source becomes enabled on an active object
/// (so set the clip before activating, or call Play).
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  ~AudioSource() override;

  AudioClip* Clip() const { return clip_.Get(); }
  /// Does not stop what is playing.
  void SetClip(Ref<AudioClip> clip) { clip_ = clip; }
  float Volume() const { return volume_; }
  /// Clamped to [0, 1].
  void SetVolume(float volume);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

  /// Starts the clip from its beginning (stopping its previous play, not one-shots).
  /// Nothing happens without a clip, with an empty clip, or while disabled.
  void Play();
  /// Stops the clip and every one-shot of this source.
  void Stop();
  /// The clip started by Play is still playing (one-shots do not count).
  bool IsPlaying() const;
  /// Seconds into the clip started by Play; 0 when not playing.
  float Time() const;
  /// Plays a clip once over whatever is playing, at Volume() * volumeScale.
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
  /// One-shots of this source still playing.
  int PlayingOneShots() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  Audio::VoiceId voice_ = 0;
  std::vector<Audio::VoiceId> oneShots_;
  std::vector<float> oneShotScales_;
};

}  // namespace engine
