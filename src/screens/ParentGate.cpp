#include "screens/ParentGate.hpp"

#include <algorithm>
#include <array>

#include "engine/Engine.hpp"
#include "model/Language.hpp"
#include "screens/FamilyControl.hpp"

namespace zorva {

namespace {
constexpr int kAnswers = 4;
// Two-digit numbers, not tens: a child who reads "seven" does not read "seventy-four".
constexpr int kLowest = 21, kHighest = 98;
// The bar shows this share of its width from the first frame a finger is down, so that
// even a tap shows that the button wants to be held.
constexpr double kFirstShare = 0.25;
// A tap (a finger lifted sooner than this) leaves the bar up a moment longer; a hold let go
// later has been seen filling, and the bar goes at once.
constexpr double kTapSeconds = 0.5, kShownAfterTap = 1.2;

// Climbs from the control at the point through its parents, so a hit on something inside the
// button counts as the button.
bool On(const Engine& engine, const Object& button, Vec2 at) {
    for (Object* o = engine.ControlAt(at); o; o = o->parent())
        if (o == &button) return true;
    return false;
}
}  // namespace

// 47 gives "forty" from 47 / 10 and "-seven" from 47 % 10; a number outside 0 to 99 comes back in
// digits, which keeps the table indexes in range.
std::string NumberInWords(int n) {
    static const std::array<const char*, 20> small = {
        "zero",     "one",     "two",     "three",     "four",     "five",    "six",
        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const std::array<const char*, 10> tens = {
        "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (n < 0 || n > 99) return std::to_string(n);
    if (n < 20) return small[static_cast<size_t>(n)];
    std::string word = tens[static_cast<size_t>(n / 10)];
    if (n % 10) word += std::string("-") + small[static_cast<size_t>(n % 10)];
    return word;
}

void ParentGate::OnLoad() {
    // Kept because ShowFill overwrites this width.
    if (fill) fullWidth_ = fill->size.x;
}

void ParentGate::OnFrame() {
    if (open()) return;
    const Input& in = engine().input();
    focusedFor_ = engine().focused() == &object() ? focusedFor_ + engine().deltaTime() : 0;
    if (!StillHeld()) {
        bool tapped = (touch_ >= 0 || mouse_) && heldFor_ < kTapSeconds;
        afterTap_ = tapped ? kShownAfterTap : std::max(0.0, afterTap_ - engine().deltaTime());
        touch_ = -1;
        mouse_ = false;
        heldFor_ = 0;
        for (const Touch& t : in.touches)
            if (t.began && !t.ended && On(engine(), object(), t.position)) touch_ = t.index;
        if (touch_ < 0 && in.mouseDown && On(engine(), object(), in.pointer)) mouse_ = true;
        if (touch_ >= 0 || mouse_) afterTap_ = 0;  // a new hold starts from nothing
    } else {
        heldFor_ += engine().deltaTime();
    }
    ShowFill(std::max(heldFor_, focusedFor_));
    if (heldFor_ >= kHoldSeconds) Open();
}

// Without the focus check a short tap would open the gate.
void ParentGate::Press() {
    // A tap reaches here too, but a tap has taken the focus away first.
    if (open() || engine().focused() != &object() || focusedFor_ < kHoldSeconds) return;
    Open();
}

bool ParentGate::StillHeld() {
    const Input& in = engine().input();
    if (mouse_) return in.mouseHeld && !in.mouseUp && On(engine(), object(), in.pointer);
    if (touch_ < 0) return false;
    // A touch that began this frame under the same index is a new press, so the old hold ends.
    for (const Touch& t : in.touches)
        if (t.index == touch_) return !t.began && !t.ended && On(engine(), object(), t.position);
    return false;
}

void ParentGate::ShowFill(double held) {
    if (!fill) return;
    bool holding = touch_ >= 0 || mouse_ || focusedFor_ > 0;
    fill->object().SetShown(holding || afterTap_ > 0);
    double share = holding ? std::clamp(held / kHoldSeconds, kFirstShare, 1.0) : kFirstShare;
    fill->size.x = fullWidth_ * static_cast<float>(share);
}

void ParentGate::Open() {
    touch_ = -1;
    mouse_ = false;
    heldFor_ = 0;
    focusedFor_ = 0;
    afterTap_ = 0;
    ShowFill(0);
    if (!gate || !question || answers.size() != static_cast<size_t>(kAnswers)) {
        engine().LogOnce("the parents' gate is not laid out: it stays shut");
        return;
    }
    asked_ = engine().RandomRange(kLowest, kHighest);
    if (asked_ % 10 == 0) ++asked_;
    // The digits turned round are among the wrong answers: reading "47" as "74" fails.
    std::vector<int> numbers{asked_};
    int turned = (asked_ % 10) * 10 + asked_ / 10;
    if (turned != asked_ && turned >= 10) numbers.push_back(turned);
    while (numbers.size() < static_cast<size_t>(kAnswers)) {
        int n = engine().RandomRange(kLowest, kHighest);
        if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
    }
    for (size_t i = numbers.size() - 1; i > 0; --i)
        std::swap(numbers[i],
                  numbers[static_cast<size_t>(engine().RandomRange(0, static_cast<int>(i)))]);
    for (size_t i = 0; i < numbers.size(); ++i)
        answers[i]->text = std::to_string(numbers[i]);
    question->text =
        Tr(engine(), "For grown-ups: tap {number}", {{"number", NumberInWords(asked_)}});
    gate->SetShown(true);
}

void ParentGate::Answer(Text* label) {
    if (!open()) return;
    bool right = label && label->text == std::to_string(asked_);
    // Any answer shuts the panel, a wrong one included.
    Close();
    if (right) engine().LoadScene(kParentsScene);
}

void ParentGate::Close() {
    if (gate) gate->SetShown(false);
}

void ParentGate::Bind(ClassBuilder<ParentGate>& b) {
    b.Needs<LayoutRect>();
    b.Field("gate", &ParentGate::gate)
        .Field("question", &ParentGate::question)
        .Field("answers", &ParentGate::answers)
        .Field("fill", &ParentGate::fill);
    b.Operation("Press", &ParentGate::Press)
        .Operation("Answer", &ParentGate::Answer)
        .Operation("Close", &ParentGate::Close);
}

}  // namespace zorva
