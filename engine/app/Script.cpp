/*
 * Turns script text into a list of commands and plays them against a running application.
 * ParseScript splits a line into words, looks the first one up in kSyntax and checks the
 * arguments, so a bad line is reported before anything is played. RunScript then takes the list in
 * order, pushes finger and key events into Input and runs frames so the game can react; object
 * positions, texts and screens come from the ScriptHost. Durations are counted in frames, not in
 * real seconds. A quit or the stop callback ends the run early, still as Completed.
 */
#include "engine/app/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Script seconds become frame counts through this step. A frame callback given to RunScript
// replaces the call to Frame, but the counts are still reckoned at this length.
constexpr float kFrame = 1.0f / 60.0f;

struct Syntax {
  const char* word;
  ScriptCommand::Kind kind;
  int numbers;  // numbers after the word (after the paths for drag-object)
  int paths;
};

// The two counts fix how many words a line must have: drag-object, with 1 number and 2 paths,
// needs four. The counts for expect-text, type and wait-until go unused, since ParseScript handles
// those commands apart from the count check.
constexpr Syntax kSyntax[] = {
    {"wait", ScriptCommand::Kind::Wait, 1, 0},
    {"down", ScriptCommand::Kind::Down, 2, 0},
    {"move", ScriptCommand::Kind::Move, 2, 0},
    {"up", ScriptCommand::Kind::Up, 2, 0},
    {"tap", ScriptCommand::Kind::Tap, 2, 0},
    {"drag", ScriptCommand::Kind::Drag, 5, 0},
    {"tap-object", ScriptCommand::Kind::TapObject, 0, 1},
    {"down-object", ScriptCommand::Kind::DownObject, 0, 1},
    {"move-object", ScriptCommand::Kind::MoveObject, 0, 1},
    {"up-object", ScriptCommand::Kind::UpObject, 0, 1},
    {"drag-object", ScriptCommand::Kind::DragObject, 1, 2},
    {"clock", ScriptCommand::Kind::Clock, 1, 0},
    {"background", ScriptCommand::Kind::Background, 1, 0},
    {"video", ScriptCommand::Kind::Video, 0, 1},
    {"screenshot", ScriptCommand::Kind::Screenshot, 0, 1},
    {"expect-text", ScriptCommand::Kind::ExpectText, 0, 1},
    {"state", ScriptCommand::Kind::State, 0, 1},
    {"wait-until", ScriptCommand::Kind::WaitUntil, 0, 0},  // parsed by ParseWaitUntil
    {"type", ScriptCommand::Kind::Type, 0, 0},             // the rest of the line
    {"key", ScriptCommand::Kind::Key, 0, 1},
    {"quit", ScriptCommand::Kind::Quit, 0, 0},
};

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// from_chars does not take a leading plus, so it is skipped to let clock +60 through. The whole
// word must be used up, which refuses 5s, and isfinite refuses inf and nan, which from_chars would
// accept.
bool ParseNumber(const std::string& word, float& out) {
  const char* begin = word.data();
  if (!word.empty() && word[0] == '+') ++begin;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// The rest of the line after the first `skip` words.
std::string RestAfterWords(std::string_view line, int skip) {
  std::size_t i = 0;
  for (int w = 0; w < skip; ++w) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  }
  while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  // Spaces inside the text stay as written, which joining the split words again would lose; only
  // the ends are trimmed. If nothing is left, i equals the line's size and the result is empty.
  std::string rest(line.substr(i));
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
  return rest;
}

// The line up to a word that starts with '#'.
std::string_view WithoutComment(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    // A # inside a word is kept, so a path such as Item#2 survives, while tap 5 5 #ok is cut
    // before the #.
    if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
      return line.substr(0, i);
    }
  }
  return line;
}

long long FramesFor(float seconds) {
  // Written as a negated test so that NaN also gives 0.
  if (!(seconds > 0)) return 0;
  // Rounds to the nearest frame: 2.5 s gives 150, and 0.005 s is 0.3 of a frame and gives 0. The
  // cap keeps a huge number of seconds within what llround can return.
  return std::llround(std::min<double>(seconds / kFrame, 1e15));
}

struct ConditionWord {
  const char* word;
  ScriptCommand::Condition condition;
};

// Read in both directions: ParseWaitUntil looks a word up, and WordOf turns a condition back into
// its word for messages. A new condition needs a row here and a case in Holds.
constexpr ConditionWord kConditions[] = {
    {"screen", ScriptCommand::Condition::Screen}, {"no-screen", ScriptCommand::Condition::NoScreen},
    {"object", ScriptCommand::Condition::Object}, {"text", ScriptCommand::Condition::Text},
    {"battle", ScriptCommand::Condition::Battle},
};

const char* WordOf(ScriptCommand::Condition condition) {
  for (const ConditionWord& c : kConditions) {
    if (c.condition == condition) return c.word;
  }
  return "?";
}

// "wait-until CONDITION [TIMEOUT]"; fills command or returns the reason it cannot.
std::optional<std::string> ParseWaitUntil(std::string_view line,
                                          const std::vector<std::string>& words,
                                          ScriptCommand& command) {
  // Set first so that numbers holds one entry on each successful return; RunScript reads n[0] as
  // the timeout without checking.
  command.numbers = {kDefaultWaitUntilSeconds};
  if (words.size() < 2) return "wait-until needs a condition";
  const ConditionWord* found = nullptr;
  for (const ConditionWord& c : kConditions) {
    if (words[1] == c.word) found = &c;
  }
  if (!found) {
    return "wait-until takes screen, no-screen, object, text or battle, got '" + words[1] + "'";
  }
  command.condition = found->condition;
  // Here nullopt means success and a string is the reason for failure, as in ParseWaitUntil
  // itself, so the result can be returned directly.
  auto timeout = [&](const std::string& word) -> std::optional<std::string> {
    float seconds = 0;
    if (!ParseNumber(word, seconds)) return "not a number: '" + word + "'";
    if (seconds < 0) return "a timeout cannot be negative";
    command.numbers = {seconds};
    return std::nullopt;
  };

  if (command.condition == ScriptCommand::Condition::Text) {
    if (words.size() < 4) return "wait-until text needs a path and a text";
    command.path = words[2];
    std::string rest = RestAfterWords(line, 3);
    // Having at least four words means rest is not empty, so front is valid. Unquoted, the text
    // takes everything: hello 5 is waited for as written, with the default timeout. Quoted,
    // "hello" 5 waits up to 5 seconds for hello.
    if (rest.front() != '"') {
      command.text = rest;
      return std::nullopt;
    }
    // The text ends at the next quote and there is no escape, so a quoted text cannot contain a
    // quote.
    const auto close = rest.find('"', 1);
    if (close == std::string::npos) return "the text's closing quote is missing";
    command.text = rest.substr(1, close - 1);
    // ParseScript left the line whole because a # may belong to the text, so a comment after the
    // closing quote is removed here.
    const std::vector<std::string> after =
        Words(WithoutComment(std::string_view(rest).substr(close + 1)));
    if (after.empty()) return std::nullopt;
    if (after.size() > 1) return "only a timeout may follow the quoted text";
    return timeout(after[0]);
  }

  if (words.size() < 3 || words.size() > 4) {
    return std::string("wait-until ") + found->word + " takes a " +
           (command.condition == ScriptCommand::Condition::Object   ? "path"
            : command.condition == ScriptCommand::Condition::Battle ? "phase"
                                                                    : "name") +
           " and an optional timeout";
  }
  command.path = words[2];
  // A mistyped phase is caught while parsing; otherwise the wait would run on to its timeout
  // before the script failed.
  if (command.condition == ScriptCommand::Condition::Battle) {
    bool known = false;
    for (const char* phase : kBattlePhases) known = known || command.path == phase;
    if (!known) {
      return "a battle phase is none, intro, running, paused, flyout, continue or result, got '" +
             command.path + "'";
    }
  }
  if (words.size() == 4) return timeout(words[3]);
  return std::nullopt;
}

std::string Describe(const ScriptCommand& c) {
  std::string text = std::string("wait-until ") + WordOf(c.condition) + " " + c.path;
  if (c.condition == ScriptCommand::Condition::Text) text += " '" + c.text + "'";
  return text;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "none" : text;
}

std::string Seconds(double seconds) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f s", seconds);
  return buffer;
}

// Whether the condition holds now; when not, `seen` says what was found instead.
bool Holds(const ScriptCommand& c, ScriptHost& host, std::string& seen) {
  switch (c.condition) {
    case ScriptCommand::Condition::Screen:
    case ScriptCommand::Condition::NoScreen: {
      const std::vector<std::string> open = host.OpenScreens();
      const bool isOpen = std::find(open.begin(), open.end(), c.path) != open.end();
      seen = "open screens: " + Joined(open);
      // One comparison serves both words: screen wants the name in the list, no-screen wants it
      // out.
      return isOpen == (c.condition == ScriptCommand::Condition::Screen);
    }
    case ScriptCommand::Condition::Object:
      seen = "no active object of that path";
      return host.IsActive(c.path);
    case ScriptCommand::Condition::Text: {
      const auto text = host.TextOf(c.path);
      seen = text ? "found '" + *text + "'" : "no text at that path";
      return text && *text == c.text;
    }
    case ScriptCommand::Condition::Battle: {
      const auto phase = host.BattlePhase();
      seen = phase ? "battle phase '" + *phase + "'" : "no battle phase in the state";
      return phase && *phase == c.path;
    }
  }
  return false;
}

}  // namespace

// Empty and comment lines count towards lineNumber but add no command, so a message points at the
// right line of the script. Commands read before a bad line are dropped with it.
std::optional<std::vector<ScriptCommand>> ParseScript(std::string_view text, std::string& error) {
  std::vector<ScriptCommand> commands;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string> words = Words(line);
    // A trailing comment, except in a text that runs to the end of the line.
    const bool textToEnd =
        !words.empty() && (words[0] == "expect-text" || words[0] == "type" ||
                           (words[0] == "wait-until" && words.size() > 1 && words[1] == "text"));
    // The comment is cut before the words are counted; otherwise it would raise the count and fail
    // the check below.
    if (!textToEnd) {
      line = WithoutComment(line);
      words = Words(line);
    }
    if (words.empty() || words[0][0] == '#') {
      if (end == text.size()) break;
      continue;
    }
    auto fail = [&](const std::string& reason) {
      error = "line " + std::to_string(lineNumber) + ": " + reason;
      return std::nullopt;
    };
    const Syntax* syntax = nullptr;
    for (const Syntax& s : kSyntax) {
      if (words[0] == s.word) syntax = &s;
    }
    if (!syntax) return fail("unknown command '" + words[0] + "'");

    ScriptCommand command;
    command.kind = syntax->kind;
    command.line = lineNumber;
    const std::size_t expected = 1 + syntax->paths + syntax->numbers;
    if (syntax->kind == ScriptCommand::Kind::WaitUntil) {
      if (auto reason = ParseWaitUntil(line, words, command)) return fail(*reason);
    } else if (syntax->kind == ScriptCommand::Kind::ExpectText) {
      if (words.size() < 3) return fail("expect-text needs a path and a text");
      command.path = words[1];
      command.text = RestAfterWords(line, 2);
    } else if (syntax->kind == ScriptCommand::Kind::Type) {
      if (words.size() < 2) return fail("type needs a text");
      command.text = RestAfterWords(line, 1);
    } else {
      if (words.size() != expected) {
        return fail(words[0] + " takes " + std::to_string(expected - 1) + " arguments, got " +
                    std::to_string(words.size() - 1));
      }
      if (syntax->paths >= 1) command.path = words[1];
      if (syntax->paths >= 2) command.path2 = words[2];
      // Numbers come after the paths: for drag-object A B 2 the paths are words 1 and 2, and the
      // loop starts at word 3.
      for (std::size_t i = 1 + syntax->paths; i < words.size(); ++i) {
        float value = 0;
        if (!ParseNumber(words[i], value)) return fail("not a number: '" + words[i] + "'");
        command.numbers.push_back(value);
      }
    }
    if (command.kind == ScriptCommand::Kind::Video && command.path != "reward" &&
        command.path != "close" && command.path != "fail") {
      return fail("video takes reward, close or fail, got '" + command.path + "'");
    }
    if (command.kind == ScriptCommand::Kind::Key && command.path != "enter" &&
        command.path != "backspace") {
      return fail("key takes enter or backspace, got '" + command.path + "'");
    }
    // In these kinds the duration is the last number, and the count check above ensures there is
    // one. Clock is left out because it may go backwards; wait-until checks its own timeout.
    if ((command.kind == ScriptCommand::Kind::Wait ||
         command.kind == ScriptCommand::Kind::Background ||
         command.kind == ScriptCommand::Kind::Drag ||
         command.kind == ScriptCommand::Kind::DragObject) &&
        command.numbers.back() < 0) {
      return fail("a duration cannot be negative");
    }
    commands.push_back(std::move(command));
    if (end == text.size()) break;
  }
  return commands;
}

bool WriteTextFile(const std::string& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) {
    Log::Error("cannot write '" + file + "'");
    return false;
  }
  return true;
}

ScriptResult RunScript(Application& app, const std::vector<ScriptCommand>& commands,
                       ScriptHost& host, std::string& failure, const std::function<bool()>& stop,
                       const std::function<void()>& frame) {
  Input& input = app.GetInput();
  auto step = [&] {
    if (frame) {
      frame();
    } else {
      app.Frame(kFrame);
    }
  };
  // False once the run is over: the game quit, or `stop` asked for it (then quit here).
  auto running = [&] {
    // Calling this may quit the application, so it is more than a query. Once a quit is requested
    // stop is no longer asked, and both the frame loops and the command loop end.
    if (!app.QuitRequested() && stop && stop()) app.Quit();
    return !app.QuitRequested();
  };
  auto frames = [&](long long count) {
    for (long long i = 0; i < count && running(); ++i) step();
  };
  // The finger moves every frame, however long the drag lasts.
  auto drag = [&](Vector2 from, Vector2 to, float seconds) {
    input.Push({PointerPhase::Down, from, 0});
    frames(1);
    // A drag of 0 seconds still makes one move, straight to the target. From x 0 to 60 in 0.05 s
    // there are 3 steps, at 20, 40 and 60.
    const long long steps = std::max(1LL, FramesFor(seconds));
    for (long long i = 1; i <= steps && running(); ++i) {
      // Divided in double because a float cannot tell large step counts apart; only the finished
      // fraction is narrowed.
      const double t = static_cast<double>(i) / static_cast<double>(steps);
      input.Push({PointerPhase::Move, Lerp(from, to, static_cast<float>(t)), 0});
      frames(1);
    }
    input.Push({PointerPhase::Up, to, 0});
    frames(1);
  };
  auto fail = [&](const ScriptCommand& c, const std::string& reason) {
    failure = "line " + std::to_string(c.line) + ": " + reason;
    return ScriptResult::Failed;
  };

  for (const ScriptCommand& c : commands) {
    if (!running()) break;
    const auto& n = c.numbers;
    switch (c.kind) {
      case ScriptCommand::Kind::Wait:
        frames(FramesFor(n[0]));
        break;
      case ScriptCommand::Kind::Down:
      case ScriptCommand::Kind::Move:
      case ScriptCommand::Kind::Up: {
        const PointerPhase phase = c.kind == ScriptCommand::Kind::Down   ? PointerPhase::Down
                                   : c.kind == ScriptCommand::Kind::Move ? PointerPhase::Move
                                                                         : PointerPhase::Up;
        input.Push({phase, {n[0], n[1]}, 0});
        frames(1);
        break;
      }
      case ScriptCommand::Kind::Tap:
        // Press and release go in separate frames, so the game can see the finger down before it
        // goes up.
        input.Push({PointerPhase::Down, {n[0], n[1]}, 0});
        frames(1);
        input.Push({PointerPhase::Up, {n[0], n[1]}, 0});
        frames(1);
        break;
      case ScriptCommand::Kind::Drag:
        drag({n[0], n[1]}, {n[2], n[3]}, n[4]);
        break;
      case ScriptCommand::Kind::TapObject: {
        auto point = host.ScreenPointOf(c.path);
        if (!point) return fail(c, "no object '" + c.path + "'");
        input.Push({PointerPhase::Down, *point, 0});
        frames(1);
        input.Push({PointerPhase::Up, *point, 0});
        frames(1);
        break;
      }
      case ScriptCommand::Kind::DownObject:
      case ScriptCommand::Kind::MoveObject:
      case ScriptCommand::Kind::UpObject: {
        auto point = host.ScreenPointOf(c.path);
        if (!point) return fail(c, "no object '" + c.path + "'");
        const PointerPhase phase = c.kind == ScriptCommand::Kind::DownObject   ? PointerPhase::Down
                                   : c.kind == ScriptCommand::Kind::MoveObject ? PointerPhase::Move
                                                                               : PointerPhase::Up;
        input.Push({phase, *point, 0});
        frames(1);
        break;
      }
      case ScriptCommand::Kind::DragObject: {
        // Both points are found before the finger goes down, so a missing target fails without
        // leaving a drag half done. A target that moves during the drag is not followed.
        auto from = host.ScreenPointOf(c.path);
        if (!from) return fail(c, "no object '" + c.path + "'");
        auto to = host.ScreenPointOf(c.path2);
        if (!to) return fail(c, "no object '" + c.path2 + "'");
        drag(*from, *to, n[0]);
        break;
      }
      case ScriptCommand::Kind::Clock:
        // Advance takes the forward steps; a negative number is added to the current time instead,
        // so -60 at 1000 sets 940.
        if (n[0] >= 0) {
          Clock::Advance(n[0]);
        } else {
          Clock::SetUnixSeconds(Clock::UnixSeconds() + n[0]);
        }
        break;
      case ScriptCommand::Kind::Background:
        // The clock moves between Pause and Resume with no frame run in between, so the gap has
        // passed by the time the game resumes.
        app.Pause();
        Clock::Advance(n[0]);
        app.Resume();
        frames(1);
        break;
      case ScriptCommand::Kind::Video:
        host.SetNextVideo(c.path);
        break;
      case ScriptCommand::Kind::Screenshot:
        if (!host.Screenshot(c.path)) return fail(c, "cannot write screenshot '" + c.path + "'");
        break;
      case ScriptCommand::Kind::ExpectText: {
        auto text = host.TextOf(c.path);
        if (!text) return fail(c, "no text at '" + c.path + "'");
        if (*text != c.text) {
          return fail(c, "expected '" + c.text + "' at '" + c.path + "', found '" + *text + "'");
        }
        break;
      }
      case ScriptCommand::Kind::State:
        if (!WriteTextFile(c.path, host.StateJson())) {
          return fail(c, "cannot write state '" + c.path + "'");
        }
        break;
      case ScriptCommand::Kind::WaitUntil: {
        const long long limit = FramesFor(n[0]);
        long long waited = 0;
        std::string seen;
        // The condition is tested before any frame, so one that already holds costs no time and a
        // timeout of 0 still gets one test. With 0.05 s the limit is 3 frames, and up to 4 tests.
        while (!Holds(c, host, seen)) {
          if (waited >= limit) {
            return fail(c, Describe(c) + ": not met after " +
                               Seconds(static_cast<double>(waited) * kFrame) + " (" + seen + ")");
          }
          // Leaves just the wait; the test at the top of the command loop then ends the run as
          // Completed.
          if (!running()) break;
          step();
          ++waited;
        }
        break;
      }
      case ScriptCommand::Kind::Type:
      case ScriptCommand::Kind::Key:
        // The script has to give a field the focus first, for example with tap-object; without one
        // the command fails and nothing is pushed.
        if (!input.TextFocus()) return fail(c, "no text field has the focus");
        if (c.kind == ScriptCommand::Kind::Type) {
          input.PushText(c.text);
        } else {
          input.PushKey(c.path == "enter" ? Key::Enter : Key::Backspace);
        }
        frames(1);
        break;
      case ScriptCommand::Kind::Quit:
        // The remaining commands are not skipped here; the running test before the next one stops
        // them.
        app.Quit();
        break;
    }
  }
  return ScriptResult::Completed;
}

}  // namespace engine
