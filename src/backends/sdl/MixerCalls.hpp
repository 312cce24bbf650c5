// The SDL_mixer functions SdlAudio calls, reached through one table. The desktop opens
// SDL_mixer when a window's sound starts, so a headless run never maps it nor the many
// libraries it brings (fluidsynth, its sound fonts' readers, the tracker and MP3 decoders);
// the browser build links it in.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace zorva {

struct MixerCalls {
    decltype(&::Mix_OpenAudio) openAudio;
    decltype(&::Mix_QuerySpec) querySpec;
    decltype(&::Mix_CloseAudio) closeAudio;
    decltype(&::Mix_AllocateChannels) allocateChannels;
    decltype(&::Mix_GroupAvailable) groupAvailable;
    decltype(&::Mix_LoadWAV_RW) loadWavRw;
    decltype(&::Mix_FreeChunk) freeChunk;
    decltype(&::Mix_PlayChannelTimed) playChannelTimed;
    decltype(&::Mix_Volume) volume;
    decltype(&::Mix_HaltChannel) haltChannel;
};

// The table, SDL_mixer opened by the first call; null, and why, when it cannot be had.
const MixerCalls* OpenMixer(std::string& why);

}  // namespace zorva
