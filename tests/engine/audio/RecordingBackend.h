/*
 * Stands in for a sound device by writing each call into a BackendLog that the test owns. The log
 * is separate because the backend itself is handed over to the Audio service, and it stays
 * readable after that service is gone.
 */
#pragma once
// An audio back-end that records what it is asked to do.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine::testfiles {

struct BackendLog {
  struct Sound {
    std::string clip;
    float volume = 0;
    bool loop = false;
    bool stopped = false;   // cut by Stop
    bool released = false;  // ended on the timeline
  };
  std::map<uint64_t, Sound> sounds;  // by handle
  std::vector<bool> pauses;
  bool destroyed = false;
};

class RecordingBackend final : public AudioBackend {
 public:
  explicit RecordingBackend(BackendLog& log) : log_(log) {}
  ~RecordingBackend() override { log_.destroyed = true; }
  std::string_view Name() const override { return "recording"; }
  uint64_t Start(const AudioClip& clip, float volume, bool loop) override {
    // Incremented before use, so handles start at 1 and 0 is never given out.
    log_.sounds[++last_] = {clip.Path(), volume, loop};
    return last_;
  }
  // at() throws for a handle that was never started, so a stray call fails the test.
  void SetVolume(uint64_t handle, float volume) override { log_.sounds.at(handle).volume = volume; }
  void Stop(uint64_t handle) override { log_.sounds.at(handle).stopped = true; }
  void Release(uint64_t handle) override { log_.sounds.at(handle).released = true; }
  void SetPaused(bool paused) override { log_.pauses.push_back(paused); }

 private:
  // Must outlive the backend, whose destructor still writes to it.
  BackendLog& log_;
  uint64_t last_ = 0;
};

}  // namespace engine::testfiles
