#include "play/ListPlay.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <numeric>
#include <system_error>

#include "engine/Engine.hpp"
#include "model/GameControl.hpp"
#include "model/History.hpp"
#include "model/HistoryWriter.hpp"
#include "model/Session.hpp"
#include "model/WordLists.hpp"
#include "play/LevelLibrary.hpp"

namespace zorva {

namespace fs = std::filesystem;

namespace {

// The family's save folder: the one the run started in.
fs::path SaveRoot(Engine& engine) {
    if (Household* household = Session::Of(engine).household()) return household->saveRoot();
    return engine.persistentDataPath();
}

// The family that keeps the lists, or null while there is no family file: asking for
// lists never makes one. Without a live family (a tool, a test) it is opened into `own`.
Family* Lists(Engine& engine, std::unique_ptr<Family>& own) {
    std::error_code ec;
    if (!fs::is_regular_file(SaveRoot(engine) / Family::kFileName, ec)) return nullptr;
    if (Household* household = Session::Of(engine).household()) return household->family();
    own = std::make_unique<Family>(SaveRoot(engine), &Session::Of(engine).committed());
    return own.get();
}

std::string HistoryPath(Engine& engine) {
    return engine.persistentDataPath() + "/" + History::kFileName;
}

// The child's standing in a list, as read off the frame by the histories' writer, with
// what this run won there. `read` is false while the file is still being read (or
// another program holds it locked): then it is only what this run won.
ListStanding StandingOf(Engine& engine, int64_t listId, bool* read = nullptr) {
    ListStanding standing;
    std::string path = HistoryPath(engine);
    auto file = Session::Of(engine).histories().ListStandings(path);
    if (file)
        if (auto it = file->find(listId); it != file->end()) standing = it->second;
    if (read) *read = file.has_value();
    auto& kept = Session::Of(engine).lists().kept;
    if (auto it = kept.find({path, listId}); it != kept.end()) Merge(standing, it->second);
    return standing;
}

int MaxCountOf(Difficulty difficulty) {
    for (const ModeRow& row : kModes)
        if (row.difficulty == difficulty) return row.maxCount;
    return 1;
}

}  // namespace

WordClipState ListPlay::RequestClip(Engine& engine, const fs::path& folder,
                                    const std::string& word) {
    const ListVoice& voice = Session::Of(engine).voice();
    if (!voice.request) return WordClipState::Failed;
    return voice.request(folder, word);
}

std::string ListPlay::ClipError(Engine& engine, const fs::path& folder, const std::string& word) {
    const ListVoice& voice = Session::Of(engine).voice();
    if (!voice.error) return "this build has no voice";
    return voice.error(folder, word);
}

bool ListPlay::HasVoice(Engine& engine) {
    return static_cast<bool>(Session::Of(engine).voice().request);
}

void ListPlay::WaitForVoice(Engine& engine) {
    if (const ListVoice& voice = Session::Of(engine).voice(); voice.wait) voice.wait();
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
    ListStage* play = Current(engine);
    // Anything else opens (or fails to) as it would.
    if (!level || !play || play->listId() != level->first || level->second > play->levels())
        return true;
    auto& waiting = Session::Of(engine).lists().waiting;
    const std::string& word = play->words()[static_cast<size_t>(level->second - 1)];
    if (RequestClip(engine, play->clipFolder(), word) != WordClipState::Pending) {
        waiting.erase(scene);
        return true;
    }
    VoiceWait& wait = waiting[scene];
    // A request given up for another scene and made again later waits afresh.
    if (wait.frame == 0 || engine.frame() > wait.frame + 1) wait.since = engine.unscaledTime();
    wait.frame = engine.frame();
    if (engine.unscaledTime() - wait.since < kLongestVoiceWait) return false;
    waiting.erase(scene);
    engine.LogOnce("the voice is still saying \"" + word + "\": " + scene +
                   " plays without the word");
    return true;
}

ListStage* ListPlay::Current(const Engine& engine) {
    return Session::Of(engine).lists().playing.get();
}

ListStage* ListPlay::OfScene(const Engine& engine) {
    ListStage* play = Current(engine);
    auto level = ParseListScene(engine.sceneName());
    return play && level && level->first == play->listId() ? play : nullptr;
}

std::optional<Difficulty> ListPlay::Won(Engine& engine, int level, int stars) {
    Session& session = Session::Of(engine);
    return session.lists().Won(level, stars, session.histories());
}

bool ListPlay::StandingsRead(Engine& engine) {
    return Session::Of(engine).histories().ListStandings(HistoryPath(engine)).has_value();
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
            ListRules rules(view.levels, StandingOf(engine, list.id, &view.read));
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
    std::unique_ptr<ListStage> play;
    try {
        fs::path clipFolder;
        auto list = FindList(engine, listId, &clipFolder);
        if (!list || list->words.empty()) {
            engine.Log("no word list " + std::to_string(listId) + " to play");
            return;
        }
        play = std::make_unique<ListStage>(
            list->id, list->name, list->picture.empty() ? "" : WordPicturePath(list->picture),
            list->words, clipFolder);
    } catch (const std::exception& e) {
        engine.Log("cannot read word list " + std::to_string(listId) + ": " + e.what());
        return;
    }
    ListRules rules(play->levels(), StandingOf(engine, listId));
    if (!rules.Open(Index(difficulty))) {
        engine.Log("list \"" + play->name() + "\" is locked in that difficulty");
        return;
    }
    play->Play(difficulty, HistoryPath(engine), rules);
    Session& session = Session::Of(engine);
    // The level's set-up, clock and grading count the letters to hide from here, as a
    // mode button sets it; the save file does not hold it.
    if (GameControl* progress = session.progress()) progress->MaxCount = MaxCountOf(difficulty);
    engine.SetListWordFolder(play->clipFolder().parent_path().string());
    // Asked now, so that the words are spoken by the time their levels are tapped.
    for (const std::string& word : play->words())
        RequestClip(engine, play->clipFolder(), word);
    session.lists().waiting.clear();
    session.lists().playing = std::move(play);
    engine.LoadScene(std::string(kLevelSelectionScene));
}

void ListPlay::End(Engine& engine) {
    ListPlayState& lists = Session::Of(engine).lists();
    lists.playing.reset();
    lists.waiting.clear();
}

}  // namespace zorva
