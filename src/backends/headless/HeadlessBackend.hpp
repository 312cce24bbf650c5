// The backend without a device: frames of a fixed length, input from a script
// or a test, clips that "play" for their length on the unscaled clock, and a
// log kept in memory. Tests, benchmarks and --headless runs use it.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/Backend.hpp"

namespace zorva {

class HeadlessAudio : public AudioDevice {
  public:
    uint64_t Play(const AudioClip& clip, bool muted, double now) override;
    uint64_t PlayRepeating(const AudioClip& clip, bool muted, double now) override;
    bool IsPlaying(uint64_t voice, double now) override;
    void SetMuted(uint64_t voice, bool muted) override;
    void SetVolume(uint64_t voice, double volume) override;
    void Stop(uint64_t voice) override;

    struct Voice {
        std::string clip;
        double start = 0, end = 0;  // a repeating voice ends only when stopped
        bool muted = false;
        double volume = 1;
    };
    // Whether a voice is heard at `now`: playing, not muted, and not turned down to nothing.
    bool Audible(const Voice& voice, double now) const {
        return now < voice.end && !voice.muted && voice.volume > 0;
    }
    const std::map<uint64_t, Voice>& voices() const { return voices_; }
    // Every clip started, in order: what a child would have heard.
    const std::vector<std::string>& played() const { return played_; }

  private:
    std::map<uint64_t, Voice> voices_;
    std::vector<std::string> played_;
    uint64_t next_ = 1;
};

// A microphone that hears a given signal from the moment it starts (then silence), as fast
// as frames pass: a frame takes a frame's worth of it. Without a signal there is none.
class HeadlessCapture : public AudioCapture {
  public:
    explicit HeadlessCapture(double frameDuration) : frameDuration_(frameDuration) {}
    void SetSignal(std::vector<float> samples, int rate);
    // A WAV file's sound; false, and why, if it is not one.
    bool SetSignalFile(const std::string& path, std::string& why);
    // Start refuses, saying `why` (a microphone refused); empty: there is none.
    void Refuse(std::string why) {
        signal_.clear();
        refusal_ = std::move(why);
    }
    bool Start(std::string& why) override;
    void Take(std::vector<float>& out) override;
    void Stop() override { taking_ = false; }
    int rate() const override { return rate_; }
    bool taking() const { return taking_; }

  private:
    double frameDuration_;
    std::vector<float> signal_;
    std::string refusal_;
    int rate_ = 44100;
    size_t at_ = 0;
    bool taking_ = false;
};

class HeadlessBackend : public Backend {
  public:
    explicit HeadlessBackend(Vec2 screen = {1280, 720}, double frameDuration = 1.0 / 60.0);

    // Input for the next frame. A tap begins in the next frame and ends in the one after.
    void TouchBegin(int index, Vec2 at);
    void TouchEnd(int index);
    void Tap(Vec2 at, int index = 0);
    void Click(Vec2 at);
    void PressBack();
    // Keys for the next frame: a key typed (its character, "a" or "\u00f1"), a focus key pressed.
    void Type(std::string_view key) { typed_ += key; }
    void Type(char key) { typed_ += key; }
    void PressErase() { ++erased_; }
    void PressFocusKey(FocusKey key) { focusKeys_.push_back(key); }
    // A file dropped on the window, seen in the next frame.
    void Drop(std::string path) { dropped_.push_back(std::move(path)); }

    double FrameDuration() override { return frameDuration_; }
    void GatherInput(Input& input) override;
    Vec2 ScreenSize() const override { return screen_; }
    AudioDevice& Audio() override { return audio_; }
    AudioCapture* Capture() override { return &capture_; }
    std::optional<AudioClip> LoadClip(const std::string& path, std::string& why) override;
    void Log(std::string_view line) override { log_.emplace_back(line); }
    std::string Platform() const override { return platform_; }
    std::string DefaultPersistentDir() const override { return persistentDir_; }

    void SetPlatform(std::string name) { platform_ = std::move(name); }
    void SetPersistentDir(std::string dir) { persistentDir_ = std::move(dir); }
    const std::vector<std::string>& log() const { return log_; }
    // The files clips were loaded from, in order.
    const std::vector<std::string>& loaded() const { return loaded_; }
    HeadlessAudio& audio() { return audio_; }
    HeadlessCapture& capture() { return capture_; }

  private:
    Vec2 screen_;
    double frameDuration_;
    TouchTracker touches_;
    int mouseState_ = 0;  // 0 up; 1 goes down next frame; 2 held, goes up next frame
    Vec2 pointer_;
    std::string typed_;
    int erased_ = 0;
    std::vector<FocusKey> focusKeys_;
    std::vector<std::string> dropped_;
    bool back_ = false;
    HeadlessAudio audio_;
    HeadlessCapture capture_{frameDuration_};
    std::vector<std::string> log_;
    std::vector<std::string> loaded_;
    std::string platform_ = "Headless";
    std::string persistentDir_ = ".";
};

}  // namespace zorva
