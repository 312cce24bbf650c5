#include "screens/ResultScript.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "model/GameControl.hpp"
#include "model/Language.hpp"
#include "model/Session.hpp"

namespace zorva {

namespace {
float Progress(float from, float to, float at) {
    return from + (to - from) * std::clamp(at, 0.0f, 1.0f);
}

// The fraction cut off toward zero; values beyond the integer range stop at its ends.
int32_t Truncate(float v) {
    if (std::isnan(v)) return 0;
    constexpr float lo = static_cast<float>(std::numeric_limits<int32_t>::min());
    constexpr float hi = 2147483520.0f;  // the largest float below 2^31
    return static_cast<int32_t>(std::clamp(std::trunc(v), lo, hi));
}
// The mode an unlock line names, as its line's clip names it: "Bonus Level 2 Easy Unlock"
// is blev2e, "Level 1 Normal Unlock" lev1n; nullopt for any other text.
// A shipped mode's title or unlock line, in its parts: "Bonus Level 2 Easy Unlock".
struct ModeText {
    bool bonus = false;
    std::string number, difficulty;  // "2", "Easy"
    bool unlock = false;
};
std::optional<ModeText> ReadModeText(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> w{std::istream_iterator<std::string>(in), {}};
    ModeText m;
    m.bonus = !w.empty() && w[0] == "Bonus";
    if (m.bonus) w.erase(w.begin());
    m.unlock = w.size() == 4 && w[3] == "Unlock";
    if (m.unlock) w.pop_back();
    if (w.size() != 3 || w[0] != "Level" || w[1].size() != 1 || w[1][0] < '1' || w[1][0] > '4' ||
        (w[2] != "Easy" && w[2] != "Normal" && w[2] != "Hard"))
        return std::nullopt;
    m.number = w[1];
    m.difficulty = w[2];
    return m;
}
std::optional<std::string> UnlockedMode(const std::string& text) {
    auto m = ReadModeText(text);
    if (!m || !m->unlock) return std::nullopt;
    return (m->bonus ? "blev" : "lev") + m->number +
           static_cast<char>(std::tolower(static_cast<unsigned char>(m->difficulty[0])));
}
// The text as the language played words it; a list's title is its own.
std::string Shown(const Engine& engine, const std::string& text) {
    auto m = ReadModeText(text);
    if (!m) return text;
    const std::string difficulty = m->difficulty == "Easy"     ? Tr(engine, "Easy")
                                   : m->difficulty == "Normal" ? Tr(engine, "Normal")
                                                               : Tr(engine, "Hard");
    const std::string stage = m->bonus ? Tr(engine, "Bonus Level {number}", {{"number", m->number}})
                                       : Tr(engine, "Level {number}", {{"number", m->number}});
    const std::string mode =
        Tr(engine, "{stage} {difficulty}", {{"stage", stage}, {"difficulty", difficulty}});
    return m->unlock ? Tr(engine, "{mode} Unlock", {{"mode", mode}}) : mode;
}
}  // namespace

void ResultScript::OnStart() {
    UpdatetitleText();
    HideFireworks();
    // The menus reload the save file when they start: what this screen opened is saved now,
    // or leaving for the menu would lock the follow-on modes again. A list opened its next
    // difficulty as its levels were won, and keeps its stars out of the save file.
    if (CountingStars()) Played().Keep();
    SayResults();
}

// What the screen shows, said: the stars in all ("You have 45 stars!") and each mode it
// opened ("Now you can play Level two, Easy!"), by the lines' clips.
void ResultScript::SayResults() {
    auto card = Played().Card();
    if (!card) return;
    if (scoreValue >= 0 && scoreValue <= kMostStarsSaid)
        SayLine(engine(), "voice/lines/results-stars-" +
                              std::to_string(static_cast<int>(scoreValue)) + ".ogg");
    for (const std::string& text : {card->unlock1, card->unlock2})
        if (auto mode = UnlockedMode(text)) SayLine(engine(), "voice/lines/open-" + *mode + ".ogg");
}

PlayedStage& ResultScript::Played() const { return Session::Of(engine()).Stage(); }

void ResultScript::HideFireworks() {
    for (Ref<ParticleEffect>* effect : {&firework1, &firework2, &firework3})
        (*effect)->object().SetShown(false);
}

void ResultScript::OnFrame() {
    IncreaseScore();
    DisplayScore();
    IncreaseTextSize();
}

void ResultScript::Saving() { Session::Of(engine()).Record().Save(); }

void ResultScript::UpdatetitleText() {
    auto card = Played().Card();
    if (!card) return;
    titleText->text = Shown(engine(), card->title);
    Unlock1->text = Shown(engine(), card->unlock1);
    Unlock2->text = Shown(engine(), card->unlock2);
    maxScoreText->text = "/ " + std::to_string(card->mostStars);
    if (card->fireworksOutOf) {
        // The shipped stages' rule, 30 of 60 and 60, in proportion to the stage's stars.
        oneFireworkTotal_ = *card->fireworksOutOf * (kOneFireworkTotal / kAllFireworksTotal);
        allFireworksTotal_ = *card->fireworksOutOf;
    }
}

bool ResultScript::CountingStars() {
    auto stars = Played().Finish();
    if (stars) scoreValue = static_cast<float>(*stars);
    return stars.has_value();
}

void ResultScript::IncreaseScore() {
    t += static_cast<float>(engine().deltaTime()) * speed;
    value = Progress(0, scoreValue, t);
    resultScore = Truncate(value);
    if (fireworks) StartFireworks();
}

void ResultScript::DisplayScore() {
    scoreText->text = std::to_string(resultScore);
    Unlock1->fontSize = fontSize;
    Unlock2->fontSize = fontSize;
}

void ResultScript::IncreaseTextSize() {
    x += static_cast<float>(engine().deltaTime()) * speedFont;
    fontvalue = Progress(0, SizeofFont, x);
    fontSize = Truncate(fontvalue);
}

void ResultScript::StartFireworks() {
    int effects = 0;
    if (scoreValue <= oneFireworkTotal_)
        effects = 1;
    else if (scoreValue < allFireworksTotal_)
        effects = 2;
    else if (scoreValue == allFireworksTotal_)
        effects = 3;
    if (effects == 0) return;
    Ref<ParticleEffect>* order[] = {&firework1, &firework2, &firework3};
    for (int i = 0; i < effects; ++i)
        (*order[i])->object().SetShown(true);
    fireworks = false;
}

void ResultScript::Bind(ClassBuilder<ResultScript>& b) {
    b.Field("titleText", &ResultScript::titleText)
        .Field("scoreText", &ResultScript::scoreText)
        .Field("maxScoreText", &ResultScript::maxScoreText)
        .Field("Unlock1", &ResultScript::Unlock1)
        .Field("Unlock2", &ResultScript::Unlock2)
        .Field("firework1", &ResultScript::firework1)
        .Field("firework2", &ResultScript::firework2)
        .Field("firework3", &ResultScript::firework3)
        .Field("fireworks", &ResultScript::fireworks)
        .Field("speed", &ResultScript::speed)
        .Field("speedFont", &ResultScript::speedFont)
        .Field("SizeofFont", &ResultScript::SizeofFont)
        .Field("scoreValue", &ResultScript::scoreValue)
        .Operation("Saving", &ResultScript::Saving);
}

}  // namespace zorva
