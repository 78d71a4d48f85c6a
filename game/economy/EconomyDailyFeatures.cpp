/*
 * Holds the one features object that Use hands over and Get returns, throwing until then.
 */
#include "game/economy/EconomyDailyFeatures.h"

#include <stdexcept>

namespace {
// Not owned: the object must outlive its use through Get.
EconomyDailyFeatures* current = nullptr;
}  // namespace

void EconomyDailyFeatures::Use(EconomyDailyFeatures& features) {
  current = &features;
}

EconomyDailyFeatures& EconomyDailyFeatures::Get() {
  if (!current) throw std::logic_error("EconomyDailyFeatures: none handed over at start-up (Use)");
  return *current;
}

void EconomyDailyFeatures::ResetForTests() {
  current = nullptr;
}
