#pragma once
/// Seedable random source with the engine's range rules: integer ranges exclude the
/// top, float ranges include both ends. Shared() is the process-wide source the game
/// draws from; the runner and the test fixture seed it.
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);

  /// Uniform in [min, max); returns min when max <= min.
  int Range(int min, int max);
  /// Uniform in [min, max], both ends reachable; the order of the bounds does not matter.
  float Range(float min, float max);
  /// Uniform in [0, 1].
  float Value();
  uint64_t NextU64();

  static Random& Shared();

 private:
  uint64_t state_[4];
};

}  // namespace engine
