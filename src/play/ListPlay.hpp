// A teacher's word list played as a stage of its own: which list is being played, in
// which difficulty, and the playing child's stars and open levels in it. Those are kept
// in the child's history.db, never in the save file, so the shipped stages' record is
// byte for byte what it would be without lists.
//
// A list's level scenes are named "W<list id>-<level>" (W7-1, W7-2, ...) and made by the
// level library from the level template, like the shipped levels. While a list is
// played, the level, the level selection and the results screens take their stars and
// locks from here instead of the progress record.
//
// Within a list, level 1 of Easy is open from the start and each level won opens the
// next; Normal opens once every Easy level has been won, and Hard once every Normal one.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "progress/ModeTable.hpp"

namespace zorva {

class Engine;

// "W7-": the prefix of list 7's level scenes, the Stage field of their LevelControl.
std::string ListScenePrefix(int64_t listId);
// The list and the level of a list level's scene name ("W7-3" -> {7, 3}), else nothing.
std::optional<std::pair<int64_t, int>> ParseListScene(std::string_view scene);

// What the main menu's "My words" shows of one list for the child now playing.
struct ListStageView {
    int64_t id = 0;
    std::string name;
    std::string picture;         // the card's picture, a path in the data folder
    int levels = 0;              // one a word
    std::array<bool, 3> open{};  // Easy, Normal, Hard (indexed by Difficulty)
    std::array<int, 3> stars{};  // stars earned in each, 0 to 3 a level
};

class ListPlay {
  public:
    // The list being played, or null while the shipped stages are.
    static ListPlay* Current();

    // Every list of the family, in the lists' order, as the child now playing stands
    // in it. Empty when there are no lists or no family file.
    static std::vector<ListStageView> Stages(Engine& engine);
    // Starts playing a list in a difficulty and opens the level selection screen; a
    // locked difficulty or an unknown list does nothing (and says so in the log). Also
    // asks the built-in voice for the list's words, so they are ready by the first level.
    static void Begin(Engine& engine, int64_t listId, Difficulty difficulty);
    // Back to the shipped stages: the main menu calls it as it opens.
    static void End();

    int64_t listId() const { return listId_; }
    const std::string& name() const { return name_; }
    Difficulty difficulty() const { return difficulty_; }
    int levels() const { return static_cast<int>(words_.size()); }
    const std::vector<std::string>& words() const { return words_; }
    // The stage's picture, a path in the data folder (for the level selection's badge).
    const std::string& picture() const { return picture_; }

    int Stars(int level) const;  // 0 to 3; 0 for a level never won or out of range
    int TotalStars() const;
    // The highest open level of this difficulty, from 1 (as a shipped mode's counter).
    int Reached() const;
    // A level won with `stars` (1 to 3): keeps the better grade and opens the next
    // level, in memory at once and in history.db off the frame. Returns the difficulty
    // this win opened, if it opened one.
    std::optional<Difficulty> Won(int level, int stars);

  private:
    int64_t listId_ = 0;
    std::string name_, picture_;
    Difficulty difficulty_ = Difficulty::Easy;
    std::vector<std::string> words_;
    std::array<std::vector<int>, 3> stars_;  // by difficulty, then level - 1
    std::array<int, 3> reached_{};
};

}  // namespace zorva
