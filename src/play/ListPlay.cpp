#include "play/ListPlay.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <numeric>
#include <system_error>

#include "model/History.hpp"
#include "play/HistoryRecorder.hpp"
#include "model/WordLists.hpp"
#include "engine/Engine.hpp"
#include "play/LevelLibrary.hpp"
#include "progress/GameControl.hpp"
#include "screens/FamilyControl.hpp"
#include "screens/LevelControl.hpp"

namespace zorva {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDifficultyLetters = "ENH";
constexpr int kMostStars = 3;

std::unique_ptr<ListPlay>& Playing() {
    static std::unique_ptr<ListPlay> playing;
    return playing;
}

ListVoice& Voice() {
    static ListVoice voice;
    return voice;
}

// What this run won, by history file and list: a win posted to the writer may not be
// on disk yet (or may have failed to reach it) when the list is begun again.
std::map<std::pair<std::string, int64_t>, ListStanding>& Kept() {
    static std::map<std::pair<std::string, int64_t>, ListStanding> kept;
    return kept;
}

// A list level waiting for its word: since when, and the frame it was last asked about.
struct VoiceWait {
    double since = 0;
    uint64_t frame = 0;
};
std::map<std::string, VoiceWait>& Waiting() {
    static std::map<std::string, VoiceWait> waiting;
    return waiting;
}

// The family's save folder: the one the run started in.
fs::path SaveRoot(Engine& engine) {
    if (FamilyControl::control) return FamilyControl::control->saveRoot();
    return engine.persistentDataPath();
}

// The family that keeps the lists, or null while there is no family file: asking for
// lists never makes one. Without a live family (a tool, a test) it is opened into `own`.
Family* Lists(Engine& engine, std::unique_ptr<Family>& own) {
    std::error_code ec;
    if (!fs::is_regular_file(SaveRoot(engine) / Family::kFileName, ec)) return nullptr;
    if (FamilyControl::control) return FamilyControl::control->family();
    own = std::make_unique<Family>(SaveRoot(engine));
    return own.get();
}

std::string HistoryPath(Engine& engine) {
    return engine.persistentDataPath() + "/" + History::kFileName;
}

// Both at their best: stars level by level, the further reach.
void Merge(ListStanding& into, const ListStanding& from) {
    for (size_t d = 0; d < 3; ++d) {
        auto& row = into.stars[d];
        if (row.size() < from.stars[d].size()) row.resize(from.stars[d].size());
        for (size_t i = 0; i < from.stars[d].size(); ++i)
            row[i] = std::max(row[i], from.stars[d][i]);
        into.reached[d] = std::max(into.reached[d], from.reached[d]);
    }
}

ListStanding StandingOf(Engine& engine, int64_t listId) {
    ListStanding standing;
    std::string path = HistoryPath(engine);
    try {
        standing = History::ReadListStanding(path, listId);
    } catch (const std::exception& e) {
        // Play goes on from what this run knows; the writer tells of a damaged file.
        engine.LogOnce("cannot read the lists' progress: " + std::string(e.what()));
    }
    if (auto kept = Kept().find({path, listId}); kept != Kept().end())
        Merge(standing, kept->second);
    return standing;
}

// The rules, on a standing cut to the list's levels.
struct Rules {
    int levels = 0;
    ListStanding standing;

    Rules(int levelCount, ListStanding s) : levels(levelCount), standing(std::move(s)) {
        for (size_t d = 0; d < 3; ++d) {
            standing.stars[d].resize(static_cast<size_t>(levels));
            for (int& stars : standing.stars[d])
                stars = std::clamp(stars, 0, kMostStars);
        }
        for (size_t d = 0; d < 3; ++d)
            if (Open(d)) standing.reached[d] = std::max(standing.reached[d], 1);
    }
    // Every level of the difficulty won: its counter went past the last level.
    bool AllWon(size_t d) const { return levels > 0 && standing.reached[d] > levels; }
    bool Open(size_t d) const { return d == 0 || standing.reached[d] >= 1 || AllWon(d - 1); }
};

int MaxCountOf(Difficulty difficulty) {
    for (const ModeRow& row : kModes)
        if (row.difficulty == difficulty) return row.maxCount;
    return 1;
}

}  // namespace

std::string ListScenePrefix(int64_t listId) { return "W" + std::to_string(listId) + "-"; }

std::optional<std::pair<int64_t, int>> ParseListScene(std::string_view scene) {
    if (scene.size() < 4 || scene[0] != 'W') return std::nullopt;
    size_t dash = scene.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view digits, auto& out) {
        // Digits only, no leading zero: one name for each level.
        if (digits.empty() || digits[0] == '0' ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        return ec == std::errc() && end == digits.data() + digits.size();
    };
    int64_t id = 0;
    int level = 0;
    if (!number(scene.substr(1, dash - 1), id) || !number(scene.substr(dash + 1), level))
        return std::nullopt;
    return std::pair{id, level};
}

ListVoice ListPlay::SetVoice(ListVoice voice) { return std::exchange(Voice(), std::move(voice)); }

WordClipState ListPlay::RequestClip(const fs::path& folder, const std::string& word) {
    if (!Voice().request) return WordClipState::Failed;
    return Voice().request(folder, word);
}

std::string ListPlay::ClipError(const fs::path& folder, const std::string& word) {
    if (!Voice().error) return "this build has no voice";
    return Voice().error(folder, word);
}

bool ListPlay::HasVoice() { return static_cast<bool>(Voice().request); }

void ListPlay::WaitForVoice() {
    if (Voice().wait) Voice().wait();
}

std::optional<WordList> ListPlay::FindList(Engine& engine, int64_t listId, fs::path* clipFolder) {
    std::unique_ptr<Family> own;
    Family* family = Lists(engine, own);
    if (!family) return std::nullopt;
    WordLists lists(*family);
    auto list = lists.Find(listId);
    if (list && clipFolder) *clipFolder = lists.ClipFolder(list->id);
    return list;
}

bool ListPlay::SceneReady(Engine& engine, const std::string& scene) {
    auto level = ParseListScene(scene);
    ListPlay* play = Current();
    // Anything else opens (or fails to) as it would.
    if (!level || !play || play->listId() != level->first || level->second > play->levels())
        return true;
    const std::string& word = play->words()[static_cast<size_t>(level->second - 1)];
    if (RequestClip(play->clipFolder(), word) != WordClipState::Pending) {
        Waiting().erase(scene);
        return true;
    }
    VoiceWait& wait = Waiting()[scene];
    // A request given up for another scene and made again later waits afresh.
    if (wait.frame == 0 || engine.frame() > wait.frame + 1) wait.since = engine.unscaledTime();
    wait.frame = engine.frame();
    if (engine.unscaledTime() - wait.since < kLongestVoiceWait) return false;
    Waiting().erase(scene);
    engine.LogOnce("the voice is still saying \"" + word + "\": " + scene +
                   " plays without the word");
    return true;
}

ListPlay* ListPlay::Current() { return Playing().get(); }

ListPlay* ListPlay::OfScene(const Engine& engine) {
    ListPlay* play = Current();
    auto level = ParseListScene(engine.sceneName());
    return play && level && level->first == play->listId() ? play : nullptr;
}

std::string ListPlay::ModeName() const {
    return "W" + std::to_string(listId_) + kDifficultyLetters[Index(difficulty_)];
}

std::vector<ListStageView> ListPlay::Stages(Engine& engine) {
    std::vector<ListStageView> views;
    try {
        std::unique_ptr<Family> own;
        Family* family = Lists(engine, own);
        if (!family) return views;
        for (const WordList& list : WordLists(*family).Lists()) {
            ListStageView view;
            view.id = list.id;
            view.name = list.name;
            view.picture = list.picture.empty() ? "" : WordPicturePath(list.picture);
            view.levels = static_cast<int>(list.words.size());
            Rules rules(view.levels, StandingOf(engine, list.id));
            for (size_t d = 0; d < 3; ++d) {
                view.open[d] = rules.Open(d);
                const auto& stars = rules.standing.stars[d];
                view.stars[d] = std::accumulate(stars.begin(), stars.end(), 0);
            }
            views.push_back(std::move(view));
        }
    } catch (const std::exception& e) {
        engine.LogOnce("cannot read the word lists: " + std::string(e.what()));
        views.clear();
    }
    return views;
}

void ListPlay::Begin(Engine& engine, int64_t listId, Difficulty difficulty) {
    auto play = std::make_unique<ListPlay>();
    try {
        auto list = FindList(engine, listId, &play->clipFolder_);
        if (!list || list->words.empty()) {
            engine.Log("no word list " + std::to_string(listId) + " to play");
            return;
        }
        play->listId_ = list->id;
        play->name_ = list->name;
        play->picture_ = list->picture.empty() ? "" : WordPicturePath(list->picture);
        play->words_ = list->words;
    } catch (const std::exception& e) {
        engine.Log("cannot read word list " + std::to_string(listId) + ": " + e.what());
        return;
    }
    Rules rules(play->levels(), StandingOf(engine, listId));
    const size_t d = Index(difficulty);
    if (!rules.Open(d)) {
        engine.Log("list \"" + play->name_ + "\" is locked in that difficulty");
        return;
    }
    play->difficulty_ = difficulty;
    play->historyPath_ = HistoryPath(engine);
    for (size_t k = 0; k < 3; ++k) {
        play->stars_[k] = rules.standing.stars[k];
        play->reached_[k] = rules.standing.reached[k];
    }
    // The level's set-up, clock and grading count the letters to hide from here, as a
    // mode button sets it; the save file does not hold it.
    if (GameControl::control) GameControl::control->MaxCount = MaxCountOf(difficulty);
    engine.SetListWordFolder(play->clipFolder_.parent_path().string());
    // Asked now, so that the words are spoken by the time their levels are tapped.
    for (const std::string& word : play->words_)
        RequestClip(play->clipFolder_, word);
    Waiting().clear();
    Playing() = std::move(play);
    engine.LoadScene(std::string(kLevelSelectionScene));
}

void ListPlay::End() {
    Playing().reset();
    Waiting().clear();
}

bool ListPlay::Open(Difficulty difficulty) const {
    ListStanding standing;
    standing.reached = reached_;
    return Rules(levels(), standing).Open(Index(difficulty));
}

int ListPlay::Stars(int level) const {
    const auto& row = stars_[Index(difficulty_)];
    if (level < 1 || static_cast<size_t>(level) > row.size()) return 0;
    return row[static_cast<size_t>(level - 1)];
}

int ListPlay::TotalStars() const {
    const auto& row = stars_[Index(difficulty_)];
    return std::accumulate(row.begin(), row.end(), 0);
}

int ListPlay::Reached() const { return reached_[Index(difficulty_)]; }

std::optional<Difficulty> ListPlay::Won(int level, int stars) {
    if (level < 1 || level > levels()) return std::nullopt;
    const size_t d = Index(difficulty_);
    stars = std::clamp(stars, 0, kMostStars);
    int& kept = stars_[d][static_cast<size_t>(level - 1)];
    kept = std::max(kept, stars);
    // As a shipped mode's counter: winning the highest open level opens the next.
    if (level >= reached_[d]) ++reached_[d];
    HistoryWriter& writer = Histories();
    writer.Post(historyPath_, ListWin{listId_, kDifficultyLetters[d], level, stars, reached_[d]});
    std::optional<Difficulty> opened;
    if (d + 1 < 3 && reached_[d] > levels() && reached_[d + 1] == 0) {
        reached_[d + 1] = 1;
        opened = static_cast<Difficulty>(d + 1);
        opened_ = opened;
        writer.Post(historyPath_, ListWin{listId_, kDifficultyLetters[d + 1], 1, 0, 1});
    }
    ListStanding now;
    now.stars = stars_;
    now.reached = reached_;
    Merge(Kept()[{historyPath_, listId_}], now);
    return opened;
}

}  // namespace zorva
