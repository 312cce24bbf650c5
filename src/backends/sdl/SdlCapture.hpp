// The microphone through SDL's audio capture: mono floats at the mixer's rate, queued by
// SDL's own thread and taken off the queue once a frame, so a frame never waits for it.
// With SDL_AUDIODRIVER=disk the "microphone" is the raw file SDL_DISKAUDIOFILEIN names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Capture.hpp"

namespace zorva {

class SdlCapture : public AudioCapture {
  public:
    explicit SdlCapture(int rate = 44100) : rate_(rate) {}
    ~SdlCapture() override { Stop(); }
    SdlCapture(const SdlCapture&) = delete;
    SdlCapture& operator=(const SdlCapture&) = delete;

    bool Start(std::string& why) override;
    void Take(std::vector<float>& out) override;
    void Stop() override;
    int rate() const override { return rate_; }
    CaptureTrouble trouble() const override;

  private:
    int rate_;
    uint32_t device_ = 0;
    bool subsystem_ = false;
};

}  // namespace zorva
