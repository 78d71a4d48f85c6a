#pragma once
/// AudioManager: the game's music and sound effects, on audio sources that all sit on
/// one scene object "AudioManager". Start-up loads every clip once (Init); callers then
/// name a sound by its resource path ("Sound/button").
///  - music: one looping source (PlayBgm replaces what plays);
///  - effects: a pool of sources (5 at first) that grows for good when all are busy,
///    with at most kMaxCopies copies of one clip sounding at once: a further play of it
///    restarts its oldest copy. Choosing a source looks at one source per clip path at
///    most, however many sources there are;
///  - reserved sounds (clicks, block breaks, the sprint): one source per clip, not
///    restarted or layered while it plays (PlaySpeciSound).
/// SetAllVolume(1, 1) / (0, 0) is the sound switch. Main thread only.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "game/core/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

class AudioManager : public Singleton<AudioManager> {
 public:
  /// Copies of one clip that may sound at once on the pooled sources.
  static constexpr std::size_t kMaxCopies = 8;

  ~AudioManager();

  /// Builds the carrier object and sources (first call) and loads the clips in order;
  /// the first load of a path wins.
  void Init(const std::vector<std::string>& clipNames);
  /// Whether Init has run: button clicks stay silent before (GameExtensions).
  bool IsLoaded() const { return _loaded; }
  /// The 34 clips start-up loads, in order.
  static const std::vector<std::string>& StartupClips();

  void PlayBgm(const std::string& name);
  void PlaySound(const std::string& name) { PlaySound(name, false); }
  /// A one-shot on a free pooled source; isReuse keeps the clip a source already holds.
  void PlaySound(const std::string& name, bool isReuse);
  /// `count` plays `offset` seconds apart, starting `delay` seconds from now (timers).
  void PlaySound(const std::string& name, float delay, int count, float offset);
  /// On the clip's reserved source; nothing while that source still plays.
  void PlaySpeciSound(const std::string& name);
  void PlaySpeciSound(const std::string& name, bool isLoop);
  void StopSpeciSound(const std::string& name);
  /// Whether the first pooled source holding that clip plays.
  bool IsPlaying(const std::string& name) const;
  void StopSound(const std::string& name);
  /// Music and pooled effects to volume 0 (they keep playing silently).
  void StopAllAudio();
  void SetAllVolume(float bgm, float sound);
  /// The loaded clip; a path never loaded logs "GetAudioClip name is null" + path and
  /// gives a silent clip.
  engine::AudioClip& GetAudioClip(const std::string& name);

  // Read-outs for tools and tests.
  std::size_t PooledSourceCount() const { return _audioSourceList.size(); }
  std::size_t ClipCount() const { return _audioClipDic.size(); }
  engine::AudioSource* BgmSource() const;
  engine::AudioSource* SpeciSource(std::string_view name) const;
  const std::vector<engine::Ref<engine::AudioSource>>& PooledSources() const {
    return _audioSourceList;
  }
  float volumeBgm() const { return _volumeBgm; }
  float volumeSound() const { return _volumeSound; }

 private:
  friend class Singleton<AudioManager>;
  AudioManager();

  engine::AudioSource& CreateSource();
  /// The name's own source at the sound volume, or nullptr while it still plays.
  engine::AudioSource* IdleSpeciSource(const std::string& name);
  /// A pooled source for a play of the clip at that path.
  engine::AudioSource& ChooseSource(const std::string& name);

  std::map<std::string, engine::Ref<engine::AudioClip>, std::less<>> _audioClipDic;
  std::map<std::string, engine::Ref<engine::AudioSource>, std::less<>> _speciAudioPool;
  std::vector<engine::Ref<engine::AudioSource>> _audioBgmList;
  std::vector<engine::Ref<engine::AudioSource>> _audioSourceList;
  // The pooled sources by the clip path they last played ("" before their first),
  // each list oldest start first. All copies of a clip are equally long, so the front of
  // a clip's list is the first of them to end.
  std::map<std::string, std::deque<engine::Ref<engine::AudioSource>>, std::less<>> _copies;
  engine::Ref<engine::GameObject> _obj;
  int _audioSourceCount = 5;
  int _audioBgmCount = 1;
  float _volumeBgm = 1.0f;
  float _volumeSound = 1.0f;
  std::unique_ptr<engine::AudioClip> _silentClip;
  bool _loaded = false;
};
