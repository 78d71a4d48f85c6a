/*
 * Finds a sound's length, sample rate and channel count from its file without decoding it, and
 * caches the resulting clips by resource path. Load resolves the path and calls ReadInfo, which
 * picks the WAV or Ogg reader by the first four bytes. The readers report failure as an empty info
 * with length 0, which Load turns into a silent clip that is cached like a good one.
 */
#include "engine/audio/AudioClip.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Little-endian whatever the host: bytes 44 AC 00 00 give 0xAC44, or 44100. The top byte is
// widened to unsigned before the shift because a value of 0x80 or more would not fit in an int.
uint32_t Le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const unsigned char* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint64_t Le64(const unsigned char* p) {
  return Le32(p) | (static_cast<uint64_t>(Le32(p + 4)) << 32);
}

// RIFF/WAVE: walk the chunks for "fmt " and "data"; the length is the data bytes over
// the bytes per second. A data size past the end of the file (a stream cut short, or
// 0xffffffff from a recorder) counts only the bytes present.
AudioClipInfo ReadWav(std::ifstream& in, uint64_t fileSize) {
  unsigned char header[12];
  if (!in.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header, "RIFF", 4) != 0 ||
      std::memcmp(header + 8, "WAVE", 4) != 0) {
    return {};
  }
  uint32_t channels = 0, rate = 0, blockAlign = 0;
  uint64_t offset = 12;
  unsigned char chunk[8];
  while (in.read(reinterpret_cast<char*>(chunk), 8)) {
    const uint64_t size = Le32(chunk + 4);
    // From here offset is the start of the chunk's body, just past its 8-byte header.
    offset += 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return {};
      channels = Le16(fmt + 2);
      rate = Le32(fmt + 4);
      blockAlign = Le16(fmt + 12);
      // Skips whatever follows the 16 bytes read. RIFF pads odd chunks to an even length, so a
      // size of 17 moves on by 18.
      in.seekg(static_cast<std::streamoff>(offset + size + (size & 1)));
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The format must come before the data, as the length cannot be worked out without it.
      if (channels == 0 || rate == 0 || blockAlign == 0) return {};
      const uint64_t present = fileSize > offset ? fileSize - offset : 0;
      const uint64_t bytes = std::min(size, present);
      // For 16-bit stereo at 44100 Hz a frame is 4 bytes, so 176400 bytes are 44100 frames, or 1
      // s. A partial last frame is dropped.
      const uint64_t frames = bytes / blockAlign;
      return {static_cast<float>(static_cast<double>(frames) / rate), static_cast<int>(rate),
              static_cast<int>(channels)};
    } else {
      in.seekg(static_cast<std::streamoff>(offset + size + (size & 1)));
    }
    offset += size + (size & 1);
  }
  return {};
}

// Ogg: the first page carries the codec's identification header (rate, channels); the
// granule position of the last page is the stream's length in samples.
AudioClipInfo ReadOgg(std::ifstream& in, uint64_t fileSize) {
  std::vector<unsigned char> head(std::min<uint64_t>(fileSize, 4096));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size())) ||
      head.size() < 28 || std::memcmp(head.data(), "OggS", 4) != 0) {
    return {};
  }
  // Byte 26 counts the entries of the segment table that starts at byte 27; the first packet
  // follows it, at byte 28 for a single segment.
  const std::size_t segments = head[26];
  const std::size_t packet = 27 + segments;
  // 19 bytes cover the fields read below for either codec.
  if (packet + 19 > head.size()) return {};
  const unsigned char* id = head.data() + packet;
  uint32_t rate = 0, channels = 0;
  double preSkip = 0;
  if (id[0] == 1 && std::memcmp(id + 1, "vorbis", 6) == 0) {
    channels = id[11];
    rate = Le32(id + 12);
  } else if (std::memcmp(id, "OpusHead", 8) == 0) {
    channels = id[9];
    // Opus counts these leading samples in its granules though they are not played, so they come
    // off the length.
    preSkip = Le16(id + 10);
    rate = 48000;  // Opus granules always count 48 kHz samples
  } else {
    return {};
  }
  if (rate == 0 || channels == 0) return {};

  std::vector<unsigned char> tail(std::min<uint64_t>(fileSize, 65536));
  // An Ogg page is at most 65307 bytes, so a 64 KiB tail has room for the whole last page. A
  // 70000-byte file is read from 4464.
  in.seekg(static_cast<std::streamoff>(fileSize - tail.size()));
  if (!in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()))) {
    return {};
  }
  // Searches backwards, so the first match is the one nearest the end. Starting 14 bytes before
  // the end leaves room for the 8-byte granule at offset 6; i is unsigned, so the loop must break
  // at 0 before it wraps.
  for (std::size_t i = tail.size() >= 14 ? tail.size() - 14 : 0;; --i) {
    if (std::memcmp(tail.data() + i, "OggS", 4) == 0) {
      const uint64_t granule = Le64(tail.data() + i + 6);
      if (granule == ~uint64_t{0}) return {};  // a page with no finished packet
      // An Opus granule of 96312 with a pre-skip of 312 leaves 96000 samples, or 2 s at 48 kHz. A
      // granule below the pre-skip is raised to 0.
      const double samples = static_cast<double>(granule) - preSkip;
      return {static_cast<float>(std::max(0.0, samples) / rate), static_cast<int>(rate),
              static_cast<int>(channels)};
    }
    if (i == 0) break;
  }
  return {};
}

// Clips are held by pointer, so references handed out by Load survive a rehash of the map.
std::unordered_map<std::string, std::unique_ptr<AudioClip>>& Cache() {
  static std::unordered_map<std::string, std::unique_ptr<AudioClip>> cache;
  return cache;
}

std::string BaseName(std::string_view path) {
  std::size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

// The base is initialised before path_, so BaseName reads path before it is moved from.
AudioClip::AudioClip(std::string path, fs::path file, AudioClipInfo info)
    : Object(BaseName(path)), path_(std::move(path)), file_(std::move(file)), info_(info) {}

AudioClipInfo AudioClip::ReadInfo(const fs::path& file) {
  // With an error code, a missing file gives empty info instead of an exception.
  std::error_code ec;
  const uint64_t size = fs::file_size(file, ec);
  if (ec) return {};
  std::ifstream in(file, std::ios::binary);
  unsigned char magic[4] = {};
  if (!in.read(reinterpret_cast<char*>(magic), 4)) return {};
  // ReadWav reads from the current position, so the magic bytes have to be read again.
  in.seekg(0);
  if (std::memcmp(magic, "RIFF", 4) == 0) return ReadWav(in, size);
  if (std::memcmp(magic, "OggS", 4) == 0) return ReadOgg(in, size);
  return {};
}

AudioClip& AudioClip::Load(std::string_view path) {
  auto& cache = Cache();
  std::string key(path);
  // Silent clips are found here too, so a path that failed is not looked up or logged again until
  // ClearCache.
  if (auto it = cache.find(key); it != cache.end()) return *it->second;

  std::unique_ptr<AudioClip> clip;
  if (std::optional<fs::path> file = Resources::ResolveFile(path, {".wav", ".ogg"})) {
    AudioClipInfo info = ReadInfo(*file);
    if (info.lengthSeconds > 0) {
      clip = std::make_unique<AudioClip>(key, *file, info);
    } else {
      Log::Error("AudioClip: \"" + key + "\" (" + file->string() +
                 ") is not a WAV or Ogg file with sound; using silence");
    }
  }  // a missing file was logged by Resources
  // The empty file path makes IsEmpty true, so Audio::Play returns 0 for this clip.
  if (!clip) clip = std::make_unique<AudioClip>(key, fs::path(), AudioClipInfo{});
  return *cache.emplace(key, std::move(clip)).first->second;
}

void AudioClip::ClearCache() {
  // References returned by Load end here; the next Load of a path reads its file again.
  Cache().clear();
}

}  // namespace engine
