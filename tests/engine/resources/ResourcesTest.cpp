/*
 * Checks how an asset path turns into a file or its text: extension guessing, refusal of paths
 * that leave the root, the order of the two roots, and caching. Each test runs against a fresh
 * temporary tree that SetUp writes and then hands to Resources through SetRoot and
 * SetGeneratedRoot. Resources is used through static calls, so roots and cached text outlive a
 * test, and TearDown resets them before the folder goes. Expected failures are read back through
 * LogCapture.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// A temporary asset root inside a temporary folder, so that "outside the root" exists.
class ResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in this array, so it has to be writable and afterwards holds the
    // real folder name.
    char pattern[] = "/tmp/skymerge-res-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    outer_ = pattern;
    root_ = outer_ / "assets";
    Write("Json/Level.json", "level json");
    Write("Json/Level.txt", "level txt");
    Write("Notes/readme.txt", "readme");
    Write("ui_mainview.layout.json", "layout");
    Write("Data/raw.bin", "raw");
    Write("Sound/button.ogg", "ogg");
    Write("Sound/coin.wav", "wav");
    Write("Sound/coin.ogg", "ogg");
    // A directory with a text extension: the candidate "Folder.json" exists but must not count as
    // a file.
    fs::create_directories(root_ / "Folder.json");
    std::ofstream(outer_ / "secret.json") << "secret";
    // Set before the WriteGenerated calls, which build their paths from it.
    gen_ = outer_ / "gen";
    WriteGenerated("Sound/made.wav", "made");
    WriteGenerated("Json/Level.json", "generated level");
    Resources::SetRoot(root_);
    Resources::SetGeneratedRoot(gen_);
  }
  void TearDown() override {
    Resources::ResetForTests();
    fs::remove_all(outer_);
  }
  void Write(const std::string& relative, const std::string& text) {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }

  void WriteGenerated(const std::string& relative, const std::string& text) {
    fs::create_directories((gen_ / relative).parent_path());
    std::ofstream(gen_ / relative, std::ios::binary) << text;
  }

  fs::path outer_, root_, gen_;
};

struct TextCase {
  const char* path;
  std::optional<std::string> text;
  const char* error;  // part of the logged error, when the load fails
};

class LoadTextCase : public ResourcesTest, public testing::WithParamInterface<TextCase> {};

TEST_P(LoadTextCase, ResolvesUnderRoot) {
  const TextCase& c = GetParam();
  LogCapture log;
  EXPECT_EQ(Resources::LoadText(c.path), c.text);
  // HasText must agree with LoadText and add no error of its own: a missing path gives exactly one
  // Error line for the two calls together.
  EXPECT_EQ(Resources::HasText(c.path), c.text.has_value());
  if (c.text) {
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  } else {
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(std::string("\"") + c.path + "\"", LogLevel::Error));
    EXPECT_TRUE(log.Contains(c.error, LogLevel::Error));
  }
}

// "Json/../../secret" goes from assets/Json up to assets and then to the outer folder, where
// secret.json does exist, so the refusal comes from the location and not from a missing file.
// "./Notes/readme" stays inside and loads.
INSTANTIATE_TEST_SUITE_P(
    Paths, LoadTextCase,
    testing::Values(TextCase{"Json/Level", "level json", ""},  // .json before .txt
                    TextCase{"Notes/readme", "readme", ""}, TextCase{"ui_mainview", "layout", ""},
                    TextCase{"Data/raw.bin", "raw", ""},
                    TextCase{"Json/Level.txt", "level txt", ""},
                    TextCase{"./Notes/readme", "readme", ""},
                    TextCase{"Json/Missing", std::nullopt, "no resource"},
                    TextCase{"Folder", std::nullopt, "no resource"},  // a directory is not text
                    TextCase{"../secret", std::nullopt, "outside the asset root"},
                    TextCase{"Json/../../secret", std::nullopt, "outside the asset root"},
                    TextCase{"/etc/hostname", std::nullopt, "outside the asset root"},
                    TextCase{"", std::nullopt, "outside the asset root"}));

TEST_F(ResourcesTest, GeneratedRootIsSearchedAfterRoot) {
  EXPECT_EQ(Resources::ResolveFile("Sound/made", {".wav"}), gen_ / "Sound/made.wav");
  EXPECT_EQ(Resources::LoadText("Json/Level"), "level json");  // authored wins
  // A folder that was never created, so "Sound/made" has nowhere left to be found.
  Resources::SetGeneratedRoot(outer_ / "elsewhere");
  LogCapture log;
  EXPECT_EQ(Resources::ResolveFile("Sound/made", {".wav"}), std::nullopt);
}

TEST_F(ResourcesTest, TextIsCachedUntilCleared) {
  EXPECT_EQ(Resources::LoadText("Notes/readme"), "readme");
  // The file on disk changes here, yet the next load still returns the old text until ClearCache.
  Write("Notes/readme.txt", "edited");
  EXPECT_EQ(Resources::LoadText("Notes/readme"), "readme");
  Resources::ClearCache();
  EXPECT_EQ(Resources::LoadText("Notes/readme"), "edited");
}

TEST_F(ResourcesTest, RootComesFromSetRootThenEnvironment) {
  fs::path other = outer_ / "other";
  fs::create_directories(other);
  std::ofstream(other / "only.txt") << "from env";
  setenv("SKYMERGE_ASSETS", other.c_str(), 1);
  EXPECT_FALSE(Resources::HasText("only"));  // SetRoot wins
  // An empty path withdraws the explicit root and lets the environment variable decide. The
  // earlier miss for "only" must not stick to the new root.
  Resources::SetRoot({});
  EXPECT_EQ(Resources::Root(), other);
  EXPECT_EQ(Resources::LoadText("only"), "from env");
  unsetenv("SKYMERGE_ASSETS");
  // The variable is consulted again once it is gone, so its value is not kept from the first
  // lookup.
  EXPECT_NE(Resources::Root(), other);
}

TEST_F(ResourcesTest, ResolveFileTriesExtensionsInOrder) {
  EXPECT_EQ(Resources::ResolveFile("Sound/coin", {".wav", ".ogg"}), root_ / "Sound/coin.wav");
  EXPECT_EQ(Resources::ResolveFile("Sound/button", {".wav", ".ogg"}), root_ / "Sound/button.ogg");
  // A path that exists as written wins over the extension list, even though coin.wav is there too.
  EXPECT_EQ(Resources::ResolveFile("Sound/coin.ogg", {".wav"}), root_ / "Sound/coin.ogg");
  LogCapture log;
  EXPECT_EQ(Resources::ResolveFile("Sound/none", {".wav"}), std::nullopt);
  EXPECT_EQ(Resources::ResolveFile("../secret", {".json"}), std::nullopt);
  EXPECT_TRUE(log.Contains("\"Sound/none\"", LogLevel::Error));
  EXPECT_TRUE(log.Contains("\"../secret\"", LogLevel::Error));
}

}  // namespace
}  // namespace engine
