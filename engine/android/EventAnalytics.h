#pragma once
/// Stand-in for the event-analytics package (Umeng-like): events by id, with a label,
/// with string attributes, with attributes and a whole-number value, level start /
/// finish / failure, and the app's pause / resume / end notices. Nothing leaves the
/// process: every call is recorded, in order. Owned by AndroidPlatform; main thread.
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine::android {

/// Attributes keep the order they were added in.
using AnalyticsAttributes = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsRecord {
  enum class Kind {
    Event,
    LabelEvent,
    AttributeEvent,
    ValueEvent,
    LevelStart,
    LevelFinish,
    LevelFail,
    Pause,
    Resume,
    KillProcess
  };
  Kind kind = Kind::Event;
  std::string id;     // event id or level text
  std::string label;  // LabelEvent only
  AnalyticsAttributes attributes;
  int value = 0;  // ValueEvent only
};

class EventAnalytics {
 public:
  void Start();
  bool IsStarted() const;
  void SetLogEnabled(bool enabled);
  bool IsLogEnabled() const;

  void Event(const std::string& id);
  void Event(const std::string& id, const std::string& label);
  void Event(const std::string& id, const AnalyticsAttributes& attributes);
  void EventValue(const std::string& id, const AnalyticsAttributes& attributes, int value);
  void StartLevel(const std::string& level);
  void FinishLevel(const std::string& level);
  void FailLevel(const std::string& level);
  void OnPause();
  void OnResume();
  void OnKillProcess();

  std::vector<AnalyticsRecord> Records() const;
  void Clear();

 private:
  void Add(AnalyticsRecord record);

  mutable std::mutex mutex_;
  bool started_ = false;
  bool logEnabled_ = false;
  std::vector<AnalyticsRecord> records_;
};

}  // namespace engine::android
