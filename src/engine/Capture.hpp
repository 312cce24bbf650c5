// Sound from a microphone, for the grown-ups' recordings. Starting asks the device to
// take sound and returns at once; each frame takes what came since, so a frame never
// waits on the microphone. A device that is missing or refused says why.
#pragma once

#include <string>
#include <vector>

namespace zorva {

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
    // Why sound stopped coming while taking it (a permission withdrawn, the device gone);
    // empty while all is well.
    virtual std::string problem() const { return {}; }
};

}  // namespace zorva
