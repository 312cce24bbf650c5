#include "play/GameScript.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.hpp"
#include "model/GameControl.hpp"
#include "model/Session.hpp"

namespace zorva {

void GameScript::OnLoad() {
    lControl = &LevelOf(*this);
    GetMaxCount();
    MaxCountChecker();
    TheRandomLetter();
    CheckingVLetters();
    CheckingLetters();
    RandomVowels();
    OtherLetters();
    RandomLocation();
}

void GameScript::OnStart() {
    TimeToSpawn();
    FindLetters();
    HiddenLetter();
}

void GameScript::GetMaxCount() { wordcount = static_cast<int32_t>(lControl->word.size()); }

void GameScript::MaxCountChecker() {
    int32_t wanted = Session::Of(engine()).Record().MaxCount;
    maxCount = wanted > wordcount ? wordcount : wanted;
}

// Hidden positions: maxCount distinct draws, every set equally likely, sorted so
// that the turns ask for the letters from left to right.
void GameScript::TheRandomLetter() {
    auto held = static_cast<int32_t>(lControl->count.size());
    if (held < maxCount) GettheNumbers();
    if (static_cast<int32_t>(lControl->count.size()) == maxCount) SetOrder();
}

int32_t GameScript::GettheNumbers() {
    auto& count = lControl->count;
    int32_t p;
    do {
        p = engine().RandomRange(0, wordcount - 1);
    } while (std::find(count.begin(), count.end(), p) != count.end());
    count.push_back(p);
    TheRandomLetter();
    return p;
}

void GameScript::SetOrder() { std::sort(lControl->count.begin(), lControl->count.end()); }

Sprite& GameScript::LetterToFind() const {
    const auto letter = lControl->count.at(static_cast<size_t>(lControl->CompleteCount));
    return *lControl->word.at(static_cast<size_t>(letter));
}

void GameScript::PutIntoSlotZero(std::vector<Ref<Sprite>>& set) {
    const std::string& wanted = LetterToFind().object().name();
    // The scan goes on to the end: of several equal letters the last one ends in slot 0.
    for (size_t i = 0; i < set.size(); ++i) {
        if (set[i]->object().name() != wanted) continue;
        thisLetter = 0;
        aRandom = set[i];
        set[i] = set[0];
        set[0] = aRandom;
        if (&set == &lControl->vowels) vSpawn = true;
    }
}

void GameScript::CheckingVLetters() { PutIntoSlotZero(lControl->vowels); }

void GameScript::CheckingLetters() {
    if (vSpawn) return;
    lSpawn = true;
    PutIntoSlotZero(lControl->letters);
}

// Slots 1 to n - 2 are shuffled among themselves; slot 0 (the letter to find) and
// the last slot stay where they are.
void GameScript::ShuffleBehindSlotZero(std::vector<Ref<Sprite>>& set) {
    auto n = static_cast<int32_t>(set.size());
    for (int32_t i = 1; i < n; ++i) {
        int32_t j = engine().RandomRange(i, n - 2);  // gives i itself when i = n - 1
        thisLetter = j;
        aRandom = set[static_cast<size_t>(i)];
        set[static_cast<size_t>(i)] = set[static_cast<size_t>(j)];
        set[static_cast<size_t>(j)] = aRandom;
    }
}

void GameScript::RandomVowels() {
    if (vSpawn) ShuffleBehindSlotZero(lControl->vowels);
}

void GameScript::OtherLetters() {
    if (lSpawn) ShuffleBehindSlotZero(lControl->letters);
}

void GameScript::RandomLocation() {
    auto& spots = lControl->location;
    auto m = static_cast<int32_t>(spots.size());
    for (int32_t i = 0; i < m; ++i) {
        int32_t j = engine().RandomRange(i, m - 1);
        aLocation = spots[static_cast<size_t>(i)];
        spots[static_cast<size_t>(i)] = spots[static_cast<size_t>(j)];
        spots[static_cast<size_t>(j)] = aLocation;
    }
}

void GameScript::TimeToSpawn() {
    const auto& set = vSpawn ? lControl->vowels : lControl->letters;
    for (size_t i = 0; i < lControl->location.size(); ++i) {
        // A choice set smaller than the spawn points is bad scene data; stop at its end.
        if (i >= set.size()) throw std::runtime_error("fewer choice letters than spawn points");
        Object& source = set[i]->object();
        Object& copy = source.Copy(lControl->location[i]->position);
        tLetter = Ref<Object>(&copy);
        copy.SetTag("Clone");
        copy.SetName(source.name());
    }
}

void GameScript::FindLetters() {
    for (Object* copy : engine().FindWithTag("Clone"))
        lList.push_back(Ref<Object>(copy));
}

void GameScript::HiddenLetter() {
    if (!lList.empty()) FirstCopy().collider = true;
    for (auto& copy : lList)
        if (auto* s = copy->Get<Sprite>()) s->visible = false;
}

void GameScript::Controller() {
    if (lControl->part2 && start) WordGone();
    if (wRandom) StartRoutine(HideLetter());
    if (done) EndScript();
    if (lControl->flashing) StartRoutine(ColorHint());
    if (lControl->CompleteCount < maxCount && lControl->CompleteCount == Number) {
        ClearList();
        CheckingVLetters();
        CheckingLetters();
        RandomVowels();
        OtherLetters();
        RandomLocation();
        NextPart();
    }
}

void GameScript::WordGone() {
    if (!start) return;
    for (auto& letter : lControl->word)
        letter->visible = false;
    start = false;
    wRandom = true;
}

// Started every frame while the word is away; the first to finish its wait makes
// the reveal, the others find wRandom clear.
Routine GameScript::HideLetter() {
    co_await Wait{static_cast<double>(lControl->time)};
    if (!wRandom) co_return;
    for (auto& letter : lControl->word)
        letter->visible = true;
    for (int32_t k = 0; k < maxCount; ++k) {
        const auto letter = lControl->count[static_cast<size_t>(k)];
        lControl->word[static_cast<size_t>(letter)]->visible = false;
    }
    for (auto& copy : lList)
        if (auto* s = copy->Get<Sprite>()) s->visible = true;
    wRandom = false;
    done = true;
}

void GameScript::EndScript() {
    lControl->playGame = true;
    lControl->timer = true;
    done = false;
}

void GameScript::ClearList() {
    // Re-tagged first: removal waits for the end of the frame, and the next turn's
    // copies are gathered by tag in this same frame.
    for (auto& copy : lList) {
        if (!copy) continue;
        copy->SetTag("Untagged");
        copy->Remove();
    }
    NullList();
    ++Number;
    vSpawn = false;
    lSpawn = false;
}

void GameScript::NullList() { lList.clear(); }

void GameScript::NextPart() {
    TimeToSpawn();
    FindLetters();
    HiddenLetter();
    UnhideLetter();
}

void GameScript::UnhideLetter() {
    for (auto& copy : lList)
        if (auto* s = copy->Get<Sprite>()) s->visible = true;
}

bool GameScript::choicesShown() const {
    if (lList.empty() || !lList.front()) return false;
    const auto* copy = lList.front()->Get<Sprite>();
    return copy && copy->visible && lControl && lControl->part2;
}

Sprite& GameScript::FirstCopy() const {
    auto* s = lList.at(0)->Get<Sprite>();
    if (!s) throw std::runtime_error("the first choice copy has no Sprite");
    return *s;
}

// One hint routine: sets the first copy to black (phase 0) or white (phase 1),
// nearly, waits `duration`, and flips the shared phase if the tint is still what
// it set. A new one starts every frame while the hint is wanted.
Routine GameScript::ColorHint() {
    float i = 0;
    while (i < lControl->duration) {
        const float d = lControl->duration;
        if (colorChange == 1) {
            FirstCopy().tint = Color::Lerp(Color::White(), Color::Black(), i / d);
            co_await Wait{d};
            if (FirstCopy().tint == Color::White()) --colorChange;
        } else if (colorChange == 0) {
            FirstCopy().tint = Color::Lerp(Color::Black(), Color::White(), i / d);
            co_await Wait{d};
            if (FirstCopy().tint == Color::Black()) ++colorChange;
        } else {
            co_return;
        }
        i += static_cast<float>(engine().deltaTime());
    }
}

void GameScript::Bind(ClassBuilder<GameScript>& b) {
    b.Needs<LevelControllerScript>()
        .Field("vSpawn", &GameScript::vSpawn)
        .Field("lSpawn", &GameScript::lSpawn)
        .Field("lList", &GameScript::lList)
        .Field("Number", &GameScript::Number);
}

}  // namespace zorva
