/*
 * Sends each line to stderr and to the installed sinks, and counts it by level. A single static
 * state behind a mutex holds the sinks, counters and echo settings. Write updates that state under
 * the lock, then calls copies of the sinks after releasing it. LogCapture is a sink tied to an
 * object's lifetime, which gathers entries for searching.
 */
#include "engine/base/Log.h"

#include <array>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  // Tokens count up and are not handed out again, so an old token cannot remove a newer sink.
  int nextToken = 1;
  // Indexed by the numeric value of LogLevel; a fourth level would need a larger array.
  std::array<std::size_t, 3> counts{};
  bool echo = true;
  LogLevel echoLevel = LogLevel::Message;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Message: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  LogEntry entry{level, std::string(text)};
  std::vector<Sink> sinks;
  {
    std::lock_guard lock(state.mutex);
    // Counted whatever the echo settings, so muted lines still show up in Count.
    ++state.counts[static_cast<std::size_t>(level)];
    if (state.echo && level >= state.echoLevel) {
      // A string_view need not end in a null, so the length is passed explicitly. Printing under
      // the lock keeps lines from different threads in order.
      std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    sinks.reserve(state.sinks.size());
    // Copies let a sink add or remove sinks during the calls; such a change takes effect from the
    // next line written.
    for (auto& [token, sink] : state.sinks) sinks.push_back(sink);
  }
  // Outside the lock: a sink may log in turn.
  for (auto& sink : sinks) sink(entry);
}

std::size_t Log::Count(LogLevel level) {
  std::lock_guard lock(State().mutex);
  return State().counts[static_cast<std::size_t>(level)];
}

void Log::ResetCounts() {
  std::lock_guard lock(State().mutex);
  State().counts = {};
}

void Log::SetEcho(bool echo) {
  std::lock_guard lock(State().mutex);
  State().echo = echo;
}

void Log::SetEchoLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().echoLevel = level;
}

int Log::AddSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  int token = State().nextToken++;
  State().sinks.emplace_back(token, std::move(sink));
  return token;
}

void Log::RemoveSink(int token) {
  std::lock_guard lock(State().mutex);
  auto& sinks = State().sinks;
  // An unknown token matches nothing and is ignored.
  std::erase_if(sinks, [token](const auto& entry) { return entry.first == token; });
}

// The sink holds a pointer to this object, so the object must stay in place until its destructor
// removes the sink.
LogCapture::LogCapture()
    : token_(Log::AddSink([this](const LogEntry& entry) { entries_.push_back(entry); })) {}

LogCapture::~LogCapture() { Log::RemoveSink(token_); }

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
  for (const LogEntry& entry : entries_) {
    if (entry.level == level && entry.text.find(text) != std::string::npos) return true;
  }
  return false;
}

bool LogCapture::Contains(std::string_view text) const {
  for (const LogEntry& entry : entries_) {
    if (entry.text.find(text) != std::string::npos) return true;
  }
  return false;
}

std::size_t LogCapture::Count(LogLevel level) const {
  std::size_t count = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (const LogEntry& entry : entries_) count += entry.level == level;
  return count;
}

}  // namespace engine
