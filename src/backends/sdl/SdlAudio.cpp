#include "backends/sdl/SdlAudio.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <future>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "backends/sdl/MixerCalls.hpp"
#include "core/BoundedFile.hpp"
#include "core/ClipFile.hpp"
#include "core/Threads.hpp"

namespace zorva {

namespace {
// Set by the first Open that finds SDL_mixer; every chunk and channel comes after it.
const MixerCalls* mix = nullptr;

// The shipped music and voices are 44.1 kHz: at their own rate they decode without a
// conversion, in two thirds of the time, and play as they were made.
constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 128;

// A clip's sound being decoded; freeing it waits for the decoder.
struct Decoding {
    std::shared_future<Mix_Chunk*> chunk;
    Mix_Chunk* Get() const { return chunk.valid() ? chunk.get() : nullptr; }
    // Still on the decoder thread: asking for the sound now would wait for it. A deferred
    // decode (no threads) is never still decoding: it runs when first asked for.
    bool Busy() const {
        return chunk.valid() &&
               chunk.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
    }
    ~Decoding() {
        // Freeing a chunk halts the channels still playing it.
        if (Mix_Chunk* c = Get()) mix->freeChunk(c);
    }
};

Mix_Chunk* DecodeClip(const std::string& bytes) {
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!file) return nullptr;
    // Closed here, not by the mixer: it forgets to when it cannot tell the format.
    Mix_Chunk* chunk = mix->loadWavRw(file, 0);
    SDL_RWclose(file);
    return chunk;
}

}  // namespace

// One thread decodes every clip, in the order they were asked for: a scene's sounds
// come from one place in memory and go back to it, whatever scenes come and go.
class ClipDecoder {
  public:
    // An SDL thread, not a std::thread: SDL frees what it keeps for a thread of its own
    // (the error text of a clip that failed) when the thread ends.
    ClipDecoder()
        : thread_(SDL_CreateThread(
              [](void* self) {
                  static_cast<ClipDecoder*>(self)->Run();
                  return 0;
              },
              "clip decoder", this)) {
        if (!thread_) throw std::runtime_error(std::string("no clip decoder: ") + SDL_GetError());
    }
    // Decodes what is still asked for, so that every clip's sound is ready or failed.
    ~ClipDecoder() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            held_ = false;
        }
        wake_.notify_one();
        SDL_WaitThread(thread_, nullptr);
    }
    ClipDecoder(const ClipDecoder&) = delete;
    ClipDecoder& operator=(const ClipDecoder&) = delete;

    // Tests hold the thread back to see a voice whose clip is still decoding.
    void Hold(bool held) {
        {
            std::lock_guard lock(mutex_);
            held_ = held;
        }
        wake_.notify_one();
    }
    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }

    std::shared_future<Mix_Chunk*> Decode(std::string bytes) {
        std::packaged_task<Mix_Chunk*()> job(
            [bytes = std::move(bytes)] { return DecodeClip(bytes); });
        auto done = job.get_future().share();
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
        return done;
    }

  private:
    void Run() {
        for (;;) {
            std::packaged_task<Mix_Chunk*()> job;
            {
                std::unique_lock lock(mutex_);
                busy_ = false;
                if (jobs_.empty()) idle_.notify_all();
                wake_.wait(lock, [this] { return stopping_ || (!held_ && !jobs_.empty()); });
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
                busy_ = true;
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::packaged_task<Mix_Chunk*()>> jobs_;
    bool stopping_ = false, held_ = false, busy_ = false;
    SDL_Thread* thread_;  // last: it starts once the rest is made
};

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() {
    decoder_.reset();
    if (!open_) return;
    mix->haltChannel(-1);
    mix->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open(std::string& error) {
    if (!mix) mix = OpenMixer(error);
    if (!mix) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (mix->openAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSize) != 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    mix->querySpec(&frequency_, &format, &channels_);
    bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
    owners_.assign(static_cast<size_t>(mix->allocateChannels(kFirstChannels)), 0);
    open_ = true;
    return true;
}

void SdlAudio::MuteAll(bool muted) {
    muteAll_ = muted;
    if (open_ && muted) mix->volume(-1, 0);
}

std::optional<AudioClip> SdlAudio::Load(const std::string& path, std::string& why) {
    if (!open_) {
        why = "no audio device";
        return std::nullopt;
    }
    FileBytes file = ReadBoundedFile(path, kLargestClipBytes);
    if (!file.bytes) {
        why = file.error;
        return std::nullopt;
    }
    ClipLength length = ClipBytesLength(*file.bytes);
    if (!length.seconds) {
        why = length.error;
        return std::nullopt;
    }
    AudioClip clip;
    clip.length = *length.seconds;
    auto decoding = std::make_shared<Decoding>();
    if (!kThreadsAvailable) {  // without a decoder thread a clip decodes when first played
        decoding->chunk = std::async(std::launch::deferred, [b = std::move(*file.bytes)] {
                              return DecodeClip(b);
                          }).share();
    } else {
        if (!decoder_) {
            decoder_ = std::make_unique<ClipDecoder>();
            decoder_->Hold(holdDecoding_);
        }
        decoding->chunk = decoder_->Decode(std::move(*file.bytes));
    }
    clip.data = std::move(decoding);
    return clip;
}

int SdlAudio::Volume(const Voice& v) const {
    if (v.muted || muteAll_) return 0;
    return static_cast<int>(std::lround(std::clamp(v.volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

bool SdlAudio::Owns(uint64_t voice, const Voice& v) const {
    return v.channel >= 0 && static_cast<size_t>(v.channel) < owners_.size() &&
           owners_[static_cast<size_t>(v.channel)] == voice;
}

int SdlAudio::FreeChannel() {
    int channel = mix->groupAvailable(-1);
    if (channel >= 0 || owners_.size() >= kMostChannels) return channel;
    int more = mix->allocateChannels(static_cast<int>(owners_.size()) * 2);
    owners_.resize(static_cast<size_t>(more), 0);
    return mix->groupAvailable(-1);
}

uint64_t SdlAudio::Play(const AudioClip& clip, bool muted, double now) {
    return Start(clip, muted, now, false);
}

uint64_t SdlAudio::PlayRepeating(const AudioClip& clip, bool muted, double now) {
    return Start(clip, muted, now, true);
}

uint64_t SdlAudio::Start(const AudioClip& clip, bool muted, double now, bool repeating) {
    SettleEnds(now);
    std::erase_if(voices_, [&](const auto& v) { return v.second.end <= now; });
    uint64_t id = next_++;
    Voice voice;
    voice.muted = muted;
    voice.end = now + clip.length;
    voice.repeating = repeating;
    auto* decoding = static_cast<Decoding*>(clip.data.get());
    if (open_ && decoding && decoding->Busy()) {
        // The sound begins once a later frame finds it decoded; until then the voice
        // plays on as far as the game can tell, so no frame waits for the decoder.
        voice.waiting = clip.data;
        voice.asked = now;
        voice.length = clip.length;
        voice.end = std::numeric_limits<double>::infinity();
        waiting_.push_back(id);
    } else if (Mix_Chunk* chunk = open_ && decoding ? decoding->Get() : nullptr) {
        voice.end = now + SoundSeconds(chunk);
        Begin(id, voice, chunk);
    }
    if (repeating) voice.end = std::numeric_limits<double>::infinity();
    voices_[id] = std::move(voice);
    return id;
}

double SdlAudio::SoundSeconds(const Mix_Chunk* chunk) const {
    // The decoder may end a few milliseconds before the header says: a voice lasts as
    // long as its sound, so a repeated clip starts again as soon as it has ended.
    double bytesPerSecond = static_cast<double>(frequency_) * channels_ * bytesPerSample_;
    return bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0;
}

void SdlAudio::Begin(uint64_t id, Voice& voice, Mix_Chunk* chunk) {
    // A full mixer drops the sound, never the voice's timing.
    int channel = FreeChannel();
    if (channel < 0) return;
    mix->volume(channel, Volume(voice));
    // The mixer repeats the sound itself, sample to sample, with no gap.
    voice.channel = mix->playChannelTimed(channel, chunk, voice.repeating ? -1 : 0, -1);
    if (voice.channel >= 0) owners_[static_cast<size_t>(voice.channel)] = id;
}

void SdlAudio::StartDecodedVoices() {
    std::erase_if(waiting_, [this](uint64_t id) {
        auto it = voices_.find(id);
        if (it == voices_.end()) return true;  // stopped while its clip decoded
        Voice& voice = it->second;
        auto data = voice.waiting.lock();
        auto* decoding = static_cast<Decoding*>(data.get());
        if (decoding && decoding->Busy()) return false;
        voice.waiting.reset();
        Mix_Chunk* chunk = decoding ? decoding->Get() : nullptr;
        if (!chunk) {
            // A clip that failed to decode, or was freed meanwhile: silence for its length.
            if (!voice.repeating) voice.end = voice.asked + voice.length;
            return true;
        }
        Begin(id, voice, chunk);
        voice.length = SoundSeconds(chunk);
        if (!voice.repeating) begun_.push_back(id);
        return true;
    });
}

void SdlAudio::SettleEnds(double now) {
    // The sounds begun since the last call began at the start of this frame: `now`.
    for (uint64_t id : begun_) {
        auto it = voices_.find(id);
        if (it != voices_.end()) it->second.end = now + it->second.length;
    }
    begun_.clear();
}

void SdlAudio::HoldDecoding(bool held) {
    holdDecoding_ = held;
    if (decoder_) decoder_->Hold(held);
}

void SdlAudio::WaitDecoded() {
    if (decoder_) decoder_->WaitIdle();
}

bool SdlAudio::IsPlaying(uint64_t voice, double now) {
    SettleEnds(now);
    auto it = voices_.find(voice);
    return it != voices_.end() && now < it->second.end;
}

bool SdlAudio::AnyEndingSound(double now) {
    SettleEnds(now);
    for (const auto& [id, v] : voices_)
        if (!v.repeating && (now < v.end || !v.waiting.expired())) return true;
    return false;
}

void SdlAudio::SetMuted(uint64_t voice, bool muted) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.muted = muted;
    if (Owns(voice, it->second)) mix->volume(it->second.channel, Volume(it->second));
}

void SdlAudio::SetVolume(uint64_t voice, double volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    if (Owns(voice, it->second)) mix->volume(it->second.channel, Volume(it->second));
}

void SdlAudio::Stop(uint64_t voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (Owns(voice, it->second)) {
        mix->haltChannel(it->second.channel);
        owners_[static_cast<size_t>(it->second.channel)] = 0;
    }
    voices_.erase(it);
}

}  // namespace zorva
