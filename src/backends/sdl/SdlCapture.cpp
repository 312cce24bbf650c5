/*
 * Records from the default microphone through SDL's queue: Start opens and unpauses it, Take
 * drains it, and Stop undoes whatever device_ and subsystem_ say was reached, even half a Start.
 */
#include "backends/sdl/SdlCapture.hpp"

#include <SDL.h>

namespace zorva {

bool SdlCapture::Start(std::string& why) {
    Stop();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    subsystem_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = rate_;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = nullptr;  // queued: Take dequeues what came
    // SDL converts to the format asked for whatever the device gives.
    device_ = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
    if (device_ == 0) {
        // Read before Stop, whose SDL calls could replace the error text.
        why = SDL_GetError();
        Stop();
        return false;
    }
    // SDL opens a device paused; nothing is queued until this call.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlCapture::Take(std::vector<float>& out) {
    if (device_ == 0) return;
    Uint32 queued = SDL_GetQueuedAudioSize(device_);
    if (queued < sizeof(float)) return;
    size_t at = out.size();
    // Room for whole floats: 4096 queued bytes add 1024 samples. The second resize cuts back to
    // what was really dequeued.
    out.resize(at + queued / sizeof(float));
    Uint32 got = SDL_DequeueAudio(device_, out.data() + at,
                                  static_cast<Uint32>((out.size() - at) * sizeof(float)));
    out.resize(at + got / sizeof(float));
}

void SdlCapture::Stop() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
}

CaptureTrouble SdlCapture::trouble() const {
    if (device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED)
        return {CaptureTrouble::Kind::Failed, "it was disconnected"};
    return {};
}

}  // namespace zorva
