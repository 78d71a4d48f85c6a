#pragma once
/// What a window's display can do for its renderer.
struct SDL_Window;

namespace engine {

/// False when the window is on an X server without direct rendering (none of DRI3,
/// DRI2, NVIDIA's GLX: Xvfb, a VNC server, a remote display), where GL is drawn on the
/// CPU by Mesa's rasterizer and then copied to the server. True otherwise, and when it
/// cannot be told (another windowing system, libX11 not loaded).
bool DisplayRendersOnGpu(SDL_Window* window);

}  // namespace engine
