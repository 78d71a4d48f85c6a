#pragma once
/// Battle values that carry a test-tool name but are used in every build.
#include <array>
#include <cstdint>

#include "engine/base/Math.h"

struct TestData {
  /// Battles started so far; the next battle music is gamingBgms[gamingBgmIndex % 3].
  static inline int gamingBgmIndex = 0;
  static inline const std::array<const char*, 3> gamingBgms = {"Sound/bgm1", "Sound/bgm3",
                                                               "Sound/bgm5"};
  /// The player aircraft may also move vertically while dragged.
  static inline bool isTestMode = true;
  /// Where the press that started the battle was.
  static inline engine::Vector2 clickStartPos;
  /// Whole Unix seconds when the current battle started; 0 outside battles.
  static inline int64_t battleTime = 0;

  /// The music of the next battle, counting it.
  static const char* NextGamingBgm() { return gamingBgms[gamingBgmIndex++ % 3]; }
  static void ResetForTests() {
    gamingBgmIndex = 0;
    isTestMode = true;
    clickStartPos = {};
    battleTime = 0;
  }
};
