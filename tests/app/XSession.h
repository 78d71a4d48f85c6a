#pragma once
// A private X server (Xvfb) for windowed tests, and a mouse on it that sends real X input
// events (XTest): the game's window receives them through SDL exactly as a player's.
#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace xsession {

/// Xvfb on a free display number, stopped with the object. Sets DISPLAY for this process.
class XServer {
 public:
  /// Empty with `error` set when Xvfb cannot be started.
  static std::unique_ptr<XServer> Start(std::string& error);
  ~XServer();
  const std::string& Display() const { return display_; }

 private:
  XServer(pid_t pid, std::string display) : pid_(pid), display_(std::move(display)) {}
  pid_t pid_;
  std::string display_;
};

/// The mouse on the X server, pointed at the top-level window titled `title` (the game's):
/// points are design pixels, mapped through the window's letterbox at each call, so a
/// resized window is still hit right.
class XMouse {
 public:
  static std::unique_ptr<XMouse> Connect(std::string& error);
  ~XMouse();

  /// Finds the window; false while it is not mapped yet.
  bool Find(const std::string& title);
  void MoveTo(engine::Vector2 design);
  void Press();
  void Release();
  /// Presses and lets go of each key named, by X keysym ("1", "BackSpace", "Return"):
  /// the keyboard of the same server, whose keys go to the window under the mouse.
  void Keys(const std::vector<std::string>& keysyms);
  /// Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW).
  void CloseWindow();
  /// Unmaps the window, as a minimise does, and maps and focuses it again.
  void HideWindow();
  void ShowWindow();
  /// Maps the window again but leaves the focus where it is (on no window here).
  void ShowWindowUnfocused();
  /// How many of the window's pixels are not black, as the X server holds them now.
  std::optional<long> LitPixels();
  /// The window's size in pixels.
  std::optional<std::pair<int, int>> WindowSize();

 private:
  struct Impl;
  explicit XMouse(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace xsession
