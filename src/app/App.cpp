#include "app/App.hpp"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "platform/Engine.hpp"
#include "platform/SceneText.hpp"
#include "platform/headless/HeadlessBackend.hpp"

#ifndef ZORVA_DATA_DIR
#define ZORVA_DATA_DIR "data"
#endif

namespace zorva {

namespace {
constexpr const char* kFirstScene = "TitleScene";
// Without a window the game stops by itself after this many frames (10 s at 60 a second).
constexpr uint64_t kHeadlessDefaultFrames = 600;

uint64_t ParseCount(const std::string& option, const std::string& value) {
    uint64_t n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec != std::errc() || end != value.data() + value.size() || value.empty())
        throw std::invalid_argument(option + " takes a whole number, not \"" + value + "\"");
    return n;
}

std::string DefaultSaveDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base = xdg && *xdg ? xdg : std::string(home ? home : ".") + "/.local/share";
    return base + "/Zorva";
}
}  // namespace

std::string Usage() {
    return "usage: zorva [--headless] [--data DIR] [--save-dir DIR] [--seed N] [--frames N]\n"
           "       zorva save show FILE | zorva save make FILE < JSON\n"
           "       zorva --help | --version\n";
}

AppOptions ParseOptions(const std::vector<std::string>& args) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--data")
            o.dataDir = value();
        else if (a == "--save-dir")
            o.saveDir = value();
        else if (a == "--seed")
            o.seed = ParseCount(a, value());
        else if (a == "--frames")
            o.frames = ParseCount(a, value());
        else
            throw std::invalid_argument("unknown option " + a);
    }
    return o;
}

int RunGame(const AppOptions& options, std::ostream& out, std::ostream& err) {
    HeadlessBackend backend;
    backend.SetPlatform("Linux");
    EngineConfig config;
    config.dataDir = options.dataDir.empty() ? ZORVA_DATA_DIR : options.dataDir;
    config.persistentDir = options.saveDir;
    config.seed = options.seed.value_or(0);
    backend.SetPersistentDir(DefaultSaveDir());
    uint64_t frames = options.frames.value_or(kHeadlessDefaultFrames);
    if (!options.headless)
        out << "zorva: no window backend in this build yet; running headless for " << frames
            << " frames\n";

    std::filesystem::create_directories(options.saveDir.empty() ? DefaultSaveDir()
                                                                : options.saveDir);
    Engine engine(backend, config);
    try {
        engine.StartWith(kFirstScene);
    } catch (const std::exception& e) {
        err << "zorva: " << e.what() << "\n";
        return 1;
    }
    size_t logged = 0;
    for (uint64_t f = 0; f < frames && !engine.quitRequested(); ++f) {
        engine.Step();
        for (; logged < backend.log().size(); ++logged)
            out << backend.log()[logged] << "\n";
    }
    return 0;
}

}  // namespace zorva
