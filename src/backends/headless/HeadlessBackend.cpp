/*
 * Stands in for screen, speakers and microphone with plain memory. Input calls store what they are
 * given until GatherInput hands it over, a voice is a table entry whose end is compared with the
 * caller's clock, and the microphone replays a stored signal frame by frame.
 */
#include "backends/headless/HeadlessBackend.hpp"

#include <limits>
#include <utility>

#include "core/BoundedFile.hpp"
#include "core/ClipFile.hpp"
#include "core/Take.hpp"

namespace zorva {

void HeadlessCapture::SetSignal(std::vector<float> samples, int rate) {
    signal_ = std::move(samples);
    rate_ = rate;
    refusal_.clear();
}

// On failure the earlier signal and rate stay, because SetSignal is reached only after the whole
// file has decoded.
bool HeadlessCapture::SetSignalFile(const std::string& path, std::string& why) {
    FileBytes file = ReadBoundedFile(path, kLargestClipBytes);
    if (!file.bytes) {
        why = file.error;
        return false;
    }
    std::vector<float> samples;
    int rate = 0;
    if (!DecodeWav(*file.bytes, samples, rate, why)) return false;
    SetSignal(std::move(samples), rate);
    return true;
}

bool HeadlessCapture::Start(std::string& why) {
    if (signal_.empty()) {
        why = refusal_;
        return false;
    }
    taking_ = true;
    // Rewinds, so a second take hears the signal from its first sample again.
    at_ = 0;
    return true;
}

void HeadlessCapture::Take(std::vector<float>& out) {
    if (!taking_) return;
    // Rounds to the nearest whole sample: a frame of 1/60 s at 44100 gives 735.
    auto frame = static_cast<size_t>(frameDuration_ * rate_ + 0.5);
    for (size_t i = 0; i < frame; ++i, ++at_)
        out.push_back(at_ < signal_.size() ? signal_[at_] : 0.0f);
}

uint64_t HeadlessAudio::Play(const AudioClip& clip, bool muted, double now) {
    uint64_t id = next_++;
    voices_[id] = {clip.name, now, now + clip.length, muted};
    played_.push_back(clip.name);
    return id;
}

// Play has already logged the clip, once; only the end moves, so the voice lasts until Stop erases
// it.
uint64_t HeadlessAudio::PlayRepeating(const AudioClip& clip, bool muted, double now) {
    uint64_t id = Play(clip, muted, now);
    voices_[id].end = std::numeric_limits<double>::infinity();
    return id;
}

bool HeadlessAudio::IsPlaying(uint64_t voice, double now) {
    auto it = voices_.find(voice);
    return it != voices_.end() && now < it->second.end;
}

void HeadlessAudio::SetMuted(uint64_t voice, bool muted) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.muted = muted;
}

void HeadlessAudio::SetVolume(uint64_t voice, double volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void HeadlessAudio::Stop(uint64_t voice) { voices_.erase(voice); }

HeadlessBackend::HeadlessBackend(Vec2 screen, double frameDuration)
    : screen_(screen), frameDuration_(frameDuration) {}

void HeadlessBackend::TouchBegin(int index, Vec2 at) { touches_.Begin(index, at); }

void HeadlessBackend::TouchEnd(int index) { touches_.End(index); }

void HeadlessBackend::Tap(Vec2 at, int index) {
    touches_.Begin(index, at);
    touches_.End(index);
}

void HeadlessBackend::Click(Vec2 at) {
    pointer_ = at;
    mouseState_ = 1;
}

void HeadlessBackend::PressBack() { back_ = true; }

void HeadlessBackend::GatherInput(Input& input) {
    touches_.Emit(input.touches);
    input.pointer = pointer_;
    // A click spans two calls: down and held are set in the first, up in the second.
    if (mouseState_ == 1) {
        input.mouseDown = input.mouseHeld = true;
        mouseState_ = 2;
    } else if (mouseState_ == 2) {
        input.mouseUp = true;
        mouseState_ = 0;
    }
    input.backReleased = back_;
    back_ = false;
    input.typed = std::move(typed_);
    // A moved-from string or vector may still hold something, so each is cleared lest this frame's
    // input come again in the next.
    typed_.clear();
    input.erased = std::exchange(erased_, 0);
    input.focusKeys = std::move(focusKeys_);
    focusKeys_.clear();
    input.dropped = std::move(dropped_);
    dropped_.clear();
}

std::optional<AudioClip> HeadlessBackend::LoadClip(const std::string& path, std::string& why) {
    // Logged before the file is read, so paths that fail to load are listed too.
    loaded_.push_back(path);
    ClipLength length = ClipFileLength(path);
    if (!length.seconds) {
        why = length.error;
        return std::nullopt;
    }
    AudioClip clip;
    clip.length = *length.seconds;
    return clip;
}

}  // namespace zorva
