#pragma once
/// The engine log: plain messages at three levels. Lines go to every installed sink
/// (stderr by default); tests install a LogCapture to read them. Main thread only,
/// except Write, which may be called from any thread.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Message, Warning, Error };

struct LogEntry {
  LogLevel level = LogLevel::Message;
  std::string text;
};

class Log {
 public:
  static void Message(std::string_view text) { Write(LogLevel::Message, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  /// Counts since start-up (or the last ResetCounts), by level.
  static std::size_t Count(LogLevel level);
  static void ResetCounts();

  /// Whether lines also go to stderr (on by default; the runner's --quiet turns it off).
  static void SetEcho(bool echo);
  /// Lowest level echoed to stderr.
  static void SetEchoLevel(LogLevel level);

  using Sink = std::function<void(const LogEntry&)>;
  /// Returns a token for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int token);
};

/// Records every line written while it lives; nests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  /// Whether a line at this level contains the text.
  bool Contains(std::string_view text, LogLevel level) const;
  bool Contains(std::string_view text) const;
  std::size_t Count(LogLevel level) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  int token_;
};

}  // namespace engine
