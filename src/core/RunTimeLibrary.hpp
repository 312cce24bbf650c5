// Functions of a library opened while the game runs (dlopen) instead of linked in, so
// that only a run that needs the library maps it and what it brings.
#pragma once

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>

namespace zorva {

// Points `to` at the library's function of that name; false when there is none.
template <typename F>
bool FindFunction(void* library, const char* name, F& to) {
    to = reinterpret_cast<F>(dlsym(library, name));
    return to != nullptr;
}

}  // namespace zorva
#endif
