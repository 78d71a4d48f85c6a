#pragma once
// The platform's options at an API level, the rest at their defaults.
#include "engine/android/AndroidPlatform.h"

inline engine::android::AndroidOptions Api(int level) {
  engine::android::AndroidOptions o;
  o.apiLevel = level;
  return o;
}
