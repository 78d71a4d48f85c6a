#pragma once
/// The seam under Audio: what actually makes sound. Audio keeps the timeline (what is
/// playing, for how long) itself, so a back-end only starts, changes and stops sounds
/// and never decides whether a voice is playing.
///
/// OpenAudioBackend gives SDL2_mixer when an audio device opens, and silence otherwise
/// (SDL_AUDIODRIVER=dummy, no device, no sound server), saying which in one log line.
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class AudioClip;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual std::string_view Name() const = 0;
  /// Starts a clip at a volume in [0, 1], looping forever or once. Returns a handle,
  /// or 0 when it cannot sound (the voice then runs silently on the timeline).
  virtual uint64_t Start(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void SetVolume(uint64_t handle, float volume) = 0;
  /// Cuts the sound now.
  virtual void Stop(uint64_t handle) = 0;
  /// The voice reached its end on the timeline: forget the handle, let the sound finish.
  virtual void Release(uint64_t handle) = 0;
  /// Pauses or resumes every sound (the application going to the background).
  virtual void SetPaused(bool paused) = 0;
};

/// Makes no sound; for tests and headless runs.
std::unique_ptr<AudioBackend> MakeSilentBackend();
/// SDL2_mixer on the default device, or silence when none opens (nor the library
/// loads). The library is loaded then, unless PreloadAudioLibrary started it earlier.
std::unique_ptr<AudioBackend> OpenAudioBackend();
/// Starts loading SDL2_mixer on a thread of its own, for a device opened later (the
/// window's start-up does it while the display is connected). Main thread only.
void PreloadAudioLibrary();

}  // namespace engine
