// The progress of what is being played, as a level, the level selection and the results
// screen read and change it: the shipped modes (the progress record, by its mode flags)
// or a teacher's word list. Those screens ask the session for it and never ask which of
// the two they have.
//
// The shipped modes act for every mode whose flag is set, walking the flags in the order
// each question names (the mode table's for a level, the screens' for the level selection
// and the results); once a mode has been picked exactly one flag is set, and with none
// set nothing is shown or changed. A list answers for itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "progress/ModeTable.hpp"

namespace zorva {

// What the results screen writes of a stage.
struct ResultsCard {
    std::string title;                    // "Level 1 Easy", or the list and its difficulty
    std::string unlock1, unlock2;         // "Level 1 Normal Unlock", or empty
    int mostStars = 0;                    // three a level
    std::optional<float> fireworksOutOf;  // a list's own scale; none: the screen's own
};

class PlayedStage {
  public:
    virtual ~PlayedStage() = default;

    // A level: the level's number is its place in the stage, from 1.
    // The difficulties whose gold times grade it, in the order Easy, Normal, Hard.
    virtual std::vector<Difficulty> GradedIn() const = 0;
    // The best grade kept for the level; none when no stage holds it.
    virtual std::optional<int> KeptStars(int level) const = 0;
    // A better grade earned: kept in memory (the shipped modes' results; a list keeps
    // its grades as it is won).
    virtual void KeepStars(int level, int stars) = 0;
    // The level won with `stars`, told on every frame of the won level's end state, in
    // the level's `visit` (its scene's serial): the next level opens. The shipped modes'
    // counters follow each telling; a list records one win a visit.
    virtual void Won(int level, int stars, uint64_t visit) = 0;
    // What was won is made to last: the shipped modes write the save file (throws
    // SaveError); a list's wins went to the history as they were told.
    virtual void Keep() = 0;
    // The name the history gives the mode played: "Lev1E", or "W7E" for a list.
    virtual std::string ModeName() const = 0;

    // The level selection.
    virtual bool Has(int level) const = 0;
    // The stages whose pictures the buttons show; a list shows as a bonus stage does.
    virtual std::vector<Stage> ShownStages() const = 0;
    virtual std::optional<int> ShownStars(int level) const = 0;
    virtual bool Open(int level) const = 0;
    // The level's scene, as its button opens it; none when no stage holds it.
    virtual std::optional<std::string> SceneOf(int level) const = 0;

    // The mode sign: the difficulty and stage played, and a picture of its own (a list's,
    // possibly empty); the shipped modes have none and show their stage's.
    virtual std::optional<Difficulty> ShownDifficulty() const = 0;
    virtual std::optional<Stage> ShownStage() const = 0;
    virtual std::optional<std::string> OwnPicture() const = 0;
    virtual std::string Name() const = 0;

    // The results screen: what it writes, and the stars the stage holds once the
    // modes it finishes have opened the ones that follow; none when no stage is played.
    virtual std::optional<ResultsCard> Card() const = 0;
    virtual std::optional<int64_t> Finish() = 0;
};

}  // namespace zorva
