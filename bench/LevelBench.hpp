// Level benchmarks' game: a data folder with a boot scene that places the progress
// record and level A1 built on the shipped template, and a headless engine that has
// entered A1 in Level 1 Easy with its first level open.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Components.hpp"
#include "backends/headless/HeadlessBackend.hpp"
#include "engine/Engine.hpp"
#include "model/GameControl.hpp"
#include "model/Session.hpp"
#include "play/LevelSceneText.hpp"

namespace zorva::bench {

inline void WriteLevelData(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir / "scenes");
    test::InstallLevelTemplate(dir);
    std::ofstream(dir / "scenes/Boot.scene") << "object Progress\n  component GameControl\n";
    std::ofstream(dir / "scenes/A1.scene") << test::LevelScene(test::LevelSpec{});
}

struct LevelInA1 {
    HeadlessBackend backend;
    Session session;
    Engine engine;

    LevelInA1(const std::string& dataDir, const std::string& saveDir)
        : engine(backend, Config(dataDir), GameClasses()) {
        backend.SetPersistentDir(saveDir);
        engine.Provide(session);
        engine.StartWith("Boot");
        GameControl& progress = session.Record();
        progress.Flag(Mode::Lev1E) = true;
        progress.MaxCount = 1;
        progress.Counter(Mode::Lev1E) = 1;
        engine.LoadScene("A1");
        engine.Step();
    }

  private:
    static EngineConfig Config(const std::string& dataDir) {
        EngineConfig config;
        config.dataDir = dataDir;
        config.seed = 1;
        return config;
    }
};

}  // namespace zorva::bench
