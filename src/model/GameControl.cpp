#include "model/GameControl.hpp"

#include <filesystem>
#include <stdexcept>

#include "engine/Engine.hpp"
#include "model/Session.hpp"
#include "progress/SaveFile.hpp"

namespace zorva {

int32_t& GameControl::Result(Mode m, int level) {
    if (level < 1 || level > zorva::LevelCount(m))
        throw std::out_of_range("no level " + std::to_string(level) + " in " +
                                std::string(Row(m).title));
    return levelResults[Index(m)][static_cast<size_t>(level - 1)];
}

void GameControl::OnLoad() {
    Session& session = Session::Of(engine());
    if (session.progress() == this) return;
    if (session.Claim(*this)) {
        object().MarkSurvive();
        saveFile = SaveFile(&session.committed());
        firstStart = Snapshot();
        // The app starts: what saves killed half-way left beside the save is of no use.
        if (int removed = SaveFile::RemoveStaleTemporaries(SavePath()))
            engine().Log("removed " + std::to_string(removed) +
                         " temporary file(s) of unfinished saves beside " + SavePath());
    } else {
        // A progress record already lives: this one goes before its first frame.
        object().Remove();
    }
}

void GameControl::OnStart() {
    for (const StageRow& s : kStages)
        LevelCount(s.stage) = s.stage == Stage::BLevel1 ? pBLevel1 : pLevels;
}

std::string GameControl::SavePath() const {
    std::string dir = engine().persistentDataPath();
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir + "/" + SaveFile::kFileName;
}

GameData GameControl::Snapshot() const {
    GameData data;
    data.MuteAudio = MuteAudio;
    data.counters = unlockCounters;
    data.results = levelResults;
    return data;
}

void GameControl::Restore(const GameData& data) {
    MuteAudio = data.MuteAudio;
    unlockCounters = data.counters;
    levelResults = data.results;
}

void GameControl::Save() {
    std::optional<KeptFile> kept;
    try {
        kept = saveFile.Write(SavePath(), Snapshot());
    } catch (...) {
        unsaved = true;
        throw;
    }
    unsaved = false;
    toldUnsaved = false;
    if (kept) engine().Log(kept->problem + "; kept it as " + kept->path);
}

void GameControl::Load() {
    // After a save that failed the record is newer than the file: reading the file now
    // would bring back older progress, and the next save would write that.
    if (unsaved) {
        if (!toldUnsaved)
            engine().Log("the last save failed: " + SavePath() +
                         " is not read until a save succeeds, so no progress is lost");
        toldUnsaved = true;
        return;
    }
    // A file that fails to decode throws before anything is copied.
    if (auto data = saveFile.Read(SavePath())) Restore(*data);
}

void GameControl::UseFolder(const std::string& dir) {
    if (dir == engine().persistentDataPath()) return;
    try {
        // A child who has not played yet keeps having no save, as on a first start.
        std::error_code ec;
        if (!(Snapshot() == firstStart && !std::filesystem::exists(SavePath(), ec))) Save();
    } catch (const std::exception& e) {
        engine().Log("the progress of " + SavePath() + " could not be saved before " + dir +
                     " took its place: " + e.what());
    }
    Restore(firstStart);
    engine().SetPersistentDataPath(dir);
    // What the old file held, and whether it failed, says nothing of the new one.
    saveFile = SaveFile(&Session::Of(engine()).committed());
    unsaved = false;
    toldUnsaved = false;
    if (int removed = SaveFile::RemoveStaleTemporaries(SavePath()))
        engine().Log("removed " + std::to_string(removed) +
                     " temporary file(s) of unfinished saves beside " + SavePath());
    try {
        Load();
    } catch (const std::exception& e) {
        engine().Log("cannot read " + SavePath() + ": " + e.what() + "; it starts afresh");
    }
}

void GameControl::MainMenu() {
    Save();
    engine().LoadScene("MainMenuScene");
}

void GameControl::Bind(ClassBuilder<GameControl>& b) {
    b.Field("MaxCount", &GameControl::MaxCount)
        .Field("MuteAudio", &GameControl::MuteAudio)
        .Field("isStart", &GameControl::isStart);
    for (const StageRow& s : kStages) {
        Stage stage = s.stage;
        b.Field<int32_t>(std::string(s.countField),
                         [stage](GameControl& g) -> int32_t& { return g.LevelCount(stage); });
    }
    for (const ModeRow& row : kModes) {
        Mode m = row.mode;
        b.Field<bool>(std::string(row.flag), [m](GameControl& g) -> bool& { return g.Flag(m); });
        b.Field<int32_t>(std::string(row.counter),
                         [m](GameControl& g) -> int32_t& { return g.Counter(m); });
        for (int level = 1; level <= zorva::LevelCount(m); ++level)
            b.Field<int32_t>(ResultName(m, level),
                             [m, level](GameControl& g) -> int32_t& { return g.Result(m, level); });
    }
    b.Operation("Save", &GameControl::Save)
        .Operation("Load", &GameControl::Load)
        .Operation("MainMenu", &GameControl::MainMenu);
}

}  // namespace zorva
