#include "backends/sdl/SoftwareDisplay.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <initializer_list>

#include "core/RunTimeLibrary.hpp"

namespace zorva {

bool DrawsInSoftwareAnyway(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11) && !defined(__EMSCRIPTEN__)
    // Whoever names a renderer gets it.
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (chosen && *chosen) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    // SDL has opened Xlib for the window; this only borrows it.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return false;
    using Query = int (*)(Display*, const char*, int*, int*, int*);
    Query query = nullptr;
    bool hardware = true;  // when in doubt, as SDL would choose
    if (FindFunction(xlib, "XQueryExtension", query)) {
        hardware = false;
        for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
            int opcode = 0, event = 0, error = 0;
            if (query(info.info.x11.display, extension, &opcode, &event, &error)) hardware = true;
        }
    }
    dlclose(xlib);
    return !hardware;
#else
    (void)window;
    return false;
#endif
}

}  // namespace zorva
