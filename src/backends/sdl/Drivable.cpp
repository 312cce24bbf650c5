/*
 * Copies SDL's per-user folder path into a string, then frees SDL's buffer.
 */
#include "backends/sdl/Drivable.hpp"

#include <SDL.h>

namespace zorva {

std::string UserDataDir() {
    char* path = SDL_GetPrefPath("", "Zorva");
    if (!path) return ".";
    std::string dir = path;
    SDL_free(path);
    return dir;
}

}  // namespace zorva
