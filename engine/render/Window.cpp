#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/render/DisplayCheck.h"
#include "engine/render/Letterbox.h"
#include "engine/render/SdlGraphics.h"
#include "engine/resources/Resources.h"

namespace engine {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlGraphics> graphics;
  bool pressed = false;
  Vector2 lastPointer;  // design pixels of the last pointer event
  bool background = false;
  bool minimised = false;
  bool focused = true;
  bool textInput = false;

  ~Impl() {
    graphics.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  // The mouse is the finger; touch screens already send mouse events too.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // Without an X or Wayland display there is nothing to show a window on; asking SDL
  // would only print the display libraries' complaints.
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const bool named = asked && *asked;
  const char* x11 = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  if (!named && !(x11 && *x11) && !(wayland && *wayland)) return nullptr;
  SdlGraphics::PreloadImageLibrary();  // for the sheets, while the display is connected
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Warning(std::string("Window: no display: ") + SDL_GetError());
    return nullptr;
  }
  // With no display SDL falls back to its offscreen driver: an invisible window that
  // no one could play in. Only a driver asked for by name (tests) may be windowless.
  const char* driver = SDL_GetCurrentVideoDriver();
  bool windowless =
      driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  if (windowless && !named) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  Uint32 flags = SDL_WINDOW_SHOWN | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (!impl->window) {
    Log::Warning(std::string("Window: cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  if (!options.renderDriver.empty()) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.renderDriver.c_str());
  } else if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !DisplayRendersOnGpu(impl->window)) {
    // GL would be drawn on the CPU there, through a rasterizer that costs several times
    // SDL's own software renderer and maps some 55 MiB of code.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  }
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool software = chosen && SDL_strcasecmp(chosen, "software") == 0;
  if (software) {
    // Its frames go straight into the window's shared image (not through a GL texture,
    // SDL's default on X11), which also keeps the last frame for the next to draw over.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  }
  // The sheets the first frame draws start decoding now, off the main thread, while the
  // renderer is made; the others decode when first drawn. A sheet in both roots is drawn
  // from the first, as Resources resolves it: only that one is decoded.
  std::vector<std::filesystem::path> sheets;
  std::unordered_set<std::string> listed;
  for (const std::filesystem::path& root : {Resources::Root(), Resources::GeneratedRoot()}) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root / "Sprite", error)) {
      if (entry.path().extension() != ".png") continue;
      const std::string name = "Sprite/" + entry.path().stem().string();
      if (!listed.insert(name).second) continue;
      if (options.firstSheets.empty() ||
          std::find(options.firstSheets.begin(), options.firstSheets.end(), name) !=
              options.firstSheets.end()) {
        sheets.push_back(entry.path());
      }
    }
  }
  SdlGraphics::PrefetchSheetsEarly(sheets, software);
  impl->renderer = SDL_CreateRenderer(impl->window, -1, 0);
  if (!impl->renderer) {
    Log::Warning(std::string("Window: no renderer: ") + SDL_GetError());
    return nullptr;
  }
  impl->graphics = SdlGraphics::ForRenderer(impl->renderer);  // takes the decodes over
  SDL_StopTextInput();  // on by default on desktops; only while a field has the focus
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Graphics& Window::GetGraphics() {
  return *impl_->graphics;
}

Vector2 Window::ToDesign(Vector2 windowPixel) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(impl_->window, &w, &h);
  return Letterbox::Fit(w, h).ToDesign(windowPixel);
}

void Window::SetTextInput(bool on) {
  if (impl_->textInput == on) return;
  impl_->textInput = on;
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

WindowEvents Window::Poll() {
  Impl& m = *impl_;
  WindowEvents events;
  bool wasBackground = m.background;
  bool wentAway = false;  // hidden or unfocused at some point of this poll
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        events.quitRequested = true;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            events.quitRequested = true;
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            m.focused = false;
            wentAway = true;
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            m.focused = true;
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            m.minimised = true;
            wentAway = true;
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED:
            m.minimised = false;
            events.redraw = true;
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            events.redraw = true;
            break;
          default:
            break;
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        events.redraw = true;  // the kept frame may be lost
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && !m.pressed) {
          m.pressed = true;
          events.pointer.push_back(
              {PointerPhase::Down, ToDesign({float(e.button.x), float(e.button.y)}), 0});
        }
        break;
      case SDL_MOUSEMOTION:
        if (m.pressed) {
          events.pointer.push_back(
              {PointerPhase::Move, ToDesign({float(e.motion.x), float(e.motion.y)}), 0});
        }
        break;
      case SDL_TEXTINPUT:
        events.keyboard.push_back({e.text.text, std::nullopt});
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_BACKSPACE) {
          events.keyboard.push_back({{}, Key::Backspace});
        } else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
          events.keyboard.push_back({{}, Key::Enter});
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && m.pressed) {
          m.pressed = false;
          events.pointer.push_back(
              {PointerPhase::Up, ToDesign({float(e.button.x), float(e.button.y)}), 0});
        }
        break;
      default:
        break;
    }
  }
  if (!events.pointer.empty()) m.lastPointer = events.pointer.back().screen;
  m.background = m.minimised || !m.focused;
  // Gone and back within one poll (a long frame): still a trip to the background, told
  // now, and the return on the next poll.
  if (wentAway && !wasBackground) m.background = true;
  // A press cut off by the window going away still ends, so nothing stays held.
  if (m.background && m.pressed) {
    m.pressed = false;
    events.pointer.push_back({PointerPhase::Up, m.lastPointer, 0});
  }
  if (m.background != wasBackground) events.background = m.background;
  return events;
}

}  // namespace engine
