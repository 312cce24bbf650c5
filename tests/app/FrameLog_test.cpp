#include "app/FrameLog.hpp"

#include <gtest/gtest.h>

#include "TestClasses.hpp"

#include <sstream>
#include <string>
#include <vector>

#include "TestGame.hpp"

namespace zorva {
namespace {

// A backend whose steps take set times on clocks the test owns: gathering input
// works 2 ms, presenting draws 3 ms of CPU and then waits 13 ms for vsync.
struct TimedBackend : HeadlessBackend {
    int64_t wall = 1'000'000'000, cpu = 0;
    bool draws = true;
    uint64_t shown = 0;  // frames drawn
    void GatherInput(Input& input) override {
        HeadlessBackend::GatherInput(input);
        wall += 2'000'000;
        cpu += 2'000'000;
    }
    void Present(Engine&) override {
        if (!draws) return;
        ++shown;
        wall += 16'000'000;
        cpu += 3'000'000;
    }
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(FrameLog, EachFrameSplitsItsStepIntoUpdateAndPresentAndMarksEachSceneLoad) {
    test::TempDir data;
    std::filesystem::create_directories(data / "scenes");
    std::ofstream(data / "scenes/Menu.scene") << "object Thing\n";
    TimedBackend backend;
    std::ostringstream out;
    FrameLog log(backend, out, {[&] { return backend.wall; }, [&] { return backend.cpu; }});
    log.CountShownWith([&] { return backend.shown; });
    EngineConfig config;
    config.dataDir = data.path();
    Engine engine(log, config, test::TestClasses());
    engine.StartWith("Menu");

    for (int i = 0; i < 3; ++i) {
        if (i == 2) {
            backend.draws = false;     // a frame that draws nothing is all update
            engine.LoadScene("Menu");  // the same scene again, as a replay loads it
        }
        log.BeginFrame();
        engine.Step();
        log.EndFrame(engine);
        backend.wall += 1'000'000;  // the loop's own work between frames
    }

    std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(
        lines[0],
        "# "
        "frame\tend_ns\tstep_us\tupdate_us\tpresent_us\tcpu_us\tinterval_us\topened\tscene\tshown");
    EXPECT_EQ(lines[1], "1\t1018000000\t18000\t2000\t16000\t5000\t0\t1\tMenu\t1");
    EXPECT_EQ(lines[2], "2\t1037000000\t18000\t2000\t16000\t5000\t19000\t0\tMenu\t1");
    EXPECT_EQ(lines[3], "3\t1040000000\t2000\t2000\t0\t2000\t3000\t1\tMenu\t0");
}

}  // namespace
}  // namespace zorva
