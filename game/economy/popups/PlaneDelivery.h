#pragma once
/// Where an aircraft bought or earned in the shop, new-aircraft and upgrade-offer screens
/// goes: a reward box holding it on the first free place, the board saved at once; with
/// the board full, a pending PlaneUp box on the board's gift helper (that box holds this
/// aircraft). A board built without a gift helper keeps the aircraft here, logged, and
/// drops its box on the first place that frees (checked every 0.05 s), so a paid purchase
/// is never lost. Process-wide singleton; main thread only.
#include <vector>

#include "engine/timer/Timer.h"
#include "game/core/Singleton.h"

class PlaneDelivery : public Singleton<PlaneDelivery> {
 public:
  ~PlaneDelivery();

  void Deliver(int id);
  /// Ends an upgrade offer for the `bought` aircraft by delivering `id` (the bought one or
  /// the better one): the purchase's hold on the gift helper, if any, goes in the same save.
  void DeliverOffered(int bought, int id);
  /// Aircraft waiting here for a place (a board without a gift helper), next first.
  const std::vector<int>& FallbackQueue() const { return _fallbackQueue; }

 private:
  friend class Singleton<PlaneDelivery>;
  PlaneDelivery() = default;
  void DrainFallback();

  std::vector<int> _fallbackQueue;
  engine::Timer _fallbackTimer;
};
