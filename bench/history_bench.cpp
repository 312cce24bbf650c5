// A level's end in the history: what the frame pays (posting the attempt to the
// writer's thread) beside what the disk pays (the transaction, flushed), on a history
// already holding a child's year of play.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "model/History.hpp"
#include "model/HistoryWriter.hpp"

namespace zorva {
namespace {

namespace fs = std::filesystem;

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
    a.wrongTaps = {{'o', 'a'}, {'b', 'd'}, {'b', 'p'}};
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

}  // namespace
}  // namespace zorva
