// Playing a teacher's word list as a stage of its own (model/ListStage holds its
// progress). A list's level scenes are named "W<list id>-<level>" (W7-1, W7-2, ...) and
// made by the level library from the level template, like the shipped levels. While a
// list is played, the level, the level selection and the results screens take their
// stars and locks from the list instead of the progress record.
//
// A list level opens once the voice has spoken its word (the scene request waits, the
// level selection goes on); a word the voice could not say plays without its clip.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/ListStage.hpp"
#include "model/ListVoice.hpp"
#include "model/WordLists.hpp"
#include "progress/ModeTable.hpp"

namespace zorva {

class Engine;

// What the main menu's "My words" shows of one list for the child now playing.
struct ListStageView {
    int64_t id = 0;
    std::string name;
    std::string picture;         // the card's picture, a path in the data folder
    int levels = 0;              // one a word
    std::array<bool, 3> open{};  // Easy, Normal, Hard (indexed by Difficulty)
    std::array<int, 3> stars{};  // stars earned in each, 0 to 3 a level
    // False while the child's history is still being read: then only this run's wins
    // show (and Easy alone is open), until Stages() is asked again in a later frame.
    bool read = true;
};

class ListPlay {
  public:
    // The session's voice for the lists' words.
    static WordClipState RequestClip(Engine& engine, const std::filesystem::path& folder,
                                     const std::string& word);
    static std::string ClipError(Engine& engine, const std::filesystem::path& folder,
                                 const std::string& word);
    // Whether this run speaks new words at all; without a voice they play without a clip.
    static bool HasVoice(Engine& engine);
    // A headless run waits for the voice after each frame, so a script plays the same
    // every run however fast the machine speaks.
    static void WaitForVoice(Engine& engine);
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
    static ListStage* Current(const Engine& engine);
    // The list being played if the engine's scene is one of its levels, else null: what a
    // level asks, so a shipped level never takes a list's path.
    static ListStage* OfScene(const Engine& engine);
    // A level of the list being played won (ListStage::Won), written to the history.
    static std::optional<Difficulty> Won(Engine& engine, int level, int stars);

    // Whether the playing child's standing in the lists has been read from their history
    // (asked for off the frame if not).
    static bool StandingsRead(Engine& engine);
    // Every list of the family, in the lists' order, as the child now playing stands
    // in it. Empty when there are no lists or no family file.
    static std::vector<ListStageView> Stages(Engine& engine);
    // Starts playing a list in a difficulty and opens the level selection screen; a
    // locked difficulty or an unknown list does nothing (and says so in the log). Also
    // asks the voice for the list's words, so they are ready by the first level.
    static void Begin(Engine& engine, int64_t listId, Difficulty difficulty);
    // Back to the shipped stages: the main menu calls it as it opens.
    static void End(Engine& engine);
};

}  // namespace zorva
