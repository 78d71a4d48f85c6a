/*
 * Keeps one map from key to a variant of int, float or string. A setter replaces the whole
 * variant, so a key has one value and the type it was last set with. Getters and KindOf go by that
 * held type, and Save leaves the map alone.
 */
#pragma once
/// KeyValueStore held in memory: for tests and headless runs without a save folder.
/// Save counts calls so tests can check when the game saves.
#include <map>
#include <string>
#include <variant>

#include "engine/store/KeyValueStore.h"

namespace engine {

class MemoryStore : public KeyValueStore {
 public:
  int GetInt(const std::string& key, int defaultValue = 0) const override;
  float GetFloat(const std::string& key, float defaultValue = 0) const override;
  std::string GetString(const std::string& key,
                        const std::string& defaultValue = "") const override;
  void SetInt(const std::string& key, int value) override { values_[key] = value; }
  void SetFloat(const std::string& key, float value) override { values_[key] = value; }
  void SetString(const std::string& key, const std::string& value) override {
    values_[key] = value;
  }
  bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
  ValueKind KindOf(const std::string& key) const override;
  void DeleteKey(const std::string& key) override { values_.erase(key); }
  void DeleteAll() override { values_.clear(); }
  // Counts each call, even when nothing changed since the last one; DeleteAll does not reset the
  // count.
  void Save() override { ++saveCount_; }

  int SaveCount() const { return saveCount_; }
  std::size_t Size() const { return values_.size(); }

  using Value = std::variant<int, float, std::string>;
  // The live map, not a snapshot: later sets and deletes show through it.
  const std::map<std::string, Value>& Values() const { return values_; }

 private:
  std::map<std::string, Value> values_;
  int saveCount_ = 0;
};

}  // namespace engine
