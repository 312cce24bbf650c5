// A level's end in the history: what the frame pays (posting the attempt to the
// writer's thread) beside what the disk pays (the transaction, flushed), on a history
// already holding a child's year of play.
//
// The parents' corner on the shipped data/, drawn offscreen, over a child's history of
// 0, 10,000 and 100,000 levels (half of them with a wrong tap), beside an empty scene's
// frame measured in the same run. A frame is the engine's step with the painting of
// what changed. Each is run 7 times: read the medians.
//
//   CornerShow/N          what the game thread pays to show a child's page
//                         (ProgressView::Show: the save, and the history's figures)
//   CornerOpenFrame/N     the longest frame from the one that opens the corner from
//                         the main menu until the history's figures show
//   CornerAnswerFrame/N   the same for a child's page shown again in the open corner
//   CornerFrame/N         a frame of the open corner
//   EmptySceneFrame       the baseline: a frame of a scene with one object
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "ShippedData.hpp"
#include "app/Components.hpp"
#include "backends/headless/HeadlessBackend.hpp"
#include "backends/sdl/DrawList.hpp"
#include "backends/sdl/Offscreen.hpp"
#include "engine/Engine.hpp"
#include "model/History.hpp"
#include "model/HistoryWriter.hpp"
#include "model/Session.hpp"
#include "play/LevelLibrary.hpp"
#include "screens/CornerScript.hpp"
#include "screens/ProgressView.hpp"

namespace zorva {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kYearOfLevels = 3000;

LevelAttempt Attempt(int i) {
    LevelAttempt a;
    a.playedAt = "2026-12-24 09:00:00";
    a.mode = "Lev2N";
    a.level = 1 + i % 20;
    a.word = "robot";
    a.asked = "ob";
    a.seconds = 14.5;
    a.stars = 2;
    a.wrongTaps = {{"o", "a"}, {"b", "d"}, {"b", "p"}};
    return a;
}

struct Folder {
    fs::path path = fs::temp_directory_path() / ("zorva-history-bench-" + std::to_string(getpid()));
    Folder() {
        fs::remove_all(path);
        fs::create_directories(path);
        History h((path / History::kFileName).string(), "2026-01-01 00:00:00");
        h.database().Exec("PRAGMA synchronous = OFF");  // only while the fixture is made
        for (int i = 0; i < kYearOfLevels; ++i)
            h.Record(Attempt(i));
    }
    ~Folder() { fs::remove_all(path); }
    std::string file() const { return (path / History::kFileName).string(); }
};

// The transaction of one level, synced to disk, as the writer's thread does it.
void BM_HistoryRecordLevel(benchmark::State& state) {
    Folder folder;
    History history(folder.file(), "2026-12-24 09:00:00");
    int i = 0;
    for (auto _ : state)
        history.Record(Attempt(i++));
}
BENCHMARK(BM_HistoryRecordLevel)->Unit(benchmark::kMicrosecond)->Iterations(200);

// What the game's frame pays at a level's end: the post to the writer.
void BM_HistoryPostLevel(benchmark::State& state) {
    Folder folder;
    HistoryWriter writer(nullptr);
    std::string file = folder.file();
    int i = 0;
    for (auto _ : state) {
        writer.Post(file, Attempt(i++));
        state.PauseTiming();
        writer.Flush();  // the writer's work is not the frame's
        state.ResumeTiming();
    }
}
// Each iteration waits for its write outside the timing: a fixed count keeps it short.
BENCHMARK(BM_HistoryPostLevel)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Reading the corner's pictures from a year of play.
void BM_HistoryCornerQueries(benchmark::State& state) {
    Folder folder;
    History history(folder.file(), "2026-12-24 09:00:00");
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.Letters());
        benchmark::DoNotOptimize(history.Confusions(5));
        benchmark::DoNotOptimize(history.SlowestWords(5));
        benchmark::DoNotOptimize(history.RecentDays(7));
    }
}
BENCHMARK(BM_HistoryCornerQueries)->Unit(benchmark::kMillisecond);

const std::string& kData = bench::kShippedData;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A save folder whose history holds `levels` levels: over a thousand days, 130 words, a
// letter or three asked, every other level with a wrong tap. Made once a size, in one
// transaction, then opened once as the game opens it (a migration's work is not the
// corner's).
struct ChildFolder {
    fs::path path;
    explicit ChildFolder(int levels)
        : path(fs::temp_directory_path() /
               ("zorva-corner-bench-" + std::to_string(getpid()) + "-" + std::to_string(levels))) {
        fs::remove_all(path);
        fs::create_directories(path);
        const std::string file = (path / History::kFileName).string();
        {
            History h(file, "2026-01-01 00:00:00");
            Database& db = h.database();
            db.Exec("PRAGMA synchronous = OFF");
            db.Exec("BEGIN");
            db.Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                    std::to_string(levels) +
                    ") INSERT INTO levels(id, played_at, mode, level, word, asked, seconds, stars) "
                    "SELECT i, date('2024-01-01', '+' || (i / 100) || ' days') || ' 10:00:00', "
                    "'Lev1E', 1 + i % 20, 'word' || (i % 130), "
                    "substr('abcdefghijklmnopqrstuvwxyz', 1 + i % 24, 1 + i % 3), "
                    "5 + i % 37, 1 + i % 3 FROM n");
            db.Exec(
                "INSERT INTO wrong_taps(level_id, asked, tapped) "
                "SELECT id, substr(asked, 1, 1), substr('bdpqmnuv', 1 + id % 8, 1) "
                "FROM levels WHERE id % 2 = 0");
            db.Exec("COMMIT");
        }
        History opened(file, "2026-01-01 00:00:00");
    }
    ~ChildFolder() { fs::remove_all(path); }
};

ChildFolder& FolderOf(int levels) {
    static std::map<int, std::unique_ptr<ChildFolder>> made;
    auto& folder = made[levels];
    if (!folder) folder = std::make_unique<ChildFolder>(levels);
    return *folder;
}

// Paints each frame that changed, as the window does, and nothing more (the offscreen
// backend's warming of pictures in a frame's spare time would fill every frame).
class PaintingBackend : public HeadlessBackend {
  public:
    PaintingBackend() : HeadlessBackend({1280, 720}, 1.0 / 60) {}
    void Present(Engine& engine) override {
        auto start = Clock::now();
        list_.Build(engine);
        if (list_.changed()) {
            canvas_.Paint(list_);
            list_.MarkPresented();
        }
        lastPresent = Since(start);
    }
    double lastPresent = 0;  // the last frame's drawing

  private:
    Offscreen canvas_{1280, 720, bench::ShippedDrawing()};
    DrawList list_;
};

// The shipped game drawn offscreen, on the main menu of a child with that history.
struct ShippedGame {
    PaintingBackend backend;
    Session session;
    Engine engine{backend, bench::ShippedConfig(), GameClasses()};

    explicit ShippedGame(const fs::path& save) {
        backend.SetPersistentDir(save.string());
        engine.Provide(session);
        InstallLevelLibrary(engine, kData);
        engine.StartWith("TitleScene");
        engine.LoadScene("MainMenuScene");
        Frames(30);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // One frame, and then the history's answers it asked for (as a headless run).
    double Frame() {
        auto start = Clock::now();
        engine.Step();
        double took = Since(start);
        session.FinishHistories();
        return took;
    }
    ProgressView& view() { return *engine.Find("ProgressPage")->Get<ProgressView>(); }
    void IntoTheCorner() {
        engine.LoadScene("ParentsScene");
        Frames(3);
    }
};

constexpr int kRuns = 7;

void CornerShow(benchmark::State& state) {
    ShippedGame game(FolderOf(static_cast<int>(state.range(0))).path);
    game.IntoTheCorner();
    Child child = *game.session.household()->Current();
    for (auto _ : state) {
        game.view().Show(child);
        state.PauseTiming();
        game.Frames(1);  // the answer taken, so the next round asks afresh
        state.ResumeTiming();
    }
}
BENCHMARK(CornerShow)
    ->Arg(0)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(20)
    ->Repetitions(kRuns)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The longest of the frames from the one that opens the corner until its figures show.
void CornerOpenFrame(benchmark::State& state) {
    const fs::path save = FolderOf(static_cast<int>(state.range(0))).path;
    double present = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<ShippedGame>(save);
        state.ResumeTiming();
        // The scene changes at the end of this frame: its start steps and first paint.
        game->engine.LoadScene("ParentsScene");
        double worst = game->Frame();
        present = std::max(present, game->backend.lastPresent);
        for (int i = 0; i < 10 && game->view().reading(); ++i)
            worst = std::max(worst, game->Frame());
        state.SetIterationTime(worst);
    }
    state.counters["open_paint_us"] = present * 1e6;  // the opening frame's drawing
}
BENCHMARK(CornerOpenFrame)
    ->Arg(0)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kRuns)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Another child's page (here the same child's again) shown in the open corner: the
// longest frame until its figures show.
void CornerAnswerFrame(benchmark::State& state) {
    ShippedGame game(FolderOf(static_cast<int>(state.range(0))).path);
    game.IntoTheCorner();
    Child child = *game.session.household()->Current();
    for (auto _ : state) {
        auto start = Clock::now();
        game.view().Show(child);
        double worst = Since(start) + game.Frame();
        for (int i = 0; i < 10 && game.view().reading(); ++i)
            worst = std::max(worst, game.Frame());
        state.SetIterationTime(worst);
    }
}
BENCHMARK(CornerAnswerFrame)
    ->Arg(0)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(kRuns)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void CornerFrame(benchmark::State& state) {
    ShippedGame game(FolderOf(static_cast<int>(state.range(0))).path);
    game.IntoTheCorner();
    for (auto _ : state)
        state.SetIterationTime(game.Frame());
}
BENCHMARK(CornerFrame)
    ->Arg(0)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(60)
    ->Repetitions(kRuns)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void EmptySceneFrame(benchmark::State& state) {
    const fs::path data =
        fs::temp_directory_path() / ("zorva-empty-bench-" + std::to_string(getpid()));
    fs::create_directories(data / "scenes");
    std::ofstream(data / "scenes/Empty.scene") << "object Nothing\n";
    {
        PaintingBackend backend;
        Session session;
        EngineConfig config = bench::ShippedConfig();
        config.dataDir = data.string();
        Engine engine(backend, config, GameClasses());
        backend.SetPersistentDir(data.string());
        engine.Provide(session);
        engine.StartWith("Empty");
        engine.Step();
        for (auto _ : state) {
            auto start = Clock::now();
            engine.Step();
            state.SetIterationTime(Since(start));
        }
    }
    fs::remove_all(data);
}
BENCHMARK(EmptySceneFrame)
    ->UseManualTime()
    ->Iterations(60)
    ->Repetitions(kRuns)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorva
