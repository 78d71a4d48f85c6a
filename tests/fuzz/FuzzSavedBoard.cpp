// The saved board: any text as the saved aircraft and as the saved gift boxes.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/store/MemoryStore.h"
#include "game/economy/MergePrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  engine::Log::SetEcho(false);
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto store = std::make_unique<engine::MemoryStore>();
  store->SetString(MergePrefs::kTargets, text);
  store->SetString(MergePrefs::kGifts, text);
  store->SetString(MergePrefs::kOffline, text);
  engine::KeyValueStore::SetShared(std::move(store));
  MergePrefs prefs;
  prefs.LoadMergePrefs();
  prefs.GetMergeTarget();
  prefs.GetMergeGifts();
  prefs.GetOfflineTime();
  return 0;
}
