// The results screen of the active mode: names the mode and the modes that
// finishing it opens, opens them, counts the mode's stars up from 0 to their
// total, grows the unlock lines to full size and sets off fireworks by the total.
// While a word list is played it shows the list in its difficulty instead.
#pragma once

#include <cstdint>

#include "engine/Controls.hpp"

namespace zorva {

class PlayedStage;

// The fireworks go by the total: up to this one effect, below a full 60 two.
inline constexpr float kOneFireworkTotal = 30;
inline constexpr float kAllFireworksTotal = 60;

class ResultScript : public Component {
  public:
    Ref<Text> titleText;
    Ref<Text> scoreText;
    Ref<Text> maxScoreText;
    Ref<Text> Unlock1;
    Ref<Text> Unlock2;
    Ref<ParticleEffect> firework1, firework2, firework3;
    bool fireworks = true;  // still to be set off
    float speed = 0;        // of the count-up, in whole counts per second
    float speedFont = 0;    // of the unlock lines' growth, in full sizes per second
    float SizeofFont = 0;   // the unlock lines' full font size
    float scoreValue = 0;   // the mode's star total, taken when the screen starts

  private:
    float t = 0;  // progress of the count-up
    float x = 0;  // progress of the unlock lines' growth
    float value = 0;
    float fontvalue = 0;
    int32_t resultScore = 0;  // the counted total shown
    int32_t fontSize = 0;     // the unlock lines' current font size
    float oneFireworkTotal_ = kOneFireworkTotal;
    float allFireworksTotal_ = kAllFireworksTotal;

  public:
    void OnStart() override;
    void OnFrame() override;

    void Saving();

    static void Bind(ClassBuilder<ResultScript>& b);

  private:
    // What is being played: the shipped modes or the list begun.
    PlayedStage& Played() const;
    void HideFireworks();
    void UpdatetitleText();
    void SayResults();
    static constexpr float kMostStarsSaid = 60;  // the lines go up to "You have 60 stars!"
    bool CountingStars();
    void IncreaseScore();
    void DisplayScore();
    void IncreaseTextSize();
    void StartFireworks();
};

}  // namespace zorva
