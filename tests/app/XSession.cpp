#include "tests/app/XSession.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "engine/render/Letterbox.h"

// Under LeakSanitizer: the session bus that SDL's X11 driver opens and Mesa's software GL
// driver keep some buffers until the process ends.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:swrast_dri.so\nleak:libLLVM\nleak:libGLX_mesa.so\n";
}

namespace {
// SDL loads the X libraries itself and unloads them when the window closes, which leaves
// what they keep for the process unnamed in a leak report. Kept loaded, they are named.
[[maybe_unused]] const bool pinned = [] {
  for (const char* name : {"libX11.so.6", "libX11-xcb.so.1", "libXcursor.so.1", "libXext.so.6",
                           "libXfixes.so.3", "libXi.so.6", "libXrandr.so.2", "libXss.so.1",
                           "libxkbcommon.so.0", "libGL.so.1", "libEGL.so.1",
                           "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
    dlopen(name, RTLD_NOW | RTLD_NODELETE);
  }
  return true;
}();
}  // namespace

namespace xsession {

std::unique_ptr<XServer> XServer::Start(std::string& error) {
  // -displayfd: Xvfb picks a free display and writes its number once it accepts clients.
  int fds[2];
  if (pipe(fds) != 0) {
    error = "pipe failed";
    return nullptr;
  }
  // The child only makes calls that are safe after a fork: no allocation (the sanitizers'
  // allocator may be locked by another thread at the fork).
  const std::string fd = std::to_string(fds[1]);
  const pid_t pid = fork();
  if (pid < 0) {
    error = "fork failed";
    return nullptr;
  }
  if (pid == 0) {
    close(fds[0]);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
           "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  pollfd wait{fds[0], POLLIN, 0};
  while (number.find('\n') == std::string::npos && poll(&wait, 1, 20000) > 0) {
    char buffer[16];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    number.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  const std::size_t end = number.find('\n');
  if (end == std::string::npos || end == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    error = "Xvfb did not start (is the xvfb package installed?)";
    return nullptr;
  }
  const std::string display = ":" + number.substr(0, end);
  setenv("DISPLAY", display.c_str(), 1);
  // Without a session bus address libdbus (SDL's X11 video) forks dbus-launch to start
  // one, and that child allocates while the game's sheet decoders may hold the
  // sanitizers' allocator lock: it hung there. Name a bus that is not there instead.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/skymerge-test-bus", 0);
  return std::unique_ptr<XServer>(new XServer(pid, display));
}

XServer::~XServer() {
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

struct XMouse::Impl {
  ::Display* display = nullptr;
  ::Window window = 0;
  ~Impl() {
    if (display) XCloseDisplay(display);
  }
  void Flush() { XSync(display, False); }
};

XMouse::XMouse(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
XMouse::~XMouse() = default;

std::unique_ptr<XMouse> XMouse::Connect(std::string& error) {
  auto impl = std::make_unique<Impl>();
  impl->display = XOpenDisplay(nullptr);
  if (!impl->display) {
    error = "cannot connect to the X server";
    return nullptr;
  }
  int event = 0, firstError = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(impl->display, &event, &firstError, &major, &minor)) {
    error = "the X server has no XTest extension";
    return nullptr;
  }
  return std::unique_ptr<XMouse>(new XMouse(std::move(impl)));
}

bool XMouse::Find(const std::string& title) {
  ::Display* d = impl_->display;
  ::Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
  unsigned count = 0;
  impl_->window = 0;
  if (!XQueryTree(d, root, &root, &parent, &children, &count)) return false;
  for (unsigned i = 0; i < count && !impl_->window; ++i) {
    char* name = nullptr;
    XWindowAttributes attributes;
    if (XFetchName(d, children[i], &name) && name) {
      if (title == name && XGetWindowAttributes(d, children[i], &attributes) &&
          attributes.map_state == IsViewable) {
        impl_->window = children[i];
      }
      XFree(name);
    }
  }
  if (children) XFree(children);
  return impl_->window != 0;
}

std::optional<std::pair<int, int>> XMouse::WindowSize() {
  XWindowAttributes attributes;
  if (!impl_->window || !XGetWindowAttributes(impl_->display, impl_->window, &attributes)) {
    return std::nullopt;
  }
  return std::make_pair(attributes.width, attributes.height);
}

void XMouse::MoveTo(engine::Vector2 design) {
  const auto size = WindowSize();
  if (!size) return;
  const engine::Vector2 pixel = engine::Letterbox::Fit(size->first, size->second).ToOutput(design);
  ::Display* d = impl_->display;
  int x = 0, y = 0;
  ::Window child = 0;
  XTranslateCoordinates(d, impl_->window, DefaultRootWindow(d), static_cast<int>(pixel.x),
                        static_cast<int>(pixel.y), &x, &y, &child);
  XTestFakeMotionEvent(d, DefaultScreen(d), x, y, CurrentTime);
  impl_->Flush();
}

void XMouse::Press() {
  XTestFakeButtonEvent(impl_->display, 1, True, CurrentTime);
  impl_->Flush();
}

void XMouse::Release() {
  XTestFakeButtonEvent(impl_->display, 1, False, CurrentTime);
  impl_->Flush();
}

void XMouse::Keys(const std::vector<std::string>& keysyms) {
  ::Display* d = impl_->display;
  for (const std::string& name : keysyms) {
    const KeyCode code = XKeysymToKeycode(d, XStringToKeysym(name.c_str()));
    if (code == 0) continue;
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
  }
  impl_->Flush();
}

void XMouse::CloseWindow() {
  ::Display* d = impl_->display;
  XEvent event;
  std::memset(&event, 0, sizeof event);
  event.xclient.type = ClientMessage;
  event.xclient.window = impl_->window;
  event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, impl_->window, False, NoEventMask, &event);
  impl_->Flush();
}

void XMouse::HideWindow() {
  XUnmapWindow(impl_->display, impl_->window);
  impl_->Flush();
}

void XMouse::ShowWindowUnfocused() {
  XMapWindow(impl_->display, impl_->window);
  impl_->Flush();
}

std::optional<long> XMouse::LitPixels() {
  const auto size = WindowSize();
  if (!size) return std::nullopt;
  XImage* image = XGetImage(impl_->display, impl_->window, 0, 0, size->first, size->second,
                            AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  long lit = 0;
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      if (XGetPixel(image, x, y) != 0) ++lit;
    }
  }
  XDestroyImage(image);
  return lit;
}

void XMouse::ShowWindow() {
  XMapWindow(impl_->display, impl_->window);
  impl_->Flush();
  // With no window manager to do it, the restored window gets the focus back here.
  XSetInputFocus(impl_->display, impl_->window, RevertToParent, CurrentTime);
  impl_->Flush();
}

}  // namespace xsession
