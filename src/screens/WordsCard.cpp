/*
 * Fills a card with one list's picture, name, locks and star counts, and starts that list when a
 * difficulty is tapped. Show indexes the parallel vectors by difficulty without checking their
 * sizes, so it relies on the rule CheckFields enforces. It also keeps the list's id, which Play
 * later hands to ListPlay with the difficulty.
 */
#include "screens/WordsCard.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Engine.hpp"

namespace zorva {

namespace {
constexpr size_t kDifficulties = 3;
// A name is set as large as the stage titles, smaller when long, to stay on its card.
constexpr int32_t kNameFontSize = 32;
constexpr int32_t kSmallestNameFontSize = 18;
constexpr float kNameWidth = 270;
constexpr float kLetterWidthEm = 0.46f;  // Andika's average letter, in em

// Estimates the width from the name's length in bytes, so a letter of several bytes counts more
// than once and makes the text smaller. Up to 18 bytes keep size 32; 20 bytes give 270 / (0.46 *
// 20) = 29.3, so 29; from 33 bytes on the size stays at 18.
int32_t NameFontSize(const std::string& name) {
    // Counting an empty name as one letter avoids dividing by zero.
    float fits =
        kNameWidth / (kLetterWidthEm * static_cast<float>(std::max<size_t>(name.size(), 1)));
    return std::clamp(static_cast<int32_t>(std::floor(fits)), kSmallestNameFontSize, kNameFontSize);
}
}  // namespace

std::string ListCardPicture(const std::string& picture, const std::string& name,
                            const Alphabet& alphabet) {
    if (!picture.empty()) return picture;
    const std::vector<std::string> letters = alphabet.Split(alphabet.Lower(name));
    // A name that splits into nothing, or whose first letter is not found, falls through to the
    // plain tile.
    if (const Alphabet::Letter* first = letters.empty() ? nullptr : alphabet.Find(letters[0]))
        return "pictures/letters/" + first->name + ".png";
    return "pictures/letters/tile.png";
}

void WordsCard::CheckFields() const {
    for (size_t n : {buttons.size(), locks.size(), stars.size(), counts.size()})
        if (n != kDifficulties)
            throw FieldValueError("buttons",
                                  "a card needs a button, a lock, a star and a count "
                                  "for each of Easy, Normal and Hard");
}

void WordsCard::Show(const ListStageView& list) {
    listId_ = list.id;
    if (picture)
        picture->image = ListCardPicture(list.picture, list.name, LanguageOf(engine()).alphabet());
    if (label) {
        label->text = list.name;
        label->fontSize = NameFontSize(list.name);
    }
    // A card shows another list when the page turns: locks go both ways here.
    for (size_t d = 0; d < kDifficulties; ++d) {
        bool open = list.open[d];
        buttons[d]->interactable = open;
        locks[d]->SetShown(!open);
        stars[d]->SetShown(open);
        counts[d]->text = std::to_string(list.stars[d]);
    }
}

void WordsCard::Play(Difficulty difficulty) {
    // The id is 0 until Show has given the card a list.
    if (listId_ == 0) {
        engine().LogOnce("a word list card without a list was tapped");
        return;
    }
    ListPlay::Begin(engine(), listId_, difficulty);
}

void WordsCard::Bind(ClassBuilder<WordsCard>& b) {
    b.Field("picture", &WordsCard::picture)
        .Field("label", &WordsCard::label)
        .Field("buttons", &WordsCard::buttons)
        .Field("locks", &WordsCard::locks)
        .Field("stars", &WordsCard::stars)
        .Field("counts", &WordsCard::counts)
        .Operation("PlayEasy", &WordsCard::PlayEasy)
        .Operation("PlayNormal", &WordsCard::PlayNormal)
        .Operation("PlayHard", &WordsCard::PlayHard);
}

}  // namespace zorva
