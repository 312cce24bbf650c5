// Audio clips and the device that plays them. Clips are loaded once per name;
// a player asks the device whether its voice is still playing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zorva {

struct AudioClip {
    std::string name;
    double length = 0;           // seconds
    std::shared_ptr<void> data;  // the backend's decoded sound, if it has one
};
using ClipRef = std::shared_ptr<const AudioClip>;

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // `now` is the unscaled clock: sound keeps playing while the game is paused.
    virtual uint64_t Play(const AudioClip& clip, bool muted, double now) = 0;
    // Like Play, but the clip starts over without a gap until the voice is stopped.
    virtual uint64_t PlayRepeating(const AudioClip& clip, bool muted, double now) = 0;
    virtual bool IsPlaying(uint64_t voice, double now) = 0;
    virtual void SetMuted(uint64_t voice, bool muted) = 0;
    // 0 (silent) to 1 (as recorded); a muted voice stays silent whatever its volume.
    virtual void SetVolume(uint64_t voice, double volume) = 0;
    virtual void Stop(uint64_t voice) = 0;
};

}  // namespace zorva
