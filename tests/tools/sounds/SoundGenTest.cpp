// The sound generator writes every clip the game asks for, as playable WAV, the same
// bytes on every run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector and no error, so callers have to check the
// size.
std::vector<char> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads four bytes, lowest first, as WAV stores them: 22 56 00 00 in hex gives 0x5622, which is
// 22050. Each char goes through uint8_t first, since a negative one would otherwise spread its
// sign into the higher bytes. The caller makes sure that at + 3 is inside the vector.
uint32_t U32(const std::vector<char>& b, std::size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
         uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t U16(const std::vector<char>& b, std::size_t at) {
  return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

class SoundGenTest : public ::testing::Test {
 protected:
  // Runs the generator once per pass for the whole suite, as the tests only read the files. Old
  // folders are removed first, so a leftover clip from an earlier process with the same id cannot
  // stand in for a missing one.
  static void SetUpTestSuite() {
    for (int run = 0; run < 2; ++run) {
      // Per process: ctest runs each case as its own process, side by side.
      dirs_[run] = fs::temp_directory_path() /
                   ("skymerge_soundgen_" + std::to_string(::getpid()) + "_" + std::to_string(run));
      fs::remove_all(dirs_[run]);
      std::string command = std::string(SKYMERGE_SOUNDGEN) + " " + dirs_[run].string();
      ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
  }
  static void TearDownTestSuite() {
    for (const fs::path& dir : dirs_) fs::remove_all(dir);
  }
  static fs::path dirs_[2];
};
fs::path SoundGenTest::dirs_[2];

const char* const kGameClips[] = {
    "button",     "notenough", "payment", "bgm2-1",  "bgm1",      "victory", "getitem",
    "bgm3",       "shine",     "change",  "break1",  "bgm5",      "wheel",   "warning2",
    "sprint",     "openbox",   "getcoin", "fallbox", "coin",      "clock",   "break2",
    "warning3",   "warning1",  "tnt",     "rush",    "newplane",  "missile", "hitbrick",
    "getdiamond", "getcoins",  "fit",     "drop",    "bossdeath", "popup"};

TEST_F(SoundGenTest, WritesEveryGameClipAsMonoPcm) {
  for (const char* name : kGameClips) {
    std::vector<char> wav = Bytes(dirs_[0] / "Sound" / (std::string(name) + ".wav"));
    // The header takes 44 bytes: 12 for RIFF, 24 for the format chunk and 8 for the data chunk's
    // head. This must be an ASSERT, because the fixed offsets below would read past the end of a
    // shorter file.
    ASSERT_GT(wav.size(), 44u) << name;
    EXPECT_EQ(std::string(wav.data(), 4), "RIFF") << name;
    EXPECT_EQ(std::string(wav.data() + 8, 8), "WAVEfmt ") << name;
    EXPECT_EQ(U16(wav, 20), 1) << name;  // PCM
    EXPECT_EQ(U16(wav, 22), 1) << name;  // mono
    EXPECT_EQ(U32(wav, 24), 22050u) << name;
    EXPECT_EQ(U16(wav, 34), 16) << name;
    EXPECT_EQ(U32(wav, 40), wav.size() - 44) << name;  // data size matches the file
    // Not silent.
    int peak = 0;
    // Samples are two bytes each. The cast to int16_t brings back the sign, and widening to int
    // keeps abs valid for -32768.
    for (std::size_t i = 44; i + 1 < wav.size(); i += 2)
      peak = std::max(peak, std::abs(int(int16_t(U16(wav, i)))));
    EXPECT_GT(peak, 3000) << name;
  }
  // Music loops last several seconds; effects stay short.
  EXPECT_GT(Bytes(dirs_[0] / "Sound" / "bgm1.wav").size(), 22050u * 2 * 8);
  // One second is 22050 samples of 2 bytes, 44100 bytes. The effect must stay under 22050 bytes,
  // half a second, while the loop above must exceed 352800 bytes, 8 seconds.
  EXPECT_LT(Bytes(dirs_[0] / "Sound" / "button.wav").size(), 22050u * 2 / 2);
}

TEST_F(SoundGenTest, SameBytesOnEveryRun) {
  for (const auto& entry : fs::directory_iterator(dirs_[0] / "Sound")) {
    // A clip missing from the second run reads as empty and so differs from the first.
    EXPECT_EQ(Bytes(entry.path()), Bytes(dirs_[1] / "Sound" / entry.path().filename()))
        << entry.path();
  }
}

}  // namespace
