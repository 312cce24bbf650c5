/*
 * Plays clips through SDL_mixer and hands out voice ids whose timing comes from the caller's
 * clock, not from the mixer. Open has to succeed before Load can return a clip. Play gives each
 * voice an end time and, if one is free, a channel; owners_ records which voice last took each
 * channel, so that SetMuted and Stop leave a channel alone once another voice has it. Without a
 * device or a free channel a voice is silent but still runs its full length.
 */
#include "platform/sdl/SdlAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>

namespace zorva {

namespace {
constexpr int kFrequency = 48000;
constexpr int kChunkSize = 1024;
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 128;
}  // namespace

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSize) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    // The device may have opened with another format than the one asked for; Load needs the real
    // one to work out lengths.
    Mix_QuerySpec(&frequency_, &format, &channels_);
    bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
    // One entry for each mixer channel; 0 means that no voice has it.
    owners_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    open_ = true;
    return true;
}

// Unmuting only clears the flag: a channel already silenced stays at 0 until SetMuted or Play sets
// its volume again.
void SdlAudio::MuteAll(bool muted) {
    muteAll_ = muted;
    if (open_ && muted) Mix_Volume(-1, 0);
}

std::optional<AudioClip> SdlAudio::Load(const std::string& path) {
    if (!open_) return std::nullopt;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return std::nullopt;
    // Closed here, not by the mixer: it forgets to when it cannot tell the format.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 0);
    SDL_RWclose(file);
    if (!chunk) return std::nullopt;
    AudioClip clip;
    double bytesPerSecond = static_cast<double>(frequency_) * channels_ * bytesPerSample_;
    // The mixer has converted the chunk to the device's format, so its byte count gives the time:
    // at 48000 Hz, stereo, 2 bytes a sample, 96000 bytes last 0.5 seconds.
    clip.length = bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0;
    clip.data = std::shared_ptr<void>(chunk, [](void* c) {
        // Freeing a chunk halts the channels still playing it.
        Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
    });
    return clip;
}

int SdlAudio::Volume(bool muted) const { return muted || muteAll_ ? 0 : MIX_MAX_VOLUME; }

// A channel is reused once its sound ends, while the older voice still remembers its number.
bool SdlAudio::Owns(uint64_t voice, const Voice& v) const {
    return v.channel >= 0 && static_cast<size_t>(v.channel) < owners_.size() &&
           owners_[static_cast<size_t>(v.channel)] == voice;
}

// Doubles the channels when all are busy, from 16 up to 128, and returns -1 when even then none is
// free. owners_ grows along with them, since it is indexed by channel.
int SdlAudio::FreeChannel() {
    int channel = Mix_GroupAvailable(-1);
    if (channel >= 0 || owners_.size() >= kMostChannels) return channel;
    int more = Mix_AllocateChannels(static_cast<int>(owners_.size()) * 2);
    owners_.resize(static_cast<size_t>(more), 0);
    return Mix_GroupAvailable(-1);
}

uint64_t SdlAudio::Play(const AudioClip& clip, bool muted, double now) {
    // Voices that ran out are dropped here, so the map does not grow with every sound played.
    std::erase_if(voices_, [&](const auto& v) { return v.second.end <= now; });
    uint64_t id = next_++;
    Voice voice;
    voice.end = now + clip.length;
    auto* chunk = static_cast<Mix_Chunk*>(clip.data.get());
    if (open_ && chunk) {
        // A full mixer drops the sound, never the voice's timing.
        int channel = FreeChannel();
        if (channel >= 0) {
            // Set before the sound starts, because a channel keeps the volume its last sound left
            // on it.
            Mix_Volume(channel, Volume(muted));
            voice.channel = Mix_PlayChannel(channel, chunk, 0);
            if (voice.channel >= 0) owners_[static_cast<size_t>(voice.channel)] = id;
        }
    }
    voices_[id] = voice;
    return id;
}

bool SdlAudio::IsPlaying(uint64_t voice, double now) {
    auto it = voices_.find(voice);
    return it != voices_.end() && now < it->second.end;
}

void SdlAudio::SetMuted(uint64_t voice, bool muted) {
    auto it = voices_.find(voice);
    if (it != voices_.end() && Owns(voice, it->second))
        Mix_Volume(it->second.channel, Volume(muted));
}

void SdlAudio::Stop(uint64_t voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (Owns(voice, it->second)) {
        Mix_HaltChannel(it->second.channel);
        owners_[static_cast<size_t>(it->second.channel)] = 0;
    }
    voices_.erase(it);
}

}  // namespace zorva
