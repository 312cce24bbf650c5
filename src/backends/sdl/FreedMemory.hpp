// Once the draw list has seen a new scene open and the renderer has let go of the
// old scene's pictures, what the allocator holds unused goes back to the system, so
// that memory follows the scene on screen instead of the largest one seen so far.
#pragma once

#include <cstdint>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "backends/sdl/DrawList.hpp"

namespace zorva {

class FreedMemory {
  public:
    // Once, before the game starts: every large block (a picture's pixels, a decoded
    // sound, the driver's copy of a texture) gets pages of its own, handed back the
    // moment it is freed on whichever thread made it, and the heap gives back a free
    // top past a megabyte. Without this glibc raises its threshold as large blocks
    // are freed, and keeps them in the heap of the thread that decoded them.
    static void ReturnLargeBlocks() {
#if defined(__GLIBC__)
        mallopt(M_MMAP_THRESHOLD, kLargeBlock);
        mallopt(M_TRIM_THRESHOLD, kTrimmedTop);
#endif
    }

    // Call after painting; it does the work once per scene.
    void AfterScene(const DrawList& list) {
        if (list.scene().serial == givenBack_) return;
        givenBack_ = list.scene().serial;
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }

  private:
    static constexpr int kLargeBlock = 128 << 10;  // bytes
    static constexpr int kTrimmedTop = 1 << 20;    // bytes
    uint64_t givenBack_ = 0;                       // the draw list's scene serial
};

}  // namespace zorva
