/*
 * Asks the X server behind a window for the extensions that direct rendering needs, and answers
 * true whenever the question cannot be put.
 */
#include "engine/render/DisplayCheck.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <initializer_list>

namespace engine {

bool DisplayRendersOnGpu(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL requires the version to be filled in before it will fill the rest.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return true;
  }
  // SDL's X11 driver has loaded libX11 already; the engine does not link it.
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return true;
  using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
  const auto query = reinterpret_cast<QueryExtension>(dlsym(x11, "XQueryExtension"));
  // If the lookup fails, this starts as true and the null pointer is never called.
  bool gpu = query == nullptr;
  for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
    int opcode = 0, event = 0, error = 0;
    if (!gpu && query(info.info.x11.display, extension, &opcode, &event, &error)) gpu = true;
  }
  dlclose(x11);
  return gpu;
}

}  // namespace engine
