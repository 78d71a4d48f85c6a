#include "engine/audio/AudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

class SilentBackend final : public AudioBackend {
 public:
  std::string_view Name() const override { return "silent"; }
  uint64_t Start(const AudioClip&, float, bool) override { return 0; }
  void SetVolume(uint64_t, float) override {}
  void Stop(uint64_t) override {}
  void Release(uint64_t) override {}
  void SetPaused(bool) override {}
};

// SDL2_mixer with one chunk per clip file, decoded on first play. Handles map to
// channels; a channel reused by a later sound no longer answers to the old handle.
class MixerBackend final : public AudioBackend {
 public:
  static constexpr int kChannels = 32;

  // Returns nullptr (with the reason in `error`) when no device opens.
  static std::unique_ptr<MixerBackend> Open(std::string& error) {
    const bool ownsSubsystem = SDL_WasInit(SDL_INIT_AUDIO) == 0;
    if (ownsSubsystem && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
      return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      error = Mix_GetError();
      Mix_Quit();
      // The subsystem stays up: quitting it waits up to 0.1 s for SDL's ALSA
      // device-watch thread to wake, and a later Open finds it already started.
      return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerBackend>(new MixerBackend(ownsSubsystem));
  }

  ~MixerBackend() override {
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) {
      if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::string_view Name() const override { return "SDL_mixer"; }

  uint64_t Start(const AudioClip& clip, float volume, bool loop) override {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return 0;
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
      Log::Warning("Audio: all " + std::to_string(kChannels) + " channels busy, \"" + clip.Path() +
                   "\" not sounded");
      return 0;
    }
    // Volume first, so the sound never starts at the previous user's level.
    Mix_Volume(channel, ToMixer(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    const uint64_t handle = ++lastHandle_;
    owner_[channel] = handle;
    channelOf_[handle] = channel;
    return handle;
  }

  void SetVolume(uint64_t handle, float volume) override {
    if (int channel = ChannelOf(handle); channel >= 0) Mix_Volume(channel, ToMixer(volume));
  }

  void Stop(uint64_t handle) override {
    if (int channel = ChannelOf(handle); channel >= 0) Mix_HaltChannel(channel);
    Forget(handle);
  }

  void Release(uint64_t handle) override { Forget(handle); }

  void SetPaused(bool paused) override {
    if (paused) {
      Mix_Pause(-1);
    } else {
      Mix_Resume(-1);
    }
  }

 private:
  explicit MixerBackend(bool ownsSubsystem) : ownsSubsystem_(ownsSubsystem), owner_(kChannels, 0) {}

  static int ToMixer(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  }

  Mix_Chunk* ChunkOf(const AudioClip& clip) {
    const std::string file = clip.File().string();
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
      Log::Error("Audio: cannot decode \"" + clip.Path() + "\" (" + file + "): " + Mix_GetError());
    }
    chunks_.emplace(file, chunk);  // a failure is remembered: one log line per file
    return chunk;
  }

  int ChannelOf(uint64_t handle) const {
    auto it = channelOf_.find(handle);
    if (it == channelOf_.end() || owner_[it->second] != handle) return -1;
    return it->second;
  }

  void Forget(uint64_t handle) {
    auto it = channelOf_.find(handle);
    if (it == channelOf_.end()) return;
    if (owner_[it->second] == handle) owner_[it->second] = 0;
    channelOf_.erase(it);
  }

  bool ownsSubsystem_;
  std::vector<uint64_t> owner_;  // by channel: the handle sounding there
  std::unordered_map<uint64_t, int> channelOf_;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  uint64_t lastHandle_ = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSilentBackend() {
  return std::make_unique<SilentBackend>();
}

std::unique_ptr<AudioBackend> OpenAudioBackend() {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  if (driver && std::string_view(driver) == "dummy") {
    Log::Message("Audio: SDL_AUDIODRIVER=dummy, playing silence");
    return MakeSilentBackend();
  }
  std::string error;
  if (auto mixer = MixerBackend::Open(error)) return mixer;
  Log::Warning("Audio: no audio device (" + error + "), playing silence");
  return MakeSilentBackend();
}

}  // namespace engine
