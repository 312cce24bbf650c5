#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "progress/SaveFile.hpp"
#include "progress/SaveFormat.hpp"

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

// A file saved a moment ago, when the game saves again unchanged.
enum class FileAge { Settled, Recent };

// The save a level makes every frame while nothing changes.
void BM_WriteSaveFileUnchanged(benchmark::State& state, FileAge age) {
    std::string dir = (std::filesystem::temp_directory_path() / "zorva-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::string path = dir + "/Zorva.dat";
    const GameData data = Sample();
    WriteSaveFile(path, data);
    // Settled: saved more than two seconds ago, the steady state of a session. Recent: a
    // time that stays too recent to trust, so every save compares the file's bytes.
    timespec when{age == FileAge::Settled ? 1700000000 : time(nullptr) + 3600, 0};
    timespec times[2] = {when, when};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
    WriteSaveFile(path, data);
    for (auto _ : state)
        WriteSaveFile(path, data);
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || st.st_mtim.tv_sec != when.tv_sec)
        state.SkipWithError("an unchanged save rewrote the file");
    std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(BM_WriteSaveFileUnchanged, settled, FileAge::Settled)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WriteSaveFileUnchanged, recent, FileAge::Recent)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorva
