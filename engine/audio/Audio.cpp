/*
 * Keeps a timeline of playing voices and mirrors it to a back-end. Voices sit packed in voices_,
 * and indexOf_ maps an id to its position, so the two must change together: Play appends to both,
 * while Stop and Step remove through Erase. A voice whose handle is 0 still advances and ends in
 * Step, but per-voice back-end calls are skipped for it.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/base/Errors.h"

namespace engine {
namespace {

Audio*& CurrentSlot() {
  static Audio* current = nullptr;
  return current;
}

// Increments first, so ids start at 1 and 0 stays free to mean no voice.
Audio::VoiceId NextVoiceId() {
  static Audio::VoiceId next = 0;
  return ++next;
}

// Frame times in float sum to just under round lengths (25 x 0.02f < 0.5); a voice
// within this much of its end has ended.
constexpr double kEndSlackSeconds = 1e-4;

// NaN is caught first because std::clamp would pass it through; 1.7 becomes 1.
float Clamped(float volume) {
  return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

Audio::Audio() : Audio(OpenAudioBackend()) {}

Audio::Audio(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : MakeSilentBackend()) {}

// Clears the slot only if it holds this object, so destroying another Audio leaves the current one
// set.
Audio::~Audio() {
  StopAll();
  if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

Audio& Audio::Current() {
  if (!CurrentSlot()) throw NullReference("Audio::Current: no audio service is running");
  return *CurrentSlot();
}

Audio* Audio::CurrentOrNull() {
  return CurrentSlot();
}
void Audio::SetCurrent(Audio* audio) {
  CurrentSlot() = audio;
}

Audio::Voice* Audio::Find(VoiceId voice) {
  if (voice == 0) return nullptr;
  auto it = indexOf_.find(voice);
  return it == indexOf_.end() ? nullptr : &voices_[it->second];
}

void Audio::Erase(std::size_t index) {
  indexOf_.erase(voices_[index].id);
  // With voices A, B, C, erasing index 0 moves C there and maps C to 0. The last voice skips this,
  // since the assignment would put its erased id back in indexOf_.
  if (index + 1 != voices_.size()) {
    voices_[index] = voices_.back();
    indexOf_[voices_[index].id] = index;
  }
  voices_.pop_back();
}

const Audio::Voice* Audio::Find(VoiceId voice) const {
  return const_cast<Audio*>(this)->Find(voice);
}

// Muting leaves the stored volume alone, so unmuting brings the old level back.
float Audio::Effective(const Voice& voice) const {
  return voice.mute ? 0.0f : voice.volume * masterVolume_;
}

Audio::VoiceId Audio::Play(const AudioClip& clip, VoiceOptions options) {
  if (clip.IsEmpty()) return 0;
  Voice voice;
  voice.id = NextVoiceId();
  voice.lengthSeconds = clip.LengthSeconds();
  voice.volume = Clamped(options.volume);
  voice.loop = options.loop;
  voice.mute = options.mute;
  voice.handle = backend_->Start(clip, Effective(voice), voice.loop);
  // The size before the push is the new voice's index.
  indexOf_[voice.id] = voices_.size();
  voices_.push_back(voice);
  return voice.id;
}

void Audio::Stop(VoiceId voice) {
  auto it = indexOf_.find(voice);
  if (voice == 0 || it == indexOf_.end()) return;
  const std::size_t index = it->second;
  if (voices_[index].handle) backend_->Stop(voices_[index].handle);
  Erase(index);
}

void Audio::StopAll() {
  for (const Voice& voice : voices_) {
    if (voice.handle) backend_->Stop(voice.handle);
  }
  voices_.clear();
  indexOf_.clear();
}

bool Audio::IsPlaying(VoiceId voice) const {
  return Find(voice) != nullptr;
}

float Audio::PlayedSeconds(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? static_cast<float>(v->playedSeconds) : 0.0f;
}

void Audio::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = Find(voice)) {
    v->volume = Clamped(volume);
    if (v->handle) backend_->SetVolume(v->handle, Effective(*v));
  }
}

void Audio::SetMute(VoiceId voice, bool mute) {
  if (Voice* v = Find(voice); v && v->mute != mute) {
    v->mute = mute;
    if (v->handle) backend_->SetVolume(v->handle, Effective(*v));
  }
}

void Audio::SetMasterVolume(float volume) {
  masterVolume_ = Clamped(volume);
  // The back-end holds the multiplied volume, so a new master value has to be sent again for the
  // sounding voices.
  for (const Voice& voice : voices_) {
    if (voice.handle) backend_->SetVolume(voice.handle, Effective(voice));
  }
}

void Audio::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  backend_->SetPaused(paused);
}

void Audio::Step(float unscaledDt) {
  // The negated test also rejects NaN, which compares false with everything.
  if (paused_ || !(unscaledDt > 0) || !std::isfinite(unscaledDt)) return;
  // Walked from the back so that an ended voice is replaced by one already stepped.
  for (std::size_t i = voices_.size(); i-- > 0;) {
    Voice& voice = voices_[i];
    voice.playedSeconds += unscaledDt;
    if (voice.playedSeconds < voice.lengthSeconds - kEndSlackSeconds) continue;
    if (voice.loop) {
      // Keeps the overshoot: a 2 s loop at 2.05 s continues at 0.05 s. Ending slightly early, at
      // 1.99995 s, gives a small negative value, which the next line raises to 0.
      voice.playedSeconds =
          std::fmod(voice.playedSeconds + kEndSlackSeconds, voice.lengthSeconds) - kEndSlackSeconds;
      voice.playedSeconds = std::max(voice.playedSeconds, 0.0);
      continue;
    }
    // Release, unlike Stop, lets the last bit of sound finish.
    if (voice.handle) backend_->Release(voice.handle);
    Erase(i);
  }
}

}  // namespace engine
