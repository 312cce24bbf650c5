/*
 * Answers the stage's questions from the mode flags in the progress record, fetched anew on each
 * call. Several flags may be set at once: KeepStars, Won and Finish act on each set mode, while
 * questions with a single answer mostly take the last set row, so the order of the table walked
 * matters. Changes stay in the record until Keep saves it.
 */
#include "model/ShippedModes.hpp"

#include "model/GameControl.hpp"
#include "model/Session.hpp"
#include "progress/ScreenModes.hpp"

namespace zorva {

namespace {

// Three stars a level at most, so the 10 levels of Bonus Level 1 make "/ 30".
constexpr int kStarsPerLevel = 3;

// Levels count from 1. This keeps a level that a shorter mode lacks from reaching that mode's
// results: with 10 levels, 0 and 11 are both refused.
bool InStage(Mode mode, int level) { return level >= 1 && level <= LevelCount(mode); }

std::string UnlockLine(const std::optional<Mode>& opened) {
    return opened ? std::string(Row(*opened).title) + " Unlock" : std::string();
}

// The last mode set in the mode table's order, or none.
const ModeRow* LastActive(GameControl& gc) {
    const ModeRow* active = nullptr;
    for (const ModeRow& row : kModes)
        if (gc.Flag(row.mode)) active = &row;
    return active;
}

}  // namespace

// A level: the mode table's order.

std::vector<Difficulty> ShippedModes::GradedIn() const {
    GameControl& gc = session_.Record();
    std::vector<Difficulty> graded;
    // Going by difficulty on the outside lists each one once, Easy first, even when several set
    // modes share it.
    for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        bool any = false;
        for (const ModeRow& row : kModes)
            any = any || (row.difficulty == d && gc.Flag(row.mode));
        if (any) graded.push_back(d);
    }
    return graded;
}

std::optional<int> ShippedModes::KeptStars(int level) const {
    GameControl& gc = session_.Record();
    // Stays empty if no set mode has this level, which differs from a kept result of 0. With
    // several, the last row's stars win.
    std::optional<int> stars;
    for (const ModeRow& row : kModes)
        if (gc.Flag(row.mode) && InStage(row.mode, level)) stars = gc.Result(row.mode, level);
    return stars;
}

// Overwrites what was there, even with fewer stars; a caller that wants the best result must
// compare with KeptStars first.
void ShippedModes::KeepStars(int level, int stars) {
    GameControl& gc = session_.Record();
    for (const ModeRow& row : kModes)
        if (gc.Flag(row.mode) && InStage(row.mode, level)) gc.Result(row.mode, level) = stars;
}

void ShippedModes::Won(int level, int, uint64_t) {
    GameControl& gc = session_.Record();
    // A counter moves by one at most, and only for a win at or beyond it. At 4, winning level 4
    // makes it 5, winning level 2 leaves it, and winning level 6 also gives just 5. The stars and
    // the visit play no part.
    for (const ModeRow& row : kModes)
        if (gc.Flag(row.mode) && level >= gc.Counter(row.mode)) ++gc.Counter(row.mode);
}

void ShippedModes::Keep() { session_.Record().Save(); }

std::string ShippedModes::ModeName() const {
    // Asks progress() and not Record(), so a missing record gives an empty name instead of an
    // exception. Here the first set row wins, not the last.
    if (GameControl* gc = session_.progress())
        for (const ModeRow& row : kModes)
            if (gc->Flag(row.mode)) return std::string(row.flag);
    return "";
}

// The level selection: the screens' order.

bool ShippedModes::Has(int level) const {
    GameControl& gc = session_.Record();
    // Each set mode's stage must reach this level; with no flag set the answer is true.
    for (const ScreenModeRow& row : kScreenModes)
        if (gc.Flag(row.mode) && gc.LevelCount(Row(row.mode).stage) < level) return false;
    return true;
}

std::vector<Stage> ShippedModes::ShownStages() const {
    GameControl& gc = session_.Record();
    std::vector<Stage> stages;
    for (const ScreenModeRow& row : kScreenModes)
        if (gc.Flag(row.mode)) stages.push_back(Row(row.mode).stage);
    return stages;
}

std::optional<int> ShippedModes::ShownStars(int level) const {
    GameControl& gc = session_.Record();
    std::optional<int> stars;
    for (const ScreenModeRow& row : kScreenModes)
        if (gc.Flag(row.mode) && InStage(row.mode, level)) stars = gc.Result(row.mode, level);
    return stars;
}

bool ShippedModes::Open(int level) const {
    GameControl& gc = session_.Record();
    // One set mode is enough. A counter of 3 opens levels 1 to 3, and 0 opens none.
    for (const ScreenModeRow& row : kScreenModes)
        if (gc.Flag(row.mode) && gc.Counter(row.mode) >= level) return true;
    return false;
}

std::optional<std::string> ShippedModes::SceneOf(int level) const {
    GameControl& gc = session_.Record();
    std::optional<std::string> scene;
    // The mode's row gives its stage, and the stage's row gives the prefix of the scene name. The
    // level is not checked against the stage's length here.
    for (const ScreenModeRow& row : kScreenModes)
        if (gc.Flag(row.mode)) scene = LevelSceneName(Row(Row(row.mode).stage).scenePrefix, level);
    return scene;
}

// The mode sign: the mode table's order.

std::optional<Difficulty> ShippedModes::ShownDifficulty() const {
    const ModeRow* active = LastActive(session_.Record());
    return active ? std::optional(active->difficulty) : std::nullopt;
}

std::optional<Stage> ShippedModes::ShownStage() const {
    const ModeRow* active = LastActive(session_.Record());
    return active ? std::optional(active->stage) : std::nullopt;
}

std::string ShippedModes::Name() const {
    const ModeRow* active = LastActive(session_.Record());
    return active ? std::string(active->title) : std::string();
}

// The results screen: the screens' order.

std::optional<ResultsCard> ShippedModes::Card() const {
    GameControl& gc = session_.Record();
    // Empty when no mode is set; with several, the last screen row's card replaces the earlier
    // ones.
    std::optional<ResultsCard> card;
    for (const ScreenModeRow& row : kScreenModes) {
        if (!gc.Flag(row.mode)) continue;
        card = ResultsCard{std::string(Row(row.mode).title), UnlockLine(row.opens[0]),
                           UnlockLine(row.opens[1]), kStarsPerLevel * LevelCount(row.mode),
                           std::nullopt};
    }
    return card;
}

// Each set mode opens its successors, but only the last one's total is returned. Empty means that
// no mode was set, not a total of 0.
std::optional<int64_t> ShippedModes::Finish() {
    GameControl& gc = session_.Record();
    std::optional<int64_t> stars;
    for (const ScreenModeRow& row : kScreenModes) {
        if (!gc.Flag(row.mode)) continue;
        int64_t total = 0;  // results read from a file may be large: no overflow
        for (int level = 1; level <= LevelCount(row.mode); ++level)
            total += gc.Result(row.mode, level);
        stars = total;
        // Zero stands for a locked mode, and 1 opens its first level. A counter already at 5 stays
        // there, so finishing again takes nothing back.
        for (const std::optional<Mode>& opened : row.opens)
            if (opened && gc.Counter(*opened) == 0) gc.Counter(*opened) = 1;
    }
    return stars;
}

}  // namespace zorva
