#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "LevelBench.hpp"
#include "backends/headless/HeadlessBackend.hpp"
#include "engine/Engine.hpp"
#include "model/GameControl.hpp"
#include "play/LevelControllerScript.hpp"
#include "play/LevelSceneText.hpp"
#include "play/PlayScript.hpp"
#include "progress/SaveFile.hpp"
#include "progress/SaveFormat.hpp"
#include "progress/SaveMessage.hpp"

namespace zorva {
namespace {

// The same record as the .NET peer's bench mode: seed 12345, distinct values.
GameData Sample() {
    GameData data;
    const auto& members = GameDataMembers();
    for (size_t i = 1; i < members.size(); ++i)
        SetMemberValue(data, members[i],
                       static_cast<int32_t>(static_cast<uint32_t>(i) * 2654435761u ^ 12345u));
    data.MuteAudio = true;
    return data;
}

void BM_EncodeGameData(benchmark::State& state) {
    const GameData data = Sample();
    std::vector<uint8_t> buffer;
    for (auto _ : state) {
        EncodeGameData(data, buffer);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * buffer.size()));
}
BENCHMARK(BM_EncodeGameData)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DecodeGameData(benchmark::State& state) {
    const std::vector<uint8_t> bytes = EncodeGameData(Sample());
    for (auto _ : state) {
        GameData data = DecodeGameData(bytes);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeGameData)->Repetitions(5)->ReportAggregatesOnly(true);

// Files of other writers: extra members among ours, as a later .NET GameData writes them,
// and our members in another order.
enum class Writer { Extras, Reordered };

void BM_DecodeOtherWriters(benchmark::State& state, Writer writer) {
    test::Message msg = writer == Writer::Extras ? test::WithExtras() : test::Message(Sample());
    if (writer == Writer::Reordered) std::reverse(msg.members.begin(), msg.members.end());
    const std::vector<uint8_t> bytes = msg.Encode();
    for (auto _ : state) {
        GameData data = DecodeGameData(bytes);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK_CAPTURE(BM_DecodeOtherWriters, extras, Writer::Extras)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_DecodeOtherWriters, reordered, Writer::Reordered)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A fresh folder, removed with its files at the end.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zorva-bench-XXXXXX");
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// Identity and time of a file, to see that a benchmark's saves left it alone.
struct FileState {
    ino_t inode = 0;
    timespec mtime{};
    explicit FileState(const std::string& path) {
        struct stat st {};
        if (stat(path.c_str(), &st) == 0) {
            inode = st.st_ino;
            mtime = st.st_mtim;
        }
    }
    bool operator==(const FileState& o) const {
        return inode == o.inode && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec;
    }
};

// A save of a record that has not changed since the last one: encode, compare, one stat.
void BM_SaveFileWriteUnchanged(benchmark::State& state) {
    TempFolder folder;
    const std::string path = folder.path() + "/Zorva.dat";
    const GameData data = Sample();
    SaveFile save;
    save.Write(path, data);
    const FileState before(path);
    for (auto _ : state)
        save.Write(path, data);
    if (!(FileState(path) == before)) state.SkipWithError("an unchanged save rewrote the file");
}
BENCHMARK(BM_SaveFileWriteUnchanged)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The frame of a won level's end state, as the game runs it: the level's PlayScript grades,
// records and saves (GameControl::Save, to the save file in a temp folder) on every frame.
// One iteration is one frame's PlayScript step, the saves and all.
void BM_EndPanelFrame(benchmark::State& state) {
    TempFolder data, saves;
    bench::WriteLevelData(data.path());
    bench::LevelInA1 game(data.path(), saves.path());
    Engine& engine = game.engine;
    HeadlessBackend& backend = game.backend;
    GameControl& progress = game.session.Record();

    // Play the level: the one hidden letter is found as soon as taps are taken.
    auto& level = *engine.Find("Level")->Get<LevelControllerScript>();
    auto& play = *engine.Find("Level")->Get<PlayScript>();
    for (int frame = 0; !level.firstLetter && frame < 100000; ++frame)
        engine.Step();
    for (Object* copy : engine.FindWithTag("Clone"))
        if (level.firstLetter && copy->name() == level.firstLetter->object().name())
            backend.Tap(engine.WorldToScreen(copy->position));
    for (int frame = 0; level.Finishedtime <= 0 && frame < 100000; ++frame)
        engine.Step();
    engine.Step();  // the first frame of the end state records and saves the new grade
    const std::string path = progress.SavePath();
    if (level.Finishedtime <= 0 || progress.Result(Mode::Lev1E, 1) == 0 ||
        !std::filesystem::exists(path)) {
        state.SkipWithError("the level did not reach its end state");
        return;
    }
    const FileState before(path);
    for (auto _ : state)
        play.OnFrame();
    if (!(FileState(path) == before)) state.SkipWithError("an unchanged save rewrote the file");
}
BENCHMARK(BM_EndPanelFrame)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorva
