#pragma once
/// The board's purchases, without a screen: each checks, pays through the Wallet, changes
/// the board and advances the price in one SaveScope (one durable save), and returns an
/// outcome that the screen turns into a toast, a view or a sound.
///
/// A gold purchase rolls the upgrade offer (PlaneUpManager::CheckShowPlaneUp) once paid for
/// certain: when it opens, the price is paid and advanced and the aircraft is saved, in the
/// same save, as an upgrade box held on the gift helper's queue; the offer's screen then
/// delivers it or the better one (PlaneDelivery::DeliverOffered), and a run that ends with
/// the offer open finds it as a plain pending box at the next start. An aircraft bought
/// onto the board is placed on a free place; one bought as a box drops a gift box of
/// `giftKind` holding it.
class MergeSystem;
class MergeTarget;

enum class PurchaseResult {
  Bought,
  UpgradeOffered,     // paid; the upgrade offer delivers the aircraft
  BoardFull,          // nothing paid
  NotEnoughGold,      // nothing paid
  NotEnoughDiamonds,  // nothing paid
  NoSuchAircraft,     // nothing paid; logged as an error
};

struct AircraftPurchase {
  PurchaseResult result = PurchaseResult::NoSuchAircraft;
  int id = 0;                      // the aircraft
  double price = 0;                // what it cost (or would have)
  MergeTarget* placed = nullptr;   // bought onto the board: the new aircraft, to show
};

/// How a bought aircraft arrives.
struct Delivery {
  bool asBox = false;
  int giftKind = 0;
  static Delivery OnBoard() { return {}; }
  static Delivery AsBox(int giftKind) { return {true, giftKind}; }
};

/// At the gold price of the aircraft (its buy cost less the scene's discount).
AircraftPurchase BuyAircraftWithGold(MergeSystem& board, int id, Delivery delivery);
/// At the floored diamond price; always as a box of `giftKind`, never the upgrade offer.
AircraftPurchase BuyAircraftWithDiamonds(MergeSystem& board, int id, int giftKind);
