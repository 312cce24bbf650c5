// Whether this build can start threads of its own. The browser build has none: work that a
// desktop hands to a thread is done in place, on the game's one thread.
#pragma once

namespace zorva {

#ifdef __EMSCRIPTEN__
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

}  // namespace zorva
