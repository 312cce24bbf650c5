/*
 * Fills one table of SDL_mixer functions and hands out a pointer to it. The browser build takes
 * the addresses straight from the linked library; elsewhere the first OpenMixer call opens the
 * library and looks the names up. That result, table or failure, is kept in statics, so later
 * calls repeat it without touching the library.
 */
#include "backends/sdl/MixerCalls.hpp"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include "core/RunTimeLibrary.hpp"

namespace zorva {

#ifdef __EMSCRIPTEN__

const MixerCalls* OpenMixer(std::string&) {
    static const MixerCalls calls{
        .openAudio = Mix_OpenAudio,
        .querySpec = Mix_QuerySpec,
        .closeAudio = Mix_CloseAudio,
        .allocateChannels = Mix_AllocateChannels,
        .groupAvailable = Mix_GroupAvailable,
        .loadWavRw = Mix_LoadWAV_RW,
        .freeChunk = Mix_FreeChunk,
        .playChannelTimed = Mix_PlayChannelTimed,
        .volume = Mix_Volume,
        .haltChannel = Mix_HaltChannel,
    };
    return &calls;
}

#else

namespace {

constexpr const char* kMixerLibrary = ZORVA_MIXER_LIBRARY;

const MixerCalls* Open(std::string& why) {
    static MixerCalls calls;
    // RTLD_NOW resolves the library's symbols here, so an unresolved one fails at this call and
    // not in the middle of play.
    void* library = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        why = dlerror();
        return nullptr;
    }
    bool found = FindFunction(library, "Mix_OpenAudio", calls.openAudio) &&
                 FindFunction(library, "Mix_QuerySpec", calls.querySpec) &&
                 FindFunction(library, "Mix_CloseAudio", calls.closeAudio) &&
                 FindFunction(library, "Mix_AllocateChannels", calls.allocateChannels) &&
                 FindFunction(library, "Mix_GroupAvailable", calls.groupAvailable) &&
                 FindFunction(library, "Mix_LoadWAV_RW", calls.loadWavRw) &&
                 FindFunction(library, "Mix_FreeChunk", calls.freeChunk) &&
                 FindFunction(library, "Mix_PlayChannelTimed", calls.playChannelTimed) &&
                 FindFunction(library, "Mix_Volume", calls.volume) &&
                 FindFunction(library, "Mix_HaltChannel", calls.haltChannel);
    if (!found) {
        // Copied before dlclose, which may replace the message dlerror holds.
        why = dlerror();
        dlclose(library);
        return nullptr;
    }
    return &calls;  // open for the rest of the run: chunks and channels live in it
}

}  // namespace

const MixerCalls* OpenMixer(std::string& why) {
    // Declared before calls, whose one-time initializer writes the reason into it.
    static std::string failed;
    static const MixerCalls* calls = Open(failed);
    if (!calls) why = failed;
    return calls;
}

#endif

}  // namespace zorva
