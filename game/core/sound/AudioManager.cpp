/*
 * Maps clip paths to loaded clips and hands out the audio sources that play them. Music needs Init
 * first, while effects create the carrier and sources on demand. Each pooled effect goes through
 * ChooseSource, which moves sources between the per-path queues in _copies; _audioSourceList holds
 * the pooled sources in creation order for volume changes and searches by clip. Reserved sounds go
 * through IdleSpeciSource and stay outside both containers, so Stop and volume calls for the pool
 * do not reach them.
 */
#include "game/core/sound/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/timer/Timers.h"

AudioManager::AudioManager() = default;

AudioManager::~AudioManager() = default;

const std::vector<std::string>& AudioManager::StartupClips() {
  static const std::vector<std::string> clips = {
      "Sound/bgm1",     "Sound/bgm2-1",  "Sound/bgm3",      "Sound/bgm5",       "Sound/break1",
      "Sound/break2",   "Sound/button",  "Sound/change",    "Sound/drop",       "Sound/fallbox",
      "Sound/fit",      "Sound/getcoin", "Sound/getcoins",  "Sound/getdiamond", "Sound/getitem",
      "Sound/hitbrick", "Sound/missile", "Sound/newplane",  "Sound/notenough",  "Sound/openbox",
      "Sound/payment",  "Sound/popup",   "Sound/sprint",    "Sound/warning1",   "Sound/warning2",
      "Sound/warning3", "Sound/rush",    "Sound/bossdeath", "Sound/shine",      "Sound/tnt",
      "Sound/victory",  "Sound/coin",    "Sound/wheel",     "Sound/clock"};
  return clips;
}

void AudioManager::Init(const std::vector<std::string>& clipNames) {
  if (!_obj) {
    // The engine hears every source alike, so the carrier needs no listener component.
    _obj = &engine::CreateObject("AudioManager");
    for (int i = 0; i < _audioSourceCount; ++i) {
      engine::AudioSource& source = CreateSource();
      _audioSourceList.emplace_back(&source);
      // Unused sources are filed under "" so that ChooseSource finds them as idle sources of
      // another clip; without this the first plays would create new ones.
      _copies[""].emplace_back(&source);
    }
    for (int i = 0; i < _audioBgmCount; ++i) {
      engine::AudioSource& source = CreateSource();
      source.SetLoop(true);
      _audioBgmList.emplace_back(&source);
    }
  }
  for (const std::string& name : clipNames) {
    // A second Init with other names adds only the paths not yet in the map and builds no further
    // sources while the carrier exists.
    if (_audioClipDic.count(name)) continue;
    _audioClipDic.emplace(name, &engine::AudioClip::Load(name));
  }
  _loaded = true;
}

engine::AudioSource& AudioManager::CreateSource() {
  if (!_obj) _obj = &engine::CreateObject("AudioManager");
  engine::AudioSource& source = _obj->AddComponent<engine::AudioSource>();
  source.SetPlayOnAwake(false);
  return source;
}

engine::AudioClip& AudioManager::GetAudioClip(const std::string& name) {
  auto it = _audioClipDic.find(name);
  if (it != _audioClipDic.end()) {
    if (engine::AudioClip* clip = it->second.Get()) return *clip;
  }
  engine::Log::Error("GetAudioClip name is null" + name);
  if (!_silentClip) {
    _silentClip = std::make_unique<engine::AudioClip>("", std::filesystem::path(),
                                                      engine::AudioClipInfo{1.0f, 1, 1});
  }
  return *_silentClip;
}

engine::AudioSource* AudioManager::BgmSource() const {
  return _audioBgmList.empty() ? nullptr : _audioBgmList.front().Get();
}

engine::AudioSource* AudioManager::SpeciSource(std::string_view name) const {
  auto it = _speciAudioPool.find(name);
  return it == _speciAudioPool.end() ? nullptr : it->second.Get();
}

void AudioManager::PlayBgm(const std::string& name) {
  engine::AudioSource* source = BgmSource();
  if (!source) {
    engine::Log::Error("AudioManager: PlayBgm(\"" + name + "\") before Init");
    return;
  }
  source->SetClip(&GetAudioClip(name));
  source->Play();
}

// The clip's oldest copy when it has ended or the clip sounds kMaxCopies times already;
// else the oldest source of another clip (or never played) that has ended; else a new one.
engine::AudioSource& AudioManager::ChooseSource(const std::string& name) {
  // An empty reference does not count as idle, so a destroyed source is not picked for being free.
  auto idle = [](const engine::Ref<engine::AudioSource>& s) { return s && !s->IsPlaying(); };
  std::deque<engine::Ref<engine::AudioSource>>& copies = _copies[name];
  engine::Ref<engine::AudioSource> chosen;
  // With 8 copies queued, a ninth play takes the front one even while it sounds. Popping it here
  // and pushing it at the back below keeps the queue ordered by start, which the look at the front
  // alone relies on.
  if (!copies.empty() && (idle(copies.front()) || copies.size() >= kMaxCopies)) {
    chosen = copies.front();
    copies.pop_front();
  } else {
    for (auto& [clip, others] : _copies) {
      // The clip's own queue is skipped because it is empty or its front is still busy. Only the
      // front of each other queue is tested, as the copies behind it started later.
      if (&others == &copies || others.empty() || !idle(others.front())) continue;
      chosen = others.front();
      others.pop_front();
      break;
    }
  }
  if (!chosen) {  // none free, or the carrier was destroyed
    chosen = &CreateSource();
    _audioSourceList.push_back(chosen);
  }
  copies.push_back(chosen);
  // The volume is set on each play, so a source created after SetAllVolume also follows the sound
  // switch.
  chosen->SetVolume(_volumeSound);
  return *chosen;
}

void AudioManager::PlaySound(const std::string& name, bool isReuse) {
  engine::AudioSource& source = ChooseSource(name);
  engine::AudioClip* held = source.Clip();
  if (!(isReuse && held && held->Path() == name)) source.SetClip(&GetAudioClip(name));
  source.SetLoop(false);
  source.Play();
}

// The outer timer waits for the delay and then sets one timer per play: delay 1, count 3 and
// offset 0.5 play at about 1, 1.5 and 2 seconds. A count of 0 or less plays nothing. The name is
// captured by value because the caller's string may be gone when the timers fire.
void AudioManager::PlaySound(const std::string& name, float delay, int count, float offset) {
  engine::Timers::Current().After(delay, [name, count, offset] {
    for (int i = 0; i < count; ++i) {
      engine::Timers::Current().After(static_cast<float>(i) * offset,
                                      [name] { AudioManager::Instance().PlaySound(name, false); });
    }
  });
}

engine::AudioSource* AudioManager::IdleSpeciSource(const std::string& name) {
  auto it = _speciAudioPool.find(name);
  // A source destroyed with its carrier leaves an empty reference under the name, so
  // insert_or_assign replaces it where a plain insert would keep it.
  if (it == _speciAudioPool.end() || !it->second) {
    it = _speciAudioPool.insert_or_assign(name, engine::Ref<engine::AudioSource>(&CreateSource()))
             .first;
  }
  engine::AudioSource& source = *it->second;
  // Both checks are needed because one form of PlaySpeciSound starts a one-shot and the other
  // plays the source's own clip.
  if (source.IsPlaying() || source.PlayingOneShots() > 0) return nullptr;
  source.SetVolume(_volumeSound);
  return &source;
}

void AudioManager::PlaySpeciSound(const std::string& name) {
  if (engine::AudioSource* source = IdleSpeciSource(name)) source->PlayOneShot(GetAudioClip(name));
}

void AudioManager::PlaySpeciSound(const std::string& name, bool isLoop) {
  engine::AudioSource* found = IdleSpeciSource(name);
  if (!found) return;
  engine::AudioSource& source = *found;
  source.SetLoop(isLoop);
  source.SetClip(&GetAudioClip(name));
  source.Play();
}

void AudioManager::StopSpeciSound(const std::string& name) {
  engine::AudioSource* source = SpeciSource(name);
  if (source && (source->IsPlaying() || source->PlayingOneShots() > 0)) source->Stop();
}

bool AudioManager::IsPlaying(const std::string& name) const {
  for (const auto& ref : _audioSourceList) {
    engine::AudioSource* source = ref.Get();
    if (source && source->Clip() && source->Clip()->Path() == name) return source->IsPlaying();
  }
  return false;
}

void AudioManager::StopSound(const std::string& name) {
  for (const auto& ref : _audioSourceList) {
    engine::AudioSource* source = ref.Get();
    if (source && source->Clip() && source->Clip()->Path() == name) {
      source->Stop();
      return;
    }
  }
}

// Changes the sources only; the stored volumes stay and are applied again by the next play that
// picks a source.
void AudioManager::StopAllAudio() {
  for (const auto& ref : _audioBgmList) {
    if (ref) ref->SetVolume(0);
  }
  for (const auto& ref : _audioSourceList) {
    if (ref) ref->SetVolume(0);
  }
}

void AudioManager::SetAllVolume(float bgm, float sound) {
  // The stored values serve later plays, the loops serve sources that exist now. A reserved source
  // takes the new volume at its next start, in IdleSpeciSource.
  _volumeBgm = bgm;
  _volumeSound = sound;
  for (const auto& ref : _audioBgmList) {
    if (ref) ref->SetVolume(bgm);
  }
  for (const auto& ref : _audioSourceList) {
    if (ref) ref->SetVolume(sound);
  }
}
