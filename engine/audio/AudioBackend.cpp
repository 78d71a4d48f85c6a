#include "engine/audio/AudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cmath>
#include <cstdlib>
#include <future>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// SDL2_mixer and the decoders under it (FluidSynth with GLib and JACK, ModPlug, FLAC,
// ...) are loaded when the device opens, or ahead of it on a thread of their own
// (PreloadAudioLibrary), not by the program's loader before main.
struct Mixer {
  decltype(&Mix_Init) Init = nullptr;
  decltype(&Mix_Quit) Quit = nullptr;
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_LoadWAV) LoadWAV = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_GroupAvailable) GroupAvailable = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Pause) Pause = nullptr;
  decltype(&Mix_Resume) Resume = nullptr;
};

struct LoadedMixer {
  const Mixer* mixer = nullptr;  // nullptr: not loaded, see `error`
  std::string error;
};

LoadedMixer LoadMixer() {
  void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    return {nullptr, std::string("cannot load SDL2_mixer: ") + (why ? why : "unknown")};
  }
  static Mixer mixer;
  bool complete = true;
  auto bind = [&](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
    if (!function) complete = false;
  };
  bind(mixer.Init, "Mix_Init");
  bind(mixer.Quit, "Mix_Quit");
  bind(mixer.OpenAudio, "Mix_OpenAudio");
  bind(mixer.CloseAudio, "Mix_CloseAudio");
  bind(mixer.AllocateChannels, "Mix_AllocateChannels");
  bind(mixer.LoadWAV, "Mix_LoadWAV");
  bind(mixer.FreeChunk, "Mix_FreeChunk");
  bind(mixer.GroupAvailable, "Mix_GroupAvailable");
  bind(mixer.Volume, "Mix_Volume");
  bind(mixer.PlayChannel, "Mix_PlayChannel");
  bind(mixer.HaltChannel, "Mix_HaltChannel");
  bind(mixer.Pause, "Mix_Pause");
  bind(mixer.Resume, "Mix_Resume");
  if (!complete) return {nullptr, "SDL2_mixer lacks a function the audio needs"};
  return {&mixer, ""};
}

// Main thread only.
std::shared_future<LoadedMixer>& MixerLoading() {
  static std::shared_future<LoadedMixer> loading;
  return loading;
}

// The library, loading it now unless a preload did; nullptr (see `error`) when it
// cannot be loaded.
const Mixer* LoadedMixerOrNull(std::string& error) {
  if (!MixerLoading().valid())
    MixerLoading() = std::async(std::launch::deferred, LoadMixer).share();
  const LoadedMixer& loaded = MixerLoading().get();
  if (!loaded.mixer) error = loaded.error;
  return loaded.mixer;
}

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
    const Mixer* mix = LoadedMixerOrNull(error);
    if (!mix) return nullptr;
    const bool ownsSubsystem = SDL_WasInit(SDL_INIT_AUDIO) == 0;
    if (ownsSubsystem && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
      return nullptr;
    }
    mix->Init(MIX_INIT_OGG);
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      error = Mix_GetError();
      mix->Quit();
      // The subsystem stays up: quitting it waits up to 0.1 s for SDL's ALSA
      // device-watch thread to wake, and a later Open finds it already started.
      return nullptr;
    }
    mix->AllocateChannels(kChannels);
    return std::unique_ptr<MixerBackend>(new MixerBackend(*mix, ownsSubsystem));
  }

  ~MixerBackend() override {
    mix_.HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) {
      if (chunk) mix_.FreeChunk(chunk);
    }
    mix_.CloseAudio();
    mix_.Quit();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::string_view Name() const override { return "SDL_mixer"; }

  uint64_t Start(const AudioClip& clip, float volume, bool loop) override {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return 0;
    int channel = mix_.GroupAvailable(-1);
    if (channel < 0) {
      Log::Warning("Audio: all " + std::to_string(kChannels) + " channels busy, \"" + clip.Path() +
                   "\" not sounded");
      return 0;
    }
    // Volume first, so the sound never starts at the previous user's level.
    mix_.Volume(channel, ToMixer(volume));
    if (mix_.PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    const uint64_t handle = ++lastHandle_;
    owner_[channel] = handle;
    channelOf_[handle] = channel;
    return handle;
  }

  void SetVolume(uint64_t handle, float volume) override {
    if (int channel = ChannelOf(handle); channel >= 0) mix_.Volume(channel, ToMixer(volume));
  }

  void Stop(uint64_t handle) override {
    if (int channel = ChannelOf(handle); channel >= 0) mix_.HaltChannel(channel);
    Forget(handle);
  }

  void Release(uint64_t handle) override { Forget(handle); }

  void SetPaused(bool paused) override {
    if (paused) {
      mix_.Pause(-1);
    } else {
      mix_.Resume(-1);
    }
  }

 private:
  MixerBackend(const Mixer& mix, bool ownsSubsystem)
      : mix_(mix), ownsSubsystem_(ownsSubsystem), owner_(kChannels, 0) {}

  static int ToMixer(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  }

  Mix_Chunk* ChunkOf(const AudioClip& clip) {
    const std::string file = clip.File().string();
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = mix_.LoadWAV(file.c_str());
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

  const Mixer& mix_;
  bool ownsSubsystem_;
  std::vector<uint64_t> owner_;  // by channel: the handle sounding there
  std::unordered_map<uint64_t, int> channelOf_;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  uint64_t lastHandle_ = 0;
};

}  // namespace

void PreloadAudioLibrary() {
  if (!MixerLoading().valid()) MixerLoading() = std::async(std::launch::async, LoadMixer).share();
}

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
