#pragma once
// Builds small sound files and a temporary asset root for the audio tests.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"

namespace engine::testfiles {

inline void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
inline void Put16(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>(v >> 8);
}

struct WavSpec {
  uint16_t format = 1;  // 1 PCM, 3 float, 0xfffe extensible
  uint16_t channels = 1;
  uint32_t rate = 8000;
  uint16_t bits = 16;
  uint32_t frames = 4000;
  bool listChunkFirst = false;  // an odd-sized chunk before "data"
  uint32_t declaredExtra = 0;   // data size claims this many bytes more than present
};

inline std::string MakeWav(const WavSpec& s) {
  const uint16_t blockAlign = static_cast<uint16_t>(s.channels * s.bits / 8);
  const uint32_t dataBytes = s.frames * blockAlign;
  std::string body = "WAVE";
  body += "fmt ";
  Put32(body, 16);
  Put16(body, s.format);
  Put16(body, s.channels);
  Put32(body, s.rate);
  Put32(body, s.rate * blockAlign);
  Put16(body, blockAlign);
  Put16(body, s.bits);
  if (s.listChunkFirst) {
    body += "LIST";
    Put32(body, 5);
    body += std::string("abcde") + '\0';  // pad byte
  }
  body += "data";
  Put32(body, dataBytes + s.declaredExtra);
  body += std::string(dataBytes, '\0');
  std::string file = "RIFF";
  Put32(file, static_cast<uint32_t>(body.size()));
  return file + body;
}

// An Ogg page: header, one segment table entry per 255 bytes, payload.
inline std::string OggPage(uint64_t granule, const std::string& payload) {
  std::string page = "OggS";
  page += '\0';
  page += '\0';
  for (int i = 0; i < 8; ++i) page += static_cast<char>((granule >> (8 * i)) & 0xff);
  Put32(page, 1);  // serial
  Put32(page, 0);  // sequence
  Put32(page, 0);  // crc (not checked)
  page += static_cast<char>(1);
  page += static_cast<char>(payload.size());
  return page + payload;
}

inline std::string MakeVorbis(uint32_t rate, uint8_t channels, uint64_t samples) {
  std::string id = "\x01vorbis";
  Put32(id, 0);
  id += static_cast<char>(channels);
  Put32(id, rate);
  id += std::string(13, '\0');
  return OggPage(0, id) + OggPage(samples / 2, std::string(40, 'x')) +
         OggPage(samples, std::string(30, 'y'));
}

// A temporary asset root for the test's lifetime.
class AssetRoot {
 public:
  AssetRoot() {
    char pattern[] = "/tmp/skymerge-audio-XXXXXX";
    root_ = mkdtemp(pattern);
    Resources::SetRoot(root_);
    AudioClip::ClearCache();
  }
  ~AssetRoot() {
    AudioClip::ClearCache();
    Resources::ResetForTests();
    std::filesystem::remove_all(root_);
  }
  void Write(const std::string& relative, const std::string& bytes) const {
    std::filesystem::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << bytes;
  }
  const std::filesystem::path& Path() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace engine::testfiles
