#pragma once
/// The daily features' purchases, without a screen: the supply crate, a scene of the scene
/// shop and the gold exchange. Each checks, pays through the Wallet, changes all it changes
/// and writes every affected model's keys in one SaveScope (one durable save), and returns
/// an outcome that the screen turns into a toast, a view or a sound. Main thread only.
#include <functional>

class SceneProxy;

enum class RewardPurchaseResult {
  Bought,
  NotEnoughDiamonds,  // nothing paid
  AlreadyOwned,       // nothing paid
  NothingToBuy,       // nothing paid: no crate to open, no scene of that id, no earning
};

struct RewardPurchase {
  RewardPurchaseResult result = RewardPurchaseResult::NothingToBuy;
  double price = 0;   // what it cost (or would have), diamonds
  double amount = 0;  // what it paid: gold for the exchange
};

/// The supply crate for `cost` diamonds: `openCrate(true)` (the crate's callback) drops
/// its boxes and queues those without a place; the board, the queue and the payment are
/// saved together. Without a crate nothing is paid.
RewardPurchase BuySupplyCrate(const std::function<void(bool)>& openCrate, double cost);
/// The same for a rewarded video: the opened crate and its boxes in one save.
RewardPurchase TakeSupplyCrate(const std::function<void(bool)>& openCrate);

/// Scene `id` of the shop at its `Cost`: owned, its bonus granted at once
/// (GameDataHelper::SetSceneBuff), and saved with the payment and the earning buffs.
RewardPurchase BuyScene(const SceneProxy& shop, int id);

/// `hours` of the board's earning for `diamonds`, credited with the coin flight
/// ("COIN_ADD_ANIM"). An empty board (no earning) sells nothing.
RewardPurchase ExchangeGoldForDiamonds(int diamonds, int hours);
/// The same paid by a rewarded video.
RewardPurchase ExchangeGoldForVideo(int hours);
