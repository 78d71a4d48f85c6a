#pragma once
/// Start-up wiring of the daily-feature screens into the daily managers: RewardsSeams'
/// showView / showViewCallBack open registered views through the screen manager (the
/// VIP level-up's reward popup, the airdrop crate), and, when nothing set it yet, its
/// playSound plays through the sound manager. Call once at start-up, after the views are
/// registered.
void InstallRewardScreenSeams();
