#pragma once
/// The speed-up purchase, without a screen: `add` {seconds, rate} goes to the bank through
/// "TIMER_SPEED_UP" (SpeedUpCommand.h), for diamonds or after a rewarded video, while the
/// bank holds less than `maxBank` seconds. The payment and the bank are saved together in
/// one SaveScope.
#include <vector>

enum class SpeedUpResult { Bought, BankFull, NotEnoughDiamonds };

struct SpeedUpOffer {
  float diamondCost = 10;
  double maxBank = 1440;
  std::vector<int> add = {150, 2};
};

/// Whether the bank is too full to sell another.
bool SpeedUpBankFull(const SpeedUpOffer& offer);
/// Pays offer.diamondCost and adds the time.
SpeedUpResult BuySpeedUp(const SpeedUpOffer& offer);
/// A video started while the bank had room was watched to its reward: adds the time.
void BuySpeedUpByVideo(const SpeedUpOffer& offer);
