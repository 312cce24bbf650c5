// A teacher's word list played as a stage of its own: which list, in which difficulty,
// and the playing child's stars and open levels in it. Those are kept in the child's
// history.db, never in the save file, so the shipped stages' record is byte for byte
// what it would be without lists.
//
// Within a list, level 1 of Easy is open from the start and each level won opens the
// next; Normal opens once every Easy level has been won, and Hard once every Normal one.
// A difficulty once opened stays open, even if the list gains words later.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/History.hpp"
#include "model/PlayedStage.hpp"
#include "progress/ModeTable.hpp"

namespace zorva {

class HistoryWriter;
class Session;

// "W7-": the prefix of list 7's level scenes, the Stage field of their LevelControl.
std::string ListScenePrefix(int64_t listId);
// The list and the level of a list level's scene name ("W7-3" -> {7, 3}), else nothing.
std::optional<std::pair<int64_t, int>> ParseListScene(std::string_view scene);

// The rules, on a standing cut to a list's levels.
struct ListRules {
    int levels = 0;
    ListStanding standing;

    ListRules(int levelCount, ListStanding s);
    // Every level of the difficulty won: its counter went past the last level.
    bool AllWon(size_t d) const { return levels > 0 && standing.reached[d] > levels; }
    bool Open(size_t d) const { return d == 0 || standing.reached[d] >= 1 || AllWon(d - 1); }
};

// Both at their best: stars level by level, the further reach.
void Merge(ListStanding& into, const ListStanding& from);

class ListStage {
  public:
    ListStage(int64_t listId, std::string name, std::string picture, std::vector<std::string> words,
              std::filesystem::path clipFolder);

    // Takes the child's standing in the list, from the history at `historyPath`, and
    // plays it in `difficulty`.
    void Play(Difficulty difficulty, std::string historyPath, const ListRules& rules);

    // The name the history gives a list's play in a difficulty: "W7E", "W7N", "W7H".
    std::string ModeName() const;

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
    // better grade and opens the next level, in memory at once and through `writer` in
    // history.db off the frame. Returns the difficulty this win opened, if it opened one.
    std::optional<Difficulty> Won(int level, int stars, HistoryWriter& writer);
    // The difficulty a win opened since the list was begun: the results screen's line.
    std::optional<Difficulty> opened() const { return opened_; }
    // The stars and reach now, to be kept for the run.
    ListStanding Standing() const;
    const std::string& historyPath() const { return historyPath_; }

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

// A list level waiting for its word: since when, and the frame it was last asked about.
struct VoiceWait {
    double since = 0;
    uint64_t frame = 0;
};

// The lists' part of a run.
struct ListPlayState {
    // The list being played, or null while the shipped stages are.
    std::unique_ptr<ListStage> playing;
    // What this run won, by history file and list: a win posted to the writer may not be
    // on disk yet (or may have failed to reach it) when the list is begun again.
    std::map<std::pair<std::string, int64_t>, ListStanding> kept;
    std::map<std::string, VoiceWait> waiting;

    // The list being played won at a level (ListStage::Won), the standing kept for the run.
    std::optional<Difficulty> Won(int level, int stars, HistoryWriter& writer);
};

// The list being played as the stage being played (PlayedStage.hpp).
class ListProgress : public PlayedStage {
  public:
    explicit ListProgress(Session& session) : session_(session) {}

    std::vector<Difficulty> GradedIn() const override;
    std::optional<int> KeptStars(int level) const override;
    void KeepStars(int, int) override {}
    void Won(int level, int stars, uint64_t visit) override;
    void Keep() override {}
    std::string ModeName() const override;

    bool Has(int level) const override;
    std::vector<Stage> ShownStages() const override { return {Stage::BLevel1}; }
    std::optional<int> ShownStars(int level) const override;
    bool Open(int level) const override;
    std::optional<std::string> SceneOf(int level) const override;

    std::optional<Difficulty> ShownDifficulty() const override;
    std::optional<Stage> ShownStage() const override { return std::nullopt; }
    std::optional<std::string> OwnPicture() const override;
    std::string Name() const override;

    std::optional<ResultsCard> Card() const override;
    std::optional<int64_t> Finish() override;

  private:
    // The list being played; throws std::logic_error when none is.
    ListStage& List() const;

    Session& session_;
    std::optional<uint64_t> wonIn_;  // the visit whose win was recorded
};

}  // namespace zorva
