// The window's frames drawn in part over the last one show what whole frames show: the
// game played in its real window on a private X server with the frame check on
// (SKYMERGE_FRAME_CHECK), each frame read back and compared with the same frame drawn
// whole. Popups over dimmed screens, a battle and its result, the shop and its scrolled
// list, the lucky wheel's spins.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Program.h"
#include "engine/app/Runner.h"
#include "engine/base/Clock.h"
#include "game/core/Singleton.h"
#include "tests/app/XSession.h"

namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(WindowFrames, PartialFramesShowWhatWholeFramesShow) {
  std::string error;
  auto server = xsession::XServer::Start(error);
  ASSERT_TRUE(server) << error;
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SKYMERGE_SERVER_TIME", "1767225600", 1);
  // The wheel lands elsewhere with each seed.
  for (const uint64_t seed : {5u, 11u}) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("skymerge-frames-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    std::filesystem::remove_all(folder);
    const std::filesystem::path check = folder / "check";
    setenv("SKYMERGE_FRAME_CHECK", check.c_str(), 1);
    engine::RunOptions options;
    options.dataDir = (folder / "data").string();
    options.script = APP_SCRIPTS "/window_frames.txt";
    options.seed = seed;
    options.clock = 1767225600;
    options.quiet = true;
    EXPECT_EQ(skymerge::RunProgram(options, {}), 0) << "seed " << seed;
    Singletons::ResetAll();
    engine::Clock::UseReal();
    unsetenv("SKYMERGE_FRAME_CHECK");
    const std::string report = ReadAll(check / "report.txt");
    std::printf("seed %llu: %s", static_cast<unsigned long long>(seed), report.c_str());
    EXPECT_NE(report.find("drawn in part"), std::string::npos) << report;
    EXPECT_NE(report.find("\ndiffering 0\n"), std::string::npos)
        << "seed " << seed << ", pictured in " << check << ":\n"
        << report;
  }
  unsetenv("SKYMERGE_SERVER_TIME");
}

}  // namespace
