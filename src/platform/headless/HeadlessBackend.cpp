/*
 * Plays the part of screen, player and loudspeaker in memory. Touches, clicks and the back key
 * wait here until GatherInput hands them out, one step for each call, and a voice is only a span
 * of time compared with the `now` passed in.
 */
#include "platform/headless/HeadlessBackend.hpp"

#include "platform/ClipFile.hpp"

namespace zorva {

uint64_t HeadlessAudio::Play(const AudioClip& clip, bool muted, double now) {
    uint64_t id = next_++;
    voices_[id] = {clip.name, now, now + clip.length, muted};
    played_.push_back(clip.name);
    return id;
}

bool HeadlessAudio::IsPlaying(uint64_t voice, double now) {
    auto it = voices_.find(voice);
    // The end is exclusive: a 2 second clip started at 10 has stopped at 12. A finished voice
    // stays in the map until Stop.
    return it != voices_.end() && now < it->second.end;
}

void HeadlessAudio::SetMuted(uint64_t voice, bool muted) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.muted = muted;
}

void HeadlessAudio::Stop(uint64_t voice) { voices_.erase(voice); }

HeadlessBackend::HeadlessBackend(Vec2 screen, double frameDuration)
    : screen_(screen), frameDuration_(frameDuration) {}

void HeadlessBackend::TouchBegin(int index, Vec2 at) { touches_[index] = {at, true, false}; }

void HeadlessBackend::TouchEnd(int index) {
    // Only marks the touch; GatherInput reports the end and then forgets it.
    if (auto it = touches_.find(index); it != touches_.end()) it->second.ending = true;
}

void HeadlessBackend::Tap(Vec2 at, int index) {
    TouchBegin(index, at);
    touches_[index].ending = true;
}

void HeadlessBackend::Click(Vec2 at) {
    pointer_ = at;
    mouseState_ = 1;
}

void HeadlessBackend::PressBack() { back_ = true; }

void HeadlessBackend::GatherInput(Input& input) {
    for (auto it = touches_.begin(); it != touches_.end();) {
        Held& h = it->second;
        // A touch that begins and is let go at once still spans two frames.
        bool ends = h.ending && !h.began;
        input.touches.push_back({it->first, h.at, h.began, ends});
        h.began = false;
        it = ends ? touches_.erase(it) : std::next(it);
    }
    input.pointer = pointer_;
    // A click takes two calls: the first reports down and held, the second up, and then the mouse
    // is idle again.
    if (mouseState_ == 1) {
        input.mouseDown = input.mouseHeld = true;
        mouseState_ = 2;
    } else if (mouseState_ == 2) {
        input.mouseUp = true;
        mouseState_ = 0;
    }
    input.backReleased = back_;
    // Cleared once reported, so one press shows in one frame.
    back_ = false;
}

std::optional<AudioClip> HeadlessBackend::LoadClip(const std::string& path) {
    auto length = ClipFileLength(path);
    if (!length) return std::nullopt;
    AudioClip clip;
    clip.length = *length;
    return clip;
}

}  // namespace zorva
