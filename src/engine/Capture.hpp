// Sound from a microphone, for the grown-ups' recordings. Starting asks the device to
// take sound and returns at once; each frame takes what came since, so a frame never
// waits on the microphone. A device that is missing or refused says why.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorva {

// What went wrong while taking sound.
struct CaptureTrouble {
    enum class Kind : uint8_t { None, Missing, Refused, Failed };
    Kind kind = Kind::None;
    std::string why;  // the device's or the browser's own words
};

class AudioCapture {
  public:
    virtual ~AudioCapture() = default;
    // Begins taking sound; false, and why, if there is no microphone or it may not be used.
    virtual bool Start(std::string& why) = 0;
    // Appends the samples taken since the last call: mono, -1 to 1, at rate().
    virtual void Take(std::vector<float>& out) = 0;
    // Stops taking sound; what was not taken yet is dropped.
    virtual void Stop() = 0;
    virtual int rate() const = 0;
    // Why sound stopped coming, or never came, since Start: none found, a permission
    // refused (a browser asks the person only after Start), the device gone.
    virtual CaptureTrouble trouble() const { return {}; }
};

}  // namespace zorva
