/*
 * Holds the process-wide store and the typed reads of the in-memory one. The shared slot starts
 * with a MemoryStore and SetShared never leaves it null, so Shared() dereferences it unchecked.
 * The three getters share one lookup.
 */
#include "engine/store/MemoryStore.h"

#include <utility>

namespace engine {
namespace {

std::unique_ptr<KeyValueStore>& SharedSlot() {
  static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryStore>();
  return store;
}

template <class T, class Map>
T Read(const Map& values, const std::string& key, T fallback) {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  // No conversion between types: after SetInt("a", 5), GetFloat("a", 1) gives 1, not 5.
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  return fallback;
}

}  // namespace

KeyValueStore& KeyValueStore::Shared() { return *SharedSlot(); }

void KeyValueStore::SetShared(std::unique_ptr<KeyValueStore> store) {
  // Assigning destroys the previous store, so references taken from Shared() before this dangle.
  // Null installs a fresh, empty MemoryStore.
  SharedSlot() = store ? std::move(store) : std::make_unique<MemoryStore>();
}

int MemoryStore::GetInt(const std::string& key, int defaultValue) const {
  return Read<int>(values_, key, defaultValue);
}

float MemoryStore::GetFloat(const std::string& key, float defaultValue) const {
  return Read<float>(values_, key, defaultValue);
}

std::string MemoryStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return Read<std::string>(values_, key, defaultValue);
}

ValueKind MemoryStore::KindOf(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return ValueKind::None;
  if (std::holds_alternative<int>(it->second)) return ValueKind::Int;
  if (std::holds_alternative<float>(it->second)) return ValueKind::Float;
  return ValueKind::String;
}

}  // namespace engine
