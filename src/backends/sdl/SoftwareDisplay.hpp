// Whether OpenGL in a window would be drawn by the processor anyway. An X server with
// no graphics hardware behind it (Xvfb, a VNC server, a machine without a GPU driver)
// offers no direct rendering, and OpenGL there is Mesa's software rasteriser: a JIT
// compiler that takes tens of milliseconds to start and tens of megabytes to keep,
// for the same pixels SDL's own software renderer puts into the X server's shared
// memory. Elsewhere (a GPU, Wayland, a phone, the browser) the accelerated renderer
// is kept.
#pragma once

struct SDL_Window;

namespace zorva {

// True when the window is on an X server that offers none of the extensions graphics
// hardware brings (DRI3, DRI2, NVIDIA's GLX), and SDL_RENDER_DRIVER names no renderer.
bool DrawsInSoftwareAnyway(SDL_Window* window);

}  // namespace zorva
