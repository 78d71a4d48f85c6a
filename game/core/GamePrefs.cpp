/*
 * Reads and writes saved values through one key-value store, building bools and int lists out of
 * its ints. Each call goes straight to the store; the only thing remembered is which keys were
 * already warned about. When a scalar getter gets its default back for a key that exists, it asks
 * again with another default to find out whether the saved value has the wrong type.
 */
#include "game/core/GamePrefs.h"

#include <cmath>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"

namespace {
// A corrupt count must not make us read (or allocate) millions of elements.
constexpr int kMaxListCount = 100000;

}  // namespace

// The store answers the default for a key kept with another type; asking with a second
// default tells the two apart. Each key is reported once.
void GamePrefs::WarnWrongType(const std::string& key, const char* wanted,
                              const std::string& fallback) {
  // The set is shared by the getters of this object, so a key reported as a bad integer stays
  // silent when it is later read as text.
  if (!warned_.insert(key).second) return;
  engine::Log::Warning("GamePrefs: saved \"" + key + "\" is not " + wanted + "; using " + fallback);
}

// A store given to the constructor is borrowed and must outlive this object.
engine::KeyValueStore& GamePrefs::Store() const {
  return store_ ? *store_ : engine::KeyValueStore::Shared();
}

int GamePrefs::GetInt(const std::string& key, int defaultValue) {
  const engine::KeyValueStore& store = Store();
  const int value = store.GetInt(key, defaultValue);
  // Flipping the lowest bit gives a different default without overflow. With default 0 the second
  // ask uses 1: a saved 0 still answers 0 and stays silent, while saved text answers 1 and is
  // reported.
  if (value == defaultValue && store.HasKey(key) && store.GetInt(key, defaultValue ^ 1) != value) {
    WarnWrongType(key, "an integer", std::to_string(defaultValue));
  }
  return value;
}

bool GamePrefs::GetBool(const std::string& key, bool defaultValue) {
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}

float GamePrefs::GetFloat(const std::string& key, float defaultValue) {
  const engine::KeyValueStore& store = Store();
  const float value = store.GetFloat(key, defaultValue);
  // NaN is the second default because no ordinary default can equal it.
  if (value == defaultValue && store.HasKey(key) && std::isnan(store.GetFloat(key, NAN))) {
    std::ostringstream text;
    text << defaultValue;
    WarnWrongType(key, "a number", text.str());
  }
  return value;
}

std::string GamePrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const engine::KeyValueStore& store = Store();
  std::string value = store.GetString(key, defaultValue);
  if (value == defaultValue && store.HasKey(key) &&
      store.GetString(key, defaultValue + "?") != value) {
    WarnWrongType(key, "text", "\"" + defaultValue + "\"");
  }
  return value;
}

std::vector<int> GamePrefs::GetListInt(const std::string& key, int defaultValue) {
  // These reads bypass GetInt above, so a count or element of the wrong type takes the default
  // without a warning.
  int count = Store().GetInt(key + "Count", defaultValue);
  std::vector<int> list;
  if (count <= 0) return list;
  if (count > kMaxListCount) {
    engine::Log::Warning("GamePrefs: " + key + "Count " + std::to_string(count) +
                         " is not a list length; reading an empty list");
    return list;
  }
  list.reserve(count);
  for (int i = 0; i < count; ++i)
    list.push_back(Store().GetInt(key + std::to_string(i), defaultValue));
  return list;
}

bool GamePrefs::HasKey(const std::string& key) {
  return Store().HasKey(key);
}

engine::ValueKind GamePrefs::KindOf(const std::string& key) {
  return Store().KindOf(key);
}

void GamePrefs::SetInt(const std::string& key, int value) {
  Store().SetInt(key, value);
}

void GamePrefs::SetBool(const std::string& key, bool value) {
  Store().SetInt(key, value ? 1 : 0);
}

void GamePrefs::SetFloat(const std::string& key, float value) {
  Store().SetFloat(key, value);
}

void GamePrefs::SetString(const std::string& key, const std::string& value) {
  Store().SetString(key, value);
}

void GamePrefs::SetListInt(const std::string& key, const std::vector<int>& value) {
  engine::KeyValueStore& store = Store();
  // Only the entries that changed: a long list that loses its front entry keeps most.
  for (std::size_t i = 0; i < value.size(); ++i) {
    const std::string entry = key + std::to_string(i);
    // Without the kind check an absent entry would answer 0, and a new 0 would be skipped and
    // never stored.
    if (store.KindOf(entry) == engine::ValueKind::Int && store.GetInt(entry, 0) == value[i]) {
      continue;
    }
    store.SetInt(entry, value[i]);
  }
  // Written even when no entry changed, since the length alone may differ; an empty list writes
  // just this 0.
  store.SetInt(key + "Count", static_cast<int>(value.size()));
}
