#pragma once
/// Typed access to the engine's key-value store, with the two encodings the store lacks:
/// a bool is the int 1 or 0 (only 1 reads true), and an int list under key K is
/// K + "Count" plus K + "0", K + "1" ... Writing a shorter list leaves the stale elements
/// of a longer one in the store, past the count, where nothing reads them.
#include <set>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"

class IPlayerPrefs {
 public:
  virtual ~IPlayerPrefs() = default;
  virtual int GetInt(const std::string& key, int defaultValue) = 0;
  virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
  /// defaultValue is the default of the count and of every element.
  virtual std::vector<int> GetListInt(const std::string& key, int defaultValue) = 0;
  virtual bool HasKey(const std::string& key) = 0;
  /// What the store holds under key (Unreadable: a saved value of no kind; Get gives the
  /// default).
  virtual engine::ValueKind KindOf(const std::string& key) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetBool(const std::string& key, bool value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void SetListInt(const std::string& key, const std::vector<int>& value) = 0;
};

/// IPlayerPrefs over a store: the process-wide one (KeyValueStore::Shared(), read at
/// each call) unless a store is given.
class GamePrefs : public IPlayerPrefs {
 public:
  GamePrefs() = default;
  explicit GamePrefs(engine::KeyValueStore& store) : store_(&store) {}

  int GetInt(const std::string& key, int defaultValue) override;
  bool GetBool(const std::string& key, bool defaultValue) override;
  float GetFloat(const std::string& key, float defaultValue) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  std::vector<int> GetListInt(const std::string& key, int defaultValue) override;
  bool HasKey(const std::string& key) override;
  engine::ValueKind KindOf(const std::string& key) override;
  void SetInt(const std::string& key, int value) override;
  void SetBool(const std::string& key, bool value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void SetListInt(const std::string& key, const std::vector<int>& value) override;

 private:
  engine::KeyValueStore& Store() const;
  void WarnWrongType(const std::string& key, const char* wanted, const std::string& fallback);
  engine::KeyValueStore* store_ = nullptr;
  std::set<std::string> warned_;  // keys already reported as of the wrong type
};
