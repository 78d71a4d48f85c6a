#pragma once
/// The key-value store the game saves into: int, float and string values by key. Writes
/// are visible at once to reads; Save makes them durable (for stores that persist).
/// The process-wide store is KeyValueStore::Shared(); the runner installs the durable
/// one, tests an in-memory one.
#include <memory>
#include <string>

namespace engine {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  /// A Get of a key stored with another type returns the default.
  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual float GetFloat(const std::string& key, float defaultValue = 0) const = 0;
  virtual std::string GetString(const std::string& key,
                                const std::string& defaultValue = "") const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  virtual void Save() = 0;

  /// The installed store; a MemoryStore until something else is installed.
  static KeyValueStore& Shared();
  static void SetShared(std::unique_ptr<KeyValueStore> store);
};

}  // namespace engine
