// Once the draw list has seen a new scene open and the renderer has let go of the
// old scene's pictures, what the allocator holds unused goes back to the system, so
// that memory follows the scene on screen instead of the largest one seen so far.
#pragma once

#include <cstdint>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/sdl/DrawList.hpp"

namespace zorva {

class FreedMemory {
  public:
    // Call after painting; it does the work once per scene.
    void AfterScene(const DrawList& list) {
        if (list.scene().serial == givenBack_) return;
        givenBack_ = list.scene().serial;
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }

  private:
    uint64_t givenBack_ = 0;  // the draw list's scene serial
};

}  // namespace zorva
