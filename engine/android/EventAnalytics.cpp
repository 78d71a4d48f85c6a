/*
 * Keeps an in-memory log of analytics calls that can be read back. Each event, level and app-state
 * method builds one record and passes it to Add, which appends it under the mutex; Records and
 * Clear work on the same list. The started and log flags are only stored and do not affect what is
 * recorded.
 */
#include "engine/android/EventAnalytics.h"

namespace engine::android {

using Kind = AnalyticsRecord::Kind;

void EventAnalytics::Start() {
  std::lock_guard lock(mutex_);
  started_ = true;
}

bool EventAnalytics::IsStarted() const {
  std::lock_guard lock(mutex_);
  return started_;
}

void EventAnalytics::SetLogEnabled(bool enabled) {
  std::lock_guard lock(mutex_);
  logEnabled_ = enabled;
}

bool EventAnalytics::IsLogEnabled() const {
  std::lock_guard lock(mutex_);
  return logEnabled_;
}

// The braces fill kind, id, label, attributes and value in that order, so a field added to
// AnalyticsRecord in between shifts the values here.
void EventAnalytics::Event(const std::string& id) {
  Add({Kind::Event, id, {}, {}, 0});
}
void EventAnalytics::Event(const std::string& id, const std::string& label) {
  Add({Kind::LabelEvent, id, label, {}, 0});
}
void EventAnalytics::Event(const std::string& id, const AnalyticsAttributes& attributes) {
  Add({Kind::AttributeEvent, id, {}, attributes, 0});
}
void EventAnalytics::EventValue(const std::string& id, const AnalyticsAttributes& attributes,
                                int value) {
  Add({Kind::ValueEvent, id, {}, attributes, value});
}
void EventAnalytics::StartLevel(const std::string& level) {
  Add({Kind::LevelStart, level, {}, {}, 0});
}
void EventAnalytics::FinishLevel(const std::string& level) {
  Add({Kind::LevelFinish, level, {}, {}, 0});
}
void EventAnalytics::FailLevel(const std::string& level) {
  Add({Kind::LevelFail, level, {}, {}, 0});
}
void EventAnalytics::OnPause() {
  Add({Kind::Pause, {}, {}, {}, 0});
}
void EventAnalytics::OnResume() {
  Add({Kind::Resume, {}, {}, {}, 0});
}
void EventAnalytics::OnKillProcess() {
  Add({Kind::KillProcess, {}, {}, {}, 0});
}

void EventAnalytics::Add(AnalyticsRecord record) {
  std::lock_guard lock(mutex_);
  records_.push_back(std::move(record));
}

// Returns a copy, so the caller can walk it while further events are added.
std::vector<AnalyticsRecord> EventAnalytics::Records() const {
  std::lock_guard lock(mutex_);
  return records_;
}

// Drops the records only; both flags keep their state.
void EventAnalytics::Clear() {
  std::lock_guard lock(mutex_);
  records_.clear();
}

}  // namespace engine::android
