/*
 * Plays one main voice and a set of overlapping one-shots for a component, keeping the voice ids
 * so that later volume, mute and stop calls reach them. Two parallel lists hold each one-shot's id
 * and its volume scale, and must change together. The audio service is looked up anew on each
 * call, so settings made without one are stored and used by the next Play.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Used where a sound would start. The static flag is shared by all sources, so the warning appears
// once per process.
Audio* Service() {
  Audio* audio = Audio::CurrentOrNull();
  static bool told = false;
  if (!audio && !told) {
    told = true;
    Log::Warning("AudioSource: no audio service is running; sounds are not played");
  }
  return audio;
}

}  // namespace

AudioSource::~AudioSource() {
  // The service may already be gone at shutdown; then there is nothing to stop.
  if (Audio* audio = Audio::CurrentOrNull()) {
    audio->Stop(voice_);
    for (Audio::VoiceId id : oneShots_) audio->Stop(id);
  }
}

void AudioSource::SetVolume(float volume) {
  // Clamping would let NaN through, so NaN becomes silence first.
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (Audio* audio = Audio::CurrentOrNull()) {
    audio->SetVolume(voice_, volume_);
    for (std::size_t i = 0; i < oneShots_.size(); ++i) {
      // The stored scale keeps the ratio: volume 0.5 with scale 0.4 gives 0.2.
      audio->SetVolume(oneShots_[i], volume_ * oneShotScales_[i]);
    }
  }
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (Audio* audio = Audio::CurrentOrNull()) {
    audio->SetMute(voice_, mute);
    for (Audio::VoiceId id : oneShots_) audio->SetMute(id, mute);
  }
}

void AudioSource::Play() {
  AudioClip* clip = clip_.Get();
  if (!clip || !IsActiveAndEnabled()) return;
  Audio* audio = Service();
  if (!audio) return;
  // Must come before voice_ is overwritten; after that the old voice could no longer be stopped
  // from here.
  audio->Stop(voice_);
  voice_ = audio->Play(*clip, {.volume = volume_, .loop = loop_, .mute = mute_});
}

void AudioSource::Stop() {
  if (Audio* audio = Audio::CurrentOrNull()) {
    audio->Stop(voice_);
    for (Audio::VoiceId id : oneShots_) audio->Stop(id);
  }
  voice_ = 0;
  oneShots_.clear();
  oneShotScales_.clear();
}

bool AudioSource::IsPlaying() const {
  Audio* audio = Audio::CurrentOrNull();
  return audio && audio->IsPlaying(voice_);
}

float AudioSource::Time() const {
  Audio* audio = Audio::CurrentOrNull();
  return audio ? audio->PlayedSeconds(voice_) : 0.0f;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
  if (!IsActiveAndEnabled()) return;
  Audio* audio = Service();
  if (!audio) return;
  // Forget finished one-shots so the lists stay as long as what is sounding.
  for (std::size_t i = oneShots_.size(); i-- > 0;) {
    // Walking from the back means an erase shifts only entries already checked.
    if (!audio->IsPlaying(oneShots_[i])) {
      oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
      oneShotScales_.erase(oneShotScales_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // The scale has no upper limit: volume 0.5 with scale 1.5 plays at 0.75.
  const float scale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
  Audio::VoiceId id = audio->Play(clip, {.volume = volume_ * scale, .mute = mute_});
  // Id 0 is taken as nothing started, so it is not tracked.
  if (id == 0) return;
  oneShots_.push_back(id);
  oneShotScales_.push_back(scale);
}

int AudioSource::PlayingOneShots() const {
  Audio* audio = Audio::CurrentOrNull();
  if (!audio) return 0;
  return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(),
                                        [&](Audio::VoiceId id) { return audio->IsPlaying(id); }));
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace engine
