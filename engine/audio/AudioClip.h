#pragma once
/// A sound file loaded by resource path ("Sound/button" finds Sound/button.wav or .ogg
/// under the asset root). A clip knows its file, length and format from the file's
/// header; the sound itself is decoded by the audio back-end when first played, so clips
/// load without an audio device.
///
/// Clips are owned by a process-wide cache: Load returns the same clip for the same
/// path until ClearCache. Hold one in a Ref<AudioClip> when it must outlive a call.
/// A missing or unreadable file gives a silent stand-in (IsEmpty, length 0) and one
/// logged error naming the path. Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Object.h"

namespace engine {

/// What a clip's header says. Length 0 means nothing to play.
struct AudioClipInfo {
  float lengthSeconds = 0;
  int frequency = 0;  // samples per second
  int channels = 0;
};

class AudioClip : public Object {
 public:
  /// A clip of a file already found; name is the resource path. For tests and loaders.
  AudioClip(std::string path, std::filesystem::path file, AudioClipInfo info);

  /// The cached clip of a resource path; a silent stand-in when missing.
  static AudioClip& Load(std::string_view path);
  /// Destroys every cached clip (Refs to them read unset).
  static void ClearCache();

  /// The resource path it was loaded by.
  const std::string& Path() const { return path_; }
  /// The file on disk; empty for a stand-in.
  const std::filesystem::path& File() const { return file_; }
  float LengthSeconds() const { return info_.lengthSeconds; }
  int Frequency() const { return info_.frequency; }
  int Channels() const { return info_.channels; }
  bool IsEmpty() const { return file_.empty() || info_.lengthSeconds <= 0; }

  /// Reads the header of a WAV (PCM, float or extensible) or Ogg (Vorbis, Opus) file;
  /// empty info when the file is not one of these.
  static AudioClipInfo ReadInfo(const std::filesystem::path& file);

 private:
  std::string path_;
  std::filesystem::path file_;
  AudioClipInfo info_;
};

}  // namespace engine
