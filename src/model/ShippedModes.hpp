// The shipped modes as the stage being played: the progress record's mode flags, its
// unlock counters and level results, and its save file. Each question walks the flags
// in the order its screen's rules give (PlayedStage.hpp).
#pragma once

#include "model/PlayedStage.hpp"

namespace zorva {

class Session;

class ShippedModes : public PlayedStage {
  public:
    explicit ShippedModes(Session& session) : session_(session) {}

    std::vector<Difficulty> GradedIn() const override;
    std::optional<int> KeptStars(int level) const override;
    void KeepStars(int level, int stars) override;
    void Won(int level, int stars, uint64_t visit) override;
    void Keep() override;
    std::string ModeName() const override;

    bool Has(int level) const override;
    std::vector<Stage> ShownStages() const override;
    std::optional<int> ShownStars(int level) const override;
    bool Open(int level) const override;
    std::optional<std::string> SceneOf(int level) const override;

    std::optional<Difficulty> ShownDifficulty() const override;
    std::optional<Stage> ShownStage() const override;
    std::optional<std::string> OwnPicture() const override { return std::nullopt; }
    std::string Name() const override;

    std::optional<ResultsCard> Card() const override;
    std::optional<int64_t> Finish() override;

  private:
    Session& session_;
};

}  // namespace zorva
