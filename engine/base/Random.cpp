/*
 * Produces repeatable random numbers: one seed is stretched into four state words, NextU64 steps
 * that state, and the range functions map its output. Each draw advances the state, so the order
 * of calls shapes the results.
 */
#include "engine/base/Random.h"

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(uint64_t seed) {
  // SplitMix advances the seed by reference, so the words come from four different inputs. Its
  // mixing is one-to-one, so they cannot all be zero, a state the generator would never leave.
  for (uint64_t& word : state_) word = SplitMix(seed);
}

// xoshiro256**
uint64_t Random::NextU64() {
  const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection keeps the draw uniform for spans that do not divide 2^64.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t draw;
  do draw = NextU64();
  while (draw >= limit);
  // For a span of 6 the top four draws are rejected, leaving a whole multiple of 6.
  return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 steps reach both 0 and 1.
  return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Random& Random::Shared() {
  static Random shared;
  return shared;
}

}  // namespace engine
