/*
 * Holds what the play components share about a level: how to reach its controller, how many
 * letters are hidden, and which field values are acceptable. CheckFields throws at the first value
 * that the turns of GameScript could not work with, naming the field. Its steps build on each
 * other, since the later ones follow references and use indices that the earlier ones have
 * checked.
 */
#include "play/LevelControllerScript.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "model/GameControl.hpp"
#include "model/Session.hpp"

namespace zorva {

// The smaller of the player's setting and the word length: a setting of 5 on a 3-letter word gives
// 3, a setting of 2 gives 2. Only the upper side is capped.
int32_t HiddenLetterCount(const LevelControllerScript& level) {
    int32_t letters = static_cast<int32_t>(level.word.size());
    int32_t wanted = Session::Of(level.engine()).Record().MaxCount;
    return wanted > letters ? letters : wanted;
}

// Looks on the component's own object and throws when nothing is there, so callers may keep the
// address without a null check.
LevelControllerScript& LevelOf(const Component& component) {
    auto* level = component.object().Get<LevelControllerScript>();
    if (!level)
        throw std::runtime_error("no LevelControllerScript on " + component.object().Path());
    return *level;
}

namespace {
template <class T>
void NoEmptyItems(const std::vector<Ref<T>>& list, const char* field) {
    // Stops at the first empty item and counts from 1 in the message, so index 0 is reported as
    // item 1.
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i])
            throw FieldValueError(field, "item " + std::to_string(i + 1) + " of " +
                                             std::to_string(list.size()) + " is empty");
}

// Follows each reference unchecked, so NoEmptyItems must have passed for the set. Letters are
// matched by object name, as GameScript does when it looks for the letter to find.
bool Holds(const std::vector<Ref<Sprite>>& set, const std::string& name) {
    return std::any_of(set.begin(), set.end(),
                       [&](const Ref<Sprite>& s) { return s->object().name() == name; });
}
}  // namespace

void LevelControllerScript::CheckFields() const {
    NoEmptyItems(word, "word");
    NoEmptyItems(vowels, "vowels");
    NoEmptyItems(letters, "letters");
    NoEmptyItems(location, "location");
    // Signed, so that a negative position or count compares as negative instead of turning into a
    // huge unsigned number.
    const auto letterCount = static_cast<int64_t>(word.size());
    const std::string theWord = "the " + std::to_string(letterCount) + "-letter word";
    if (word.empty()) throw FieldValueError("word", "a level needs at least one word letter");
    // Clip 0 is the word, then one clip per letter: a clip beyond has no letter.
    if (static_cast<int64_t>(wordAudio.size()) > letterCount + 1)
        throw FieldValueError("wordAudio", std::to_string(wordAudio.size()) + " clips for " +
                                               theWord + ": at most one per letter after clip 0");
    // The range test must come before seen is indexed. Repeats are refused because each entry
    // stands for a hidden letter of its own: in a 3-letter word {0, 2} passes, while {0, 3} and
    // {1, 1} do not.
    std::vector<bool> seen(word.size());
    for (int32_t position : count) {
        if (position < 0 || position >= letterCount)
            throw FieldValueError("count", "position " + std::to_string(position) + " is outside " +
                                               theWord + " (0 to " +
                                               std::to_string(letterCount - 1) + ")");
        if (seen[static_cast<size_t>(position)])
            throw FieldValueError("count", "position " + std::to_string(position) + " twice");
        seen[static_cast<size_t>(position)] = true;
    }
    // A value equal to the word length is allowed: it means that each letter has been found.
    if (CompleteCount < 0 || CompleteCount > letterCount)
        throw FieldValueError("CompleteCount",
                              std::to_string(CompleteCount) + " found letters in " + theWord);
    if (location.empty()) throw FieldValueError("location", "a level needs a spawn point");
    // Each turn lays out one copy of its choice set per spawn point, the letter to find first.
    bool usesVowels = false, usesLetters = false;
    // The hidden positions are drawn at random from the whole word, so each letter must have a
    // choice set, not just those already in count.
    for (size_t i = 0; i < word.size(); ++i) {
        const std::string& name = word[i]->object().name();
        // Vowels are asked first, as in a turn: a letter present in both sets is played from the
        // vowels and does not mark the other set as used.
        if (Holds(vowels, name)) {
            usesVowels = true;
        } else if (Holds(letters, name)) {
            usesLetters = true;
        } else {
            throw FieldValueError("word", "letter " + std::to_string(i + 1) + " (\"" + name +
                                              "\") is in neither vowels nor letters");
        }
    }
    // Only a set that some letter of the word draws on must cover the spawn points. With 4 points
    // and 3 vowels, a word containing one of those vowels is refused, while a word without them
    // passes. TimeToSpawn would throw on such a set when it ran out of letters.
    auto enough = [&](bool used, const std::vector<Ref<Sprite>>& set, const char* field) {
        if (used && set.size() < location.size())
            throw FieldValueError(field, std::to_string(set.size()) + " for " +
                                             std::to_string(location.size()) +
                                             " spawn points: a turn lays out a copy on each");
    };
    enough(usesVowels, vowels, "vowels");
    enough(usesLetters, letters, "letters");
}

void LevelControllerScript::Bind(ClassBuilder<LevelControllerScript>& b) {
    using L = LevelControllerScript;
    // CheckFields reports faults under these same names, so a field renamed here needs the new
    // name there too.
    b.Field("wordAudio", &L::wordAudio)
        .Field("correctAudio", &L::correctAudio)
        .Field("notCorrectAudio", &L::notCorrectAudio)
        .Field("word", &L::word)
        .Field("Star1", &L::Star1)
        .Field("Star2", &L::Star2)
        .Field("Star3", &L::Star3)
        .Field("Star1G", &L::Star1G)
        .Field("Star2G", &L::Star2G)
        .Field("Star3G", &L::Star3G)
        .Field("firstLetter", &L::firstLetter)
        .Field("secondLetter", &L::secondLetter)
        .Field("time", &L::time)
        .Field("CompleteCount", &L::CompleteCount)
        .Field("score", &L::score)
        .Field("count", &L::count)
        .Field("duration", &L::duration)
        .Field("Finishedtime", &L::Finishedtime)
        .Field("Star1EGoldTime", &L::Star1EGoldTime)
        .Field("Star2EGoldTime", &L::Star2EGoldTime)
        .Field("Star3EGoldTime", &L::Star3EGoldTime)
        .Field("Star1NGoldTime", &L::Star1NGoldTime)
        .Field("Star2NGoldTime", &L::Star2NGoldTime)
        .Field("Star3NGoldTime", &L::Star3NGoldTime)
        .Field("Star1HGoldTime", &L::Star1HGoldTime)
        .Field("Star2HGoldTime", &L::Star2HGoldTime)
        .Field("Star3HGoldTime", &L::Star3HGoldTime)
        .Field("vowels", &L::vowels)
        .Field("letters", &L::letters)
        .Field("location", &L::location)
        .Field("canvas", &L::canvas)
        .Field("continueButton", &L::continueButton)
        .Field("replayButton", &L::replayButton)
        .Field("mainMenuButton", &L::mainMenuButton)
        .Field("part2", &L::part2)
        .Field("playGame", &L::playGame)
        .Field("timer", &L::timer)
        .Field("flashing", &L::flashing)
        .Field("win", &L::win)
        .Field("CurrentLevelNum", &L::CurrentLevelNum);
}

}  // namespace zorva
