// How one child is doing, as pictures, in the parents' corner: for each stage and
// difficulty a row of five stars lit by the share of the mode's stars earned (from the
// child's save file); the alphabet's letters shaded by how often a wrong letter was tapped when
// that one was asked; the letters most often mixed up, the words that took longest and
// the last days played (from the child's history). A history or save that cannot be
// read is said so here; play goes on regardless.
//
// The history is read on the histories' writer's thread: the page shows the stars at
// once, the letters faded and the lines empty until the answer comes in a later frame
// (and keeps asking while another program holds the file locked).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Controls.hpp"
#include "engine/Object.hpp"
#include "model/Family.hpp"
#include "model/History.hpp"
#include "progress/GameData.hpp"

namespace zorva {

// The colour of a letter's tile: white when never wrong, deep red at one wrong tap for
// every time it was asked or more; faded when it was never asked.
Color TroubleTint(int asked, int wrong);

class ProgressView : public Component {
  public:
    Ref<Object> stars;    // the star rows are made under it, one row per stage
    Ref<Object> letters;  // the letter tiles are made under it
    Ref<Text> confusions, slowest, problem;
    Ref<Object> days;  // a card per recent day is made under it, newest on the left

    void OnLoad() override;
    void OnFrame() override;

    void Show(const Child& child);
    // Still waiting for the history's answer.
    bool reading() const { return asked_.has_value(); }

    static void Bind(ClassBuilder<ProgressView>& b);

  private:
    void ShowStars(const std::optional<GameData>& save);
    void Ask();
    // The history's figures (none while they are read), and every problem to tell.
    void ShowHistory(const HistorySummary& summary, const std::vector<std::string>& problems);
    std::optional<uint64_t> asked_;  // the writer's ticket for the history's figures
    std::string historyPath_;
    std::vector<std::string> saveProblems_;
    std::vector<Ref<Picture>> starPictures_;  // five per mode, in mode order
    std::vector<Ref<Text>> counts_;           // one per mode
    std::vector<Ref<Picture>> tiles_;         // one a letter of the alphabet, in its order
    std::vector<Ref<Text>> dayCards_;
};

}  // namespace zorva
