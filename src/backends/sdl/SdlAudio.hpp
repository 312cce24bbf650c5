// Sound through SDL_mixer: each voice plays on a mixer channel. Whether a
// voice is still playing follows the unscaled clock and the clip's length read
// from its file's header, as with the headless device, so the game's waits last
// the same with or without a sound card. Clips decode on a worker thread while
// the scene that named them opens; a voice whose clip is still decoding starts at
// once for the game, and its sound begins in the first frame that finds it decoded,
// its end counted from there.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Audio.hpp"

struct Mix_Chunk;

namespace zorva {

class ClipDecoder;

class SdlAudio : public AudioDevice {
  public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the default output; false with the reason when there is none.
    bool Open(std::string& error);
    bool isOpen() const { return open_; }
    // Every voice silent, whatever its player says.
    void MuteAll(bool muted);
    // A WAV or Ogg file, decoded in the background; nullopt, and why, if it is not a sound.
    std::optional<AudioClip> Load(const std::string& path, std::string& why);

    // Once a frame, before the frame's steps: begins the sounds whose clips are now decoded.
    void StartDecodedVoices();
    // For tests: the decoder thread takes no clip while held; WaitDecoded blocks until
    // every clip asked for is decoded (never while held).
    void HoldDecoding(bool held);
    void WaitDecoded();

    uint64_t Play(const AudioClip& clip, bool muted, double now) override;
    uint64_t PlayRepeating(const AudioClip& clip, bool muted, double now) override;
    bool IsPlaying(uint64_t voice, double now) override;
    // A sound that ends (not a repeating one) is still playing or waits for its clip: the
    // game may be waiting for it to end.
    bool AnyEndingSound(double now);
    void SetMuted(uint64_t voice, bool muted) override;
    void SetVolume(uint64_t voice, double volume) override;
    void Stop(uint64_t voice) override;

  private:
    struct Voice {
        int channel = -1;  // -1: no sound of its own (a clip of silence), only its length
        double end = 0;    // infinite for a repeating voice
        bool muted = false;
        double volume = 1;
        bool repeating = false;
        // While its clip decodes: the clip (not kept alive by the voice), when the voice
        // was started and the clip's header length; then the sound's own length.
        std::weak_ptr<void> waiting;
        double asked = 0, length = 0;
    };
    uint64_t Start(const AudioClip& clip, bool muted, double now, bool repeating);
    void Begin(uint64_t id, Voice& voice, Mix_Chunk* chunk);
    double SoundSeconds(const Mix_Chunk* chunk) const;
    // Sets the ends of the voices begun since the last clock reading from `now`.
    void SettleEnds(double now);
    int FreeChannel();
    bool Owns(uint64_t voice, const Voice& v) const;
    int Volume(const Voice& v) const;

    std::unique_ptr<ClipDecoder> decoder_;
    std::unordered_map<uint64_t, Voice> voices_;
    std::vector<uint64_t> owners_;   // the voice on each channel
    std::vector<uint64_t> waiting_;  // voices whose clips are still decoding
    std::vector<uint64_t> begun_;    // voices whose sound began with no clock reading since
    uint64_t next_ = 1;
    int frequency_ = 0, channels_ = 0, bytesPerSample_ = 0;
    bool open_ = false;
    bool muteAll_ = false;
    bool holdDecoding_ = false;
};

}  // namespace zorva
