#pragma once
/// Window: the game's desktop window (SDL2), 540x960 portrait by default, resizable,
/// the 1080x1920 design area letterboxed into it. The windowed runner polls it once
/// per frame, pushes its pointer events into Input and draws with its Graphics.
/// The mouse is the finger: the left button down, motion while held, and up. The
/// keyboard types into the focused text field: text input (on only while a field has
/// the focus), Backspace, and Enter (also the keypad's).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/render/Graphics.h"

namespace engine {

struct WindowOptions {
  int width = 540;
  int height = 960;
  std::string title = "skymerge";
  bool resizable = true;
  /// SDL render driver ("software" gives the same pixels as headless frames); empty:
  /// SDL_RENDER_DRIVER, else "software" on an X server without direct rendering (GL
  /// would be drawn on the CPU there, and dearer), else SDL's fastest.
  std::string renderDriver;
  /// The sprite sheets the first frame draws ("Sprite/sprite_ui"), decoded while the
  /// window opens; the others decode when first drawn. Empty: all at once.
  std::vector<std::string> firstSheets;
};

/// Typed text, or an editing key when `key` is set.
struct KeyboardEvent {
  std::string text;  // UTF-8
  std::optional<Key> key;
};

/// What happened to the window since the last Poll.
struct WindowEvents {
  std::vector<PointerEvent> pointer;  // design pixels
  std::vector<KeyboardEvent> keyboard;
  bool quitRequested = false;         // the window was closed
  /// Set when the game went to the background (focus lost, minimised: true) or came
  /// back (false); unset when nothing changed.
  std::optional<bool> background;
  /// The window's content needs drawing again (shown, uncovered, resized).
  bool redraw = false;
};

class Window {
 public:
  /// The window, or empty when no display can be opened (SDL's windowless drivers
  /// count as none unless SDL_VIDEODRIVER names them); the runner then says so and
  /// points at --headless.
  static std::unique_ptr<Window> Open(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  WindowEvents Poll();
  /// Switches SDL's text input on or off (the runner asks for it while a field has the
  /// focus); nothing when unchanged.
  void SetTextInput(bool on);
  Graphics& GetGraphics();
  /// A window pixel (mouse coordinates) to design pixels through the letterbox.
  Vector2 ToDesign(Vector2 windowPixel) const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
