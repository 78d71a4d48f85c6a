/*
 * Stands in for the plain in-memory store in tests that check call order. Each override appends
 * its key to one of two lists and then passes the call on to MemoryStore, so stored values behave
 * as usual. A test's own direct calls are recorded as well.
 */
#pragma once
// A MemoryStore that records the keys read and written, in order.
#include <string>
#include <vector>

#include "engine/store/MemoryStore.h"

class RecordingStore : public engine::MemoryStore {
 public:
  int GetInt(const std::string& key, int defaultValue) const override {
    reads.push_back(key);
    return MemoryStore::GetInt(key, defaultValue);
  }
  float GetFloat(const std::string& key, float defaultValue) const override {
    reads.push_back(key);
    return MemoryStore::GetFloat(key, defaultValue);
  }
  std::string GetString(const std::string& key, const std::string& defaultValue) const override {
    reads.push_back(key);
    return MemoryStore::GetString(key, defaultValue);
  }
  void SetInt(const std::string& key, int value) override {
    writes.push_back(key);
    MemoryStore::SetInt(key, value);
  }
  void SetFloat(const std::string& key, float value) override {
    writes.push_back(key);
    MemoryStore::SetFloat(key, value);
  }
  void SetString(const std::string& key, const std::string& value) override {
    writes.push_back(key);
    MemoryStore::SetString(key, value);
  }

  // Mutable because the getters are const and still have to record their key.
  mutable std::vector<std::string> reads;
  std::vector<std::string> writes;
};
