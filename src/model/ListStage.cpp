/*
 * Keeps the stars and open levels of a word list as it is played, and answers the screens'
 * questions about it. ListRules fits a stored standing to the list's length and Play copies it
 * into the ListStage; Play has to come before a win, since it gives the star rows their size. A
 * win passes from ListProgress::Won through ListPlayState::Won to ListStage::Won, which raises
 * stars and reach in memory and posts them to the history writer. The resulting standing is then
 * merged into what the run keeps.
 */
#include "model/ListStage.hpp"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <stdexcept>

#include "model/HistoryWriter.hpp"
#include "model/Session.hpp"
#include "progress/ScreenModes.hpp"

namespace zorva {

namespace {

// Indexed by Index(difficulty), so the letters must stay in the order of the stars and reached
// arrays.
constexpr std::string_view kDifficultyLetters = "ENH";
constexpr int kMostStars = 3;

}  // namespace

std::string ListScenePrefix(int64_t listId) { return "W" + std::to_string(listId) + "-"; }

// Splits at the first dash and takes both sides as strict numbers: "W7-3", the shortest name that
// fits, gives {7, 3}, while "W07-3", "W7-0" and "W7-3-1" give nothing.
std::optional<std::pair<int64_t, int>> ParseListScene(std::string_view scene) {
    if (scene.size() < 4 || scene[0] != 'W') return std::nullopt;
    size_t dash = scene.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view digits, auto& out) {
        // Digits only, no leading zero: one name for each level.
        if (digits.empty() || digits[0] == '0' ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        // A number too large for its type comes back as an error here, so it yields nothing
        // instead of a wrong id or level.
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        return ec == std::errc() && end == digits.data() + digits.size();
    };
    int64_t id = 0;
    int level = 0;
    if (!number(scene.substr(1, dash - 1), id) || !number(scene.substr(dash + 1), level))
        return std::nullopt;
    return std::pair{id, level};
}

ListRules::ListRules(int levelCount, ListStanding s) : levels(levelCount), standing(std::move(s)) {
    for (size_t d = 0; d < 3; ++d) {
        // Cuts the grades of levels the list no longer has and gives added levels 0 stars.
        standing.stars[d].resize(static_cast<size_t>(levels));
        for (int& stars : standing.stars[d])
            stars = std::clamp(stars, 0, kMostStars);
    }
    // An open difficulty has at least level 1 open. With 5 levels and an Easy reach of 6, Normal
    // goes from 0 to 1 here; Easy itself starts at 1.
    for (size_t d = 0; d < 3; ++d)
        if (Open(d)) standing.reached[d] = std::max(standing.reached[d], 1);
}

// Rows only grow: {3, 1} merged with {2, 2, 1} becomes {3, 2, 1}.
void Merge(ListStanding& into, const ListStanding& from) {
    for (size_t d = 0; d < 3; ++d) {
        auto& row = into.stars[d];
        if (row.size() < from.stars[d].size()) row.resize(from.stars[d].size());
        for (size_t i = 0; i < from.stars[d].size(); ++i)
            row[i] = std::max(row[i], from.stars[d][i]);
        into.reached[d] = std::max(into.reached[d], from.reached[d]);
    }
}

ListStage::ListStage(int64_t listId, std::string name, std::string picture,
                     std::vector<std::string> words, std::filesystem::path clipFolder)
    : listId_(listId),
      name_(std::move(name)),
      picture_(std::move(picture)),
      clipFolder_(std::move(clipFolder)),
      words_(std::move(words)) {}

// The rules must be built for as many levels as the list has words: Won checks a level against the
// words and then indexes the star row unchecked.
void ListStage::Play(Difficulty difficulty, std::string historyPath, const ListRules& rules) {
    difficulty_ = difficulty;
    historyPath_ = std::move(historyPath);
    for (size_t k = 0; k < 3; ++k) {
        stars_[k] = rules.standing.stars[k];
        reached_[k] = rules.standing.reached[k];
    }
}

std::string ListStage::ModeName() const {
    return "W" + std::to_string(listId_) + kDifficultyLetters[Index(difficulty_)];
}

bool ListStage::Open(Difficulty difficulty) const {
    ListStanding standing;
    // Whether a difficulty is open depends on the reach alone, so the stars are left out.
    standing.reached = reached_;
    return ListRules(levels(), standing).Open(Index(difficulty));
}

int ListStage::Stars(int level) const {
    const auto& row = stars_[Index(difficulty_)];
    if (level < 1 || static_cast<size_t>(level) > row.size()) return 0;
    return row[static_cast<size_t>(level - 1)];
}

int ListStage::TotalStars() const {
    const auto& row = stars_[Index(difficulty_)];
    return std::accumulate(row.begin(), row.end(), 0);
}

int ListStage::Reached() const { return reached_[Index(difficulty_)]; }

ListStanding ListStage::Standing() const {
    ListStanding now;
    now.stars = stars_;
    now.reached = reached_;
    return now;
}

std::optional<Difficulty> ListStage::Won(int level, int stars, HistoryWriter& writer) {
    if (level < 1 || level > levels()) return std::nullopt;
    const size_t d = Index(difficulty_);
    stars = std::clamp(stars, 0, kMostStars);
    int& kept = stars_[d][static_cast<size_t>(level - 1)];
    kept = std::max(kept, stars);
    // As a shipped mode's counter: winning the highest open level opens the next.
    if (level >= reached_[d]) ++reached_[d];
    // Posts this win's own grade, not the best one kept, with the reach as it stands after the
    // win.
    writer.Post(historyPath_, ListWin{listId_, kDifficultyLetters[d], level, stars, reached_[d]});
    std::optional<Difficulty> opened;
    // Winning level 5 of 5 at reach 5 makes it 6, past the last level, which opens the next
    // difficulty. The test for 0 lets that happen once, and Hard has none after it.
    if (d + 1 < 3 && reached_[d] > levels() && reached_[d + 1] == 0) {
        reached_[d + 1] = 1;
        opened = static_cast<Difficulty>(d + 1);
        opened_ = opened;
        // Level 1 with 0 stars and reach 1 records the opening itself, before anything is won
        // there.
        writer.Post(historyPath_, ListWin{listId_, kDifficultyLetters[d + 1], 1, 0, 1});
    }
    return opened;
}

std::optional<Difficulty> ListPlayState::Won(int level, int stars, HistoryWriter& writer) {
    // Returns before kept is indexed, which would otherwise add an empty standing.
    if (!playing || level < 1 || level > playing->levels()) return std::nullopt;
    auto opened = playing->Won(level, stars, writer);
    Merge(kept[{playing->historyPath(), playing->listId()}], playing->Standing());
    return opened;
}

ListStage& ListProgress::List() const {
    ListStage* list = session_.lists().playing.get();
    if (!list) throw std::logic_error("no word list is being played");
    return *list;
}

std::vector<Difficulty> ListProgress::GradedIn() const { return {List().difficulty()}; }

std::optional<int> ListProgress::KeptStars(int level) const { return List().Stars(level); }

void ListProgress::Won(int level, int stars, uint64_t visit) {
    // The win is told again on every frame of the end state; without this check each frame would
    // post another record.
    if (wonIn_ == visit) return;
    wonIn_ = visit;
    session_.lists().Won(level, stars, session_.histories());
}

std::string ListProgress::ModeName() const { return List().ModeName(); }

bool ListProgress::Has(int level) const { return level <= List().levels(); }

std::optional<int> ListProgress::ShownStars(int level) const { return List().Stars(level); }

// After the last level is won the reach is one past the list, so the list's end is for Has to
// tell.
bool ListProgress::Open(int level) const { return List().Reached() >= level; }

std::optional<std::string> ListProgress::SceneOf(int level) const {
    return LevelSceneName(ListScenePrefix(List().listId()), level);
}

std::optional<Difficulty> ListProgress::ShownDifficulty() const { return List().difficulty(); }

std::optional<std::string> ListProgress::OwnPicture() const { return List().picture(); }

std::string ListProgress::Name() const { return List().name(); }

std::optional<ResultsCard> ListProgress::Card() const {
    const ListStage& list = List();
    auto opened = list.opened();
    // A list of 5 words gives 15, used both as the most stars and as the fireworks' scale.
    const int most = 3 * list.levels();
    return ResultsCard{list.name() + " " + std::string(NameOf(list.difficulty())),
                       opened ? std::string(NameOf(*opened)) + " Unlock" : std::string(), "", most,
                       static_cast<float>(most)};
}

// A list opened its next difficulty as its levels were won: nothing opens here.
std::optional<int64_t> ListProgress::Finish() { return List().TotalStars(); }

}  // namespace zorva
