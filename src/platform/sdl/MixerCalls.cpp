/*
 * Supplies the SDL_mixer functions as a table of pointers. Under Emscripten they are linked in;
 * elsewhere the library is opened on the first call and each function looked up by name, so a
 * library that cannot be loaded gives null and a reason.
 */
#include "platform/sdl/MixerCalls.hpp"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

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

template <typename F>
bool Find(void* library, const char* name, F& to) {
    // The type comes from the table's field, so the field must match the library's function.
    to = reinterpret_cast<F>(dlsym(library, name));
    return to != nullptr;
}

const MixerCalls* Open(std::string& why) {
    static MixerCalls calls;
    // RTLD_NOW resolves the library's own symbols here, so a failure shows now and not in a later
    // call.
    void* library = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        why = dlerror();
        return nullptr;
    }
    // Stops at the first name not found, so dlerror speaks of that one.
    bool found = Find(library, "Mix_OpenAudio", calls.openAudio) &&
                 Find(library, "Mix_QuerySpec", calls.querySpec) &&
                 Find(library, "Mix_CloseAudio", calls.closeAudio) &&
                 Find(library, "Mix_AllocateChannels", calls.allocateChannels) &&
                 Find(library, "Mix_GroupAvailable", calls.groupAvailable) &&
                 Find(library, "Mix_LoadWAV_RW", calls.loadWavRw) &&
                 Find(library, "Mix_FreeChunk", calls.freeChunk) &&
                 Find(library, "Mix_PlayChannelTimed", calls.playChannelTimed) &&
                 Find(library, "Mix_Volume", calls.volume) &&
                 Find(library, "Mix_HaltChannel", calls.haltChannel);
    if (!found) {
        // Read before dlclose, which can replace the message.
        why = dlerror();
        dlclose(library);
        return nullptr;
    }
    return &calls;  // open for the rest of the run: chunks and channels live in it
}

}  // namespace

const MixerCalls* OpenMixer(std::string& why) {
    static std::string failed;
    // Opened once: a failure is remembered too, and later callers get the same reason without
    // another try.
    static const MixerCalls* calls = Open(failed);
    if (!calls) why = failed;
    return calls;
}

#endif

}  // namespace zorva
