/*
 * Declares the factories that pair a getter and setter with a way of computing values. Callers get
 * a TweenPlugin and store it in a TweenState, which owns it.
 */
#pragma once
// The value writers behind the builders. Internal to engine/tween.
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenState.h"

namespace engine::detail {

// Links for float, Vector2, Vector3 and Color, the types instantiated in the source file.
template <class V>
std::unique_ptr<TweenPlugin> MakeValuePlugin(std::function<V()> get, std::function<void(V)> set,
                                             V end);
/// A value with a fixed start (no getter).
std::unique_ptr<TweenPlugin> MakeFloatFromPlugin(float from, float to,
                                                 std::function<void(float)> set);
// end is a target angle or an amount to turn by, depending on mode.
std::unique_ptr<TweenPlugin> MakeRotatePlugin(std::function<Vector3()> get,
                                              std::function<void(Vector3)> set, Vector3 end,
                                              RotateMode mode);
// AddShake fills this by position, so the order of the fields matters.
struct ShakeSettings {
  float seconds = 1;
  Vector3 strength{1, 1, 0};
  // Moves per second; the total is rounded and at least 2.
  int vibrato = 10;
  // Degrees by which each swing may stray either way from a straight reversal.
  float randomness = 90;
  bool fadeOut = true;
};
/// get null: shakes around `origin`.
std::unique_ptr<TweenPlugin> MakeShakePlugin(std::function<Vector3()> get,
                                             std::function<void(Vector3)> set, Vector3 origin,
                                             ShakeSettings settings, Random& random);
/// get null: types from `from`.
std::unique_ptr<TweenPlugin> MakeTextPlugin(std::function<std::string()> get,
                                            std::function<void(std::string)> set, std::string from,
                                            std::string to, bool richText);

}  // namespace engine::detail
