#pragma once
/// Scripted sessions for the headless runner: a text of one command a line, played
/// against a running Application the way a player would (frames of 1/60 s, the finger
/// at design pixels, the wall clock, the background). What only the game knows (where a
/// named object is on screen, the state snapshot) comes from a ScriptHost.
///
///   # comment                     (also after a command, except in a text to the line's end)
///   wait 2.5                      frames of 1/60 s
///   tap 540 1700                  down, a frame, up, a frame (design pixels, top left)
///   down X Y / move X Y / up X Y  one finger event, then a frame
///   drag X1 Y1 X2 Y2 SECONDS
///   tap-object PATH               at the screen point of a named object
///   down-object PATH / move-object PATH / up-object PATH
///                                 one finger event there, then a frame
///   drag-object PATH1 PATH2 SECONDS
///   clock +SECONDS                moves the wall clock (may be negative)
///   background SECONDS            pause, move the clock, resume
///   video reward|close|fail       how the next rewarded video ends
///   screenshot FILE.png
///   expect-text PATH TEXT         TEXT is the rest of the line
///   type TEXT                     types TEXT (the rest of the line) into the focused
///                                 field, then a frame; fails when no field has the focus
///   key enter|backspace           one editing key to the focused field, then a frame
///   state FILE.json               writes the state snapshot now
///   wait-until CONDITION [TIMEOUT] frames until CONDITION holds; fails after TIMEOUT
///                                 seconds (default 30). CONDITION is one of
///                                 screen NAME, no-screen NAME, object PATH,
///                                 text PATH TEXT (TEXT the rest of the line, or
///                                 "quoted" when a timeout follows), battle PHASE
///   quit                          saves and ends the run
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Application;

struct ScriptCommand {
  enum class Kind {
    Wait,
    Down,
    Move,
    Up,
    Tap,
    Drag,
    TapObject,
    DownObject,
    MoveObject,
    UpObject,
    DragObject,
    Clock,
    Background,
    Video,
    Screenshot,
    ExpectText,
    State,
    WaitUntil,
    Type,
    Key,
    Quit
  };
  /// What a wait-until waits for.
  enum class Condition { Screen, NoScreen, Object, Text, Battle };
  Kind kind = Kind::Wait;
  int line = 0;
  std::vector<float> numbers;
  std::string path;                         // object path, file name, video outcome or key
  std::string path2;                        // drag-object target
  std::string text;                         // expect-text, wait-until text, type
  Condition condition = Condition::Screen;  // wait-until; path holds the name, path or phase
};

/// The battle phases a `wait-until battle` may name.
inline constexpr const char* kBattlePhases[] = {"none",   "intro",    "running", "paused",
                                                "flyout", "continue", "result"};
/// Seconds a wait-until waits when the script gives no timeout.
inline constexpr float kDefaultWaitUntilSeconds = 30;

/// Parses a whole script. On the first bad line returns nullopt with `error` set to
/// "line N: reason".
std::optional<std::vector<ScriptCommand>> ParseScript(std::string_view text, std::string& error);

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  /// Design-pixel point of a named UI element or world object; nullopt when absent.
  virtual std::optional<Vector2> ScreenPointOf(const std::string& path) = 0;
  /// The text shown by a named object; nullopt when absent or not a text.
  virtual std::optional<std::string> TextOf(const std::string& path) = 0;
  /// Whether a named object exists and is active in the scene.
  virtual bool IsActive(const std::string& path) = 0;
  /// Names of the open screens (the snapshot's "screens").
  virtual std::vector<std::string> OpenScreens() = 0;
  /// The battle's phase (the snapshot's "battle.phase"); nullopt when it has none.
  virtual std::optional<std::string> BattlePhase() = 0;
  /// "reward", "close" or "fail".
  virtual void SetNextVideo(const std::string& outcome) = 0;
  virtual bool Screenshot(const std::string& file) = 0;
  /// The state snapshot as JSON text.
  virtual std::string StateJson() = 0;
};

enum class ScriptResult { Completed = 0, Failed = 1 };

/// Plays the commands; on a failed expectation, a missing object or a wait-until that
/// timed out stops and sets `failure` ("line N: ..."). A `quit` ends the run early as
/// Completed; so does `stop` answering true (asked before every frame), which quits the
/// Application as `quit` does. `frame` runs each frame (empty: Application::Frame of
/// 1/60 s; a window also draws it).
ScriptResult RunScript(Application& app, const std::vector<ScriptCommand>& commands,
                       ScriptHost& host, std::string& failure,
                       const std::function<bool()>& stop = {},
                       const std::function<void()>& frame = {});

/// Writes text to a file; false (and a logged error) when it cannot.
bool WriteTextFile(const std::string& file, const std::string& text);

}  // namespace engine
