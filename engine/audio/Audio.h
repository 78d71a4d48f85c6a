#pragma once
/// The audio service: the voices that are playing and the back-end that sounds them.
/// Owned by Application and stepped once per frame with unscaled time (sound does not
/// slow down with the time scale), after LateUpdate. Game code plays sounds through
/// AudioSource; the service is reached with Audio::Current().
///
/// Audio keeps the timeline itself: a voice plays for its clip's length of stepped
/// time, whatever the back-end does, so a headless run or a test sees IsPlaying turn
/// false exactly when the stepped time passes the clip's length. Voice ids are unique
/// in the process, so an id from another (or a destroyed) Audio reads as not playing.
/// Every call on one voice takes constant time. Main thread only.
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioClip;

struct VoiceOptions {
  float volume = 1;  // [0, 1]
  bool loop = false;
  bool mute = false;
};

class Audio {
 public:
  using VoiceId = uint64_t;  // 0: no voice

  /// Opens the device back-end (or silence, see OpenAudioBackend).
  Audio();
  explicit Audio(std::unique_ptr<AudioBackend> backend);
  /// Stops every voice.
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// The running Application's service; throws NullReference when none is set.
  static Audio& Current();
  /// The running Application's service, or nullptr (AudioSource plays nothing then).
  static Audio* CurrentOrNull();
  /// Called by the Application (nullptr before it destroys its Audio).
  static void SetCurrent(Audio* audio);

  /// Starts a voice of the clip from its beginning; 0 for an empty clip.
  VoiceId Play(const AudioClip& clip, VoiceOptions options = {});
  void Stop(VoiceId voice);
  void StopAll();
  bool IsPlaying(VoiceId voice) const;
  /// Seconds into the clip (wraps for a looping voice); 0 when not playing.
  float PlayedSeconds(VoiceId voice) const;
  void SetVolume(VoiceId voice, float volume);
  void SetMute(VoiceId voice, bool mute);
  std::size_t PlayingCount() const { return voices_.size(); }

  /// Multiplies every voice's volume, [0, 1].
  void SetMasterVolume(float volume);
  float MasterVolume() const { return masterVolume_; }
  /// While paused, Step does not advance voices and the back-end is paused.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }

  /// Advances every voice by unscaledDt seconds (negative, NaN or infinite counts as 0);
  /// voices that reach the end of a non-looping clip stop.
  void Step(float unscaledDt);

  std::string_view BackendName() const { return backend_->Name(); }

 private:
  struct Voice {
    VoiceId id = 0;
    uint64_t handle = 0;  // back-end's
    float lengthSeconds = 0;
    double playedSeconds = 0;
    float volume = 1;
    bool loop = false;
    bool mute = false;
  };
  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;
  float Effective(const Voice& voice) const;
  /// Drops voices_[index] by moving the last voice into its place.
  void Erase(std::size_t index);

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
  std::unordered_map<VoiceId, std::size_t> indexOf_;  // into voices_
  float masterVolume_ = 1;
  bool paused_ = false;
};

}  // namespace engine
