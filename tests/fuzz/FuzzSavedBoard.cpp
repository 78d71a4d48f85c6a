// The saved board: any text as the saved aircraft, gift boxes and pending boxes, as each
// saved earning buff and as the unclaimed offline offer, with its seconds and the buffs'
// count taken from the text's first bytes.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/store/MemoryStore.h"
#include "game/economy/MergePrefs.h"
#include "game/economy/earning/EarningBuffManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  engine::Log::SetEcho(false);
  const std::string text(reinterpret_cast<const char*>(data), size);
  const int first = size > 0 ? data[0] : 0;
  auto store = std::make_unique<engine::MemoryStore>();
  store->SetString(MergePrefs::kTargets, text);
  store->SetString(MergePrefs::kGifts, text);
  store->SetString(MergePrefs::kPending, text);
  store->SetString(MergePrefs::kOffline, text);
  store->SetString(MergePrefs::kOfflineEarning, text);
  store->SetInt(MergePrefs::kOfflineSeconds, (first - 64) * 1000003);
  store->SetInt("EarningBuffCountNew", first % 4);
  store->SetInt("EarningBuffClock", first % 2);
  for (int i = 0; i < 3; ++i) store->SetString("EarningBuffCountNew" + std::to_string(i), text);
  engine::KeyValueStore::SetShared(std::move(store));

  MergePrefs prefs;
  prefs.LoadMergePrefs();
  prefs.GetMergeTarget();
  prefs.GetMergeGifts();
  prefs.GetMergePending();
  prefs.GetOfflineTime();
  const MergePrefs::UnclaimedOffline offer = prefs.GetOfflineUnclaimed();
  // An offer read is a finite amount for seconds away; anything else reads none.
  if (offer.seconds > 0 && !(std::isfinite(offer.gold) && offer.gold >= 0)) std::abort();

  EarningBuffManager::ResetForTests();
  EarningBuffManager::Instance().Recovery();
  if (!std::isfinite(EarningBuffManager::Instance().GetBuff())) std::abort();
  EarningBuffManager::ResetForTests();
  return 0;
}
