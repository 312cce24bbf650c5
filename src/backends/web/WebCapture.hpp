// The microphone in the browser, from the page: getUserMedia, then a ScriptProcessor
// that keeps each block of samples in the page until the frame takes them. Starting only
// asks; the browser may ask the person first, so a microphone refused or missing is told
// later, by trouble(). SDL's own capture in the browser says nothing when the permission
// is refused, so the game would only hear silence.
#pragma once

#include "engine/Capture.hpp"

namespace zorva {

class WebCapture : public AudioCapture {
  public:
    explicit WebCapture(int rate = 44100) : rate_(rate) {}
    ~WebCapture() override { Stop(); }
    WebCapture(const WebCapture&) = delete;
    WebCapture& operator=(const WebCapture&) = delete;

    bool Start(std::string& why) override;
    void Take(std::vector<float>& out) override;
    void Stop() override;
    int rate() const override { return rate_; }
    CaptureTrouble trouble() const override;

  private:
    int rate_;
    bool on_ = false;
};

}  // namespace zorva
