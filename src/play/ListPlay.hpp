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
// A difficulty once opened stays open, even if the list gains words later.
//
// A list level opens once the voice has spoken its word (the scene request waits, the
// level selection goes on); a word the voice could not say plays without its clip.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/WordLists.hpp"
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

// How a list's words come to be spoken into `<folder>/<word>.wav`: on the desktop the
// built-in voice (voice/WordClips); where none is built, every word plays without its clip.
enum class WordClipState { Pending, Ready, Failed };
struct ListVoice {
    std::function<WordClipState(const std::filesystem::path& folder, const std::string& word)>
        request;
    // Why a word failed.
    std::function<std::string(const std::filesystem::path& folder, const std::string& word)> error;
    // Blocks until every word asked for is spoken or failed: headless runs, never a window.
    std::function<void()> wait = {};
};

class ListPlay {
  public:
    // The voice from now on; returns the one it replaces.
    static ListVoice SetVoice(ListVoice voice);
    static WordClipState RequestClip(const std::filesystem::path& folder, const std::string& word);
    static std::string ClipError(const std::filesystem::path& folder, const std::string& word);
    // Whether this build speaks new words at all; without a voice they play without a clip.
    static bool HasVoice();
    // A headless run waits for the voice after each frame, so a script plays the same
    // every run however fast the machine speaks.
    static void WaitForVoice();
    // A list of the family as its file holds it now, and where its words are spoken to;
    // nothing when there is no such list or no family file. Throws for a file that
    // cannot be read.
    static std::optional<WordList> FindList(Engine& engine, int64_t listId,
                                            std::filesystem::path* clipFolder = nullptr);
    // The scene gate for list levels: false while the word of the list level `scene` is
    // still being spoken, for at most kLongestVoiceWait. Any other scene: true.
    static bool SceneReady(Engine& engine, const std::string& scene);
    static constexpr double kLongestVoiceWait = 8.0;  // real seconds; then it plays without

    // The list being played, or null while the shipped stages are.
    static ListPlay* Current();
    // The list being played if the engine's scene is one of its levels, else null: what a
    // level asks, so a shipped level never takes a list's path.
    static ListPlay* OfScene(const Engine& engine);
    // The name the history gives a list's play in a difficulty: "W7E", "W7N", "W7H".
    std::string ModeName() const;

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
    // Where the voice writes the list's words: `<family save folder>/lists/<id>/`.
    const std::filesystem::path& clipFolder() const { return clipFolder_; }
    bool Open(Difficulty difficulty) const;

    int Stars(int level) const;  // 0 to 3; 0 for a level never won or out of range
    int TotalStars() const;
    // The highest open level of this difficulty, from 1 (as a shipped mode's counter).
    int Reached() const;
    // A level won with `stars` (1 to 3; 0 for a time past every gold time, which keeps
    // the stored grade but still opens the next level, as in a shipped mode): keeps the
    // better grade and opens the next level, in memory at once and in history.db off the
    // frame. Returns the difficulty this win opened, if it opened one.
    std::optional<Difficulty> Won(int level, int stars);
    // The difficulty a win opened since Begin, if one did: the results screen's unlock line.
    std::optional<Difficulty> opened() const { return opened_; }

  private:
    int64_t listId_ = 0;
    std::string name_, picture_;
    std::filesystem::path clipFolder_;
    std::string historyPath_;  // the playing child's history.db
    Difficulty difficulty_ = Difficulty::Easy;
    std::vector<std::string> words_;
    std::array<std::vector<int>, 3> stars_;  // by difficulty, then level - 1
    std::array<int, 3> reached_{};
    std::optional<Difficulty> opened_;  // set by Won when a win opens the next difficulty
};

}  // namespace zorva
