#pragma once
/// The key-value store the game saves into: int, float and string values by key. Writes
/// are visible at once to reads; Save makes them durable (for stores that persist).
/// The process-wide store is KeyValueStore::Shared(); the runner installs the durable
/// one, tests an in-memory one.
#include <memory>
#include <string>

namespace engine {

/// What a key holds: the kind it was set with, or Unreadable for a saved value that is
/// none of the three (a NULL, text or a fraction under an int, an int beyond 32 bits,
/// text under a float, an unknown type).
enum class ValueKind { None, Int, Float, String, Unreadable };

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
  /// None for an absent key. An Unreadable key is present (HasKey) and every Get of it
  /// returns the default; setting the key replaces it.
  virtual ValueKind KindOf(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  virtual void Save() = 0;

  /// The installed store; a MemoryStore until something else is installed.
  static KeyValueStore& Shared();
  static void SetShared(std::unique_ptr<KeyValueStore> store);
};

}  // namespace engine
