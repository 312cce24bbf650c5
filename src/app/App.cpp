#include "app/App.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <stdexcept>

#include "app/Components.hpp"
#include "app/DataFolder.hpp"
#include "app/FrameLog.hpp"
#include "app/InputScript.hpp"
#include "app/LanguagesTool.hpp"
#include "app/ScriptRunner.hpp"
#include "backends/sdl/FreedMemory.hpp"
#include "backends/sdl/Host.hpp"
#include "backends/sdl/OffscreenBackend.hpp"
#include "backends/sdl/SdlBackend.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneText.hpp"
#include "model/Language.hpp"
#include "model/Session.hpp"
#include "play/LanguagePack.hpp"
#include "play/LevelLibrary.hpp"
#include "play/ListPlay.hpp"
#include "voice/BuiltInVoice.hpp"

// Where the shipped data lies from the binary's folder: installed, then in a build tree.
#ifndef ZORVA_DATA_INSTALLED
#define ZORVA_DATA_INSTALLED "../share/games/zorva"
#endif
#ifndef ZORVA_DATA_IN_BUILD
#define ZORVA_DATA_IN_BUILD "../data"
#endif

namespace zorva {

namespace {

constexpr const char* kFirstScene = "TitleScene";
constexpr Vec2 kCanvas{1280, 720};
constexpr const char* kFontFile = "/fonts/Andika-Regular.ttf";

// A path as a message shows it: a hostile one may run to thousands of characters.
std::string Quoted(const std::string& path) {
    constexpr size_t kShown = 160;
    if (path.size() <= kShown) return "\"" + path + "\"";
    return "\"" + path.substr(0, kShown / 2) + "..." + path.substr(path.size() - kShown / 2) +
           "\" (" + std::to_string(path.size()) + " characters)";
}

// Opens the frame log; false, and why, if it cannot go to `path`. A pipe without a reader
// would block the open for good, and a folder or a device is no log.
bool OpenFrameLog(const std::string& path, std::ofstream& file, std::string& why) {
    struct stat st {};
    int held = -1;
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            why = "is a folder";
            return false;
        }
        if (S_ISFIFO(st.st_mode)) {
            // Held open while the stream opens the pipe, so its reader never sees an end.
            held = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (held < 0) {
                why = "a pipe with no reader";
                return false;
            }
        } else if (!S_ISREG(st.st_mode)) {
            why = "not a regular file or a pipe";
            return false;
        }
    }
    file.open(path, std::ios::binary | std::ios::trunc);
    int error = errno;
    if (held >= 0) ::close(held);
    if (!file) why = std::strerror(error);
    return static_cast<bool>(file);
}

// SDL's subsystems end with the run, after everything that used them.
struct SdlSession {
    SdlSession() { SDL_SetMainReady(); }
    ~SdlSession() { SDL_Quit(); }
};

// Everything one run holds, on the heap: a browser keeps it after main has returned.
struct Run {
    AppOptions options;
    std::unique_ptr<Backend> backend;
    Drivable* driven = nullptr;
    SdlBackend* window = nullptr;  // when the game runs in one
    std::ofstream frameFile;
    std::unique_ptr<FrameLog> frames;
    // What a build without threads does between frames (the lists' voice).
    SpareTime spare;
    // The game's run-wide state: before the engine, so that it outlives the scenes.
    Session session;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<ScriptRunner> runner;
    uint64_t limit = std::numeric_limits<uint64_t>::max();
    std::ostream* err = nullptr;
    int status = 0;

    // One frame; false once the run is over.
    bool Frame() {
        const SpareTime::Clock::time_point start = SpareTime::Clock::now();
        if (frames) frames->BeginFrame();
        engine->Step();
        // Headless, the built-in voice's work and the history's reads end with the frame
        // that asked for them, so a script plays the same every run however fast the
        // machine speaks or reads.
        if (options.headless) {
            ListPlay::WaitForVoice(*engine);
            session.FinishHistories();
        }
        if (frames) frames->EndFrame(*engine);
        try {
            runner->AfterFrame(*engine);
        } catch (const ScriptError& e) {
            *err << "zorva: " << e.what() << "\n";
            status = 1;
            return End();
        }
        if (engine->quitRequested() || runner->quit() || driven->closeRequested()) return End();
        if (engine->frame() >= limit) return End();
        // Headless, a script without quit ends with its last event.
        if (options.headless && !runner->empty() && runner->done() && !options.frames) return End();
        // What a desktop leaves to its threads, in the time this frame leaves.
        driven->SpareWorkLeft(spare.Run(start));
        return true;
    }

    // The run is over: what the histories' writer still holds is written, and a failure
    // is told now, not lost with the run. Returns false, as the last frame does.
    bool End() {
        if (std::string problem = session.FinishHistories(); !problem.empty())
            engine->LogOnce(problem);
        return false;
    }
};

int Play(const AppOptions& options, const std::string& dataDir, const std::string& shippedDir,
         std::vector<Language> languages, std::vector<ScriptEvent> script, std::ostream& out,
         std::ostream& err) {
    FreedMemory::ReturnLargeBlocks();
    auto log = [&out](std::string_view line) { out << line << std::endl; };
    RendererConfig drawing;
    drawing.dataDir = dataDir;
    // A data folder of its own may bring its own font; the shipped one is the fallback.
    drawing.fontFiles = {dataDir + kFontFile};
    if (!shippedDir.empty()) drawing.fontFiles.push_back(shippedDir + kFontFile);
    drawing.log = [log](const std::string& line) { log(line); };

    auto run = std::make_shared<Run>();
    run->options = options;
    run->err = &err;
    // The letters a list's word or a child's name may be spelled with, in any language.
    std::vector<std::string> wordLetters;
    for (const Language& l : languages)
        for (const std::string& small : l.alphabet().Smalls())
            if (std::find(wordLetters.begin(), wordLetters.end(), small) == wordLetters.end())
                wordLetters.push_back(small);
    run->session.InstallLanguages(std::move(languages));
    run->session.FixLanguage(options.language);
    try {
        if (options.headless) {
            auto offscreen = std::make_unique<OffscreenBackend>(kCanvas, drawing);
            std::string why;
            if (!options.microphone.empty() &&
                !offscreen->capture().SetSignalFile(options.microphone, why)) {
                err << "zorva: " << options.microphone << ": " << why << "\n";
                return 2;
            }
            run->driven = offscreen.get();
            run->backend = std::move(offscreen);
            run->driven->SetLogSink(log);
        } else {
            WindowOptions window;
            window.fullscreen = options.fullscreen;
            auto sdl = OpenWindow(kCanvas, window, drawing);
            sdl->SetLogSink(log);
            sdl->StartAudio(options.mute);
            run->window = sdl.get();
            run->driven = sdl.get();
            run->backend = std::move(sdl);
        }
    } catch (const std::exception& e) {
        err << "zorva: " << e.what() << (options.headless ? "" : " (try --headless)") << "\n";
        return 1;
    }

    // The browser copies the save folder to its storage after a frame that wrote to it.
    Backend* backend = run->backend.get();
    run->session.committed().Listen([backend](const std::string&) { backend->FilesCommitted(); });

    // The log sits between the engine and the backend; the script still drives the backend.
    if (!options.frameLog.empty()) {
        std::string why;
        if (!OpenFrameLog(options.frameLog, run->frameFile, why)) {
            err << "zorva: --frame-log: cannot write " << Quoted(options.frameLog) << ": " << why
                << "\n";
            return 1;
        }
        run->frames = std::make_unique<FrameLog>(*run->backend, run->frameFile);
        if (SdlBackend* window = run->window)
            run->frames->CountShownWith([window] { return window->presents(); });
    }

    EngineConfig config;
    config.dataDir = dataDir;
    config.persistentDir = options.saveDir;
    config.wordLetters = std::move(wordLetters);
    run->engine =
        std::make_unique<Engine>(run->frames ? *run->frames : *run->backend, config, GameClasses());
    Engine& engine = *run->engine;
    run->session.SetVoice(BuiltInVoice(run->spare));
    engine.Provide(run->session);
    run->session.FollowLanguage(engine);
    // Level scenes without a file of their own come from the template and the word list.
    InstallLevelLibrary(engine, config.dataDir);
    if (options.seed) engine.Seed(*options.seed);
    try {
        engine.StartWith(kFirstScene);
    } catch (const std::exception& e) {
        err << "zorva: " << e.what() << "\n";
        return 1;
    }
    if (run->window) {
        try {
            run->window->StartDrawing(&engine);
        } catch (const std::exception& e) {
            err << "zorva: " << e.what() << " (try --headless)\n";
            return 1;
        }
    }

    run->runner = std::make_unique<ScriptRunner>(std::move(script), options.script, *run->driven);
    if (options.frames)
        run->limit = *options.frames;
    else if (options.headless && run->runner->empty())
        run->limit = kHeadlessDefaultFrames;
    ExposeDump([&engine] {
        DrawList list;
        list.Build(engine);
        return DumpFrame(engine, list).dump();
    });
    RunFrames([run] { return run->Frame(); });
    // A log that lost lines (a full disk) is no measurement.
    if (run->frames && !run->frameFile.flush()) {
        err << "zorva: --frame-log: cannot write " << Quoted(options.frameLog) << "\n";
        return 1;
    }
    return run->status;
}

}  // namespace

int RunGame(const AppOptions& options, std::ostream& out, std::ostream& err) {
    namespace fs = std::filesystem;
    std::string shippedDir = ShippedDataDir();
    std::string dataDir = options.dataDir.empty() ? shippedDir : options.dataDir;
    if (dataDir.empty()) {
        err << "zorva: no data folder beside the binary (name one with --data DIR)\n";
        return 2;
    }
    std::error_code ec;
    if (!fs::is_directory(dataDir, ec)) {
        err << "zorva: --data: no folder " << Quoted(dataDir)
            << (ec ? ": " + ec.message() : std::string()) << "\n";
        return 2;
    }
    // The languages come with the data: a pack that is broken is told here and not offered;
    // a data folder without English's catalogue (or with a broken one) shows the built-in
    // English texts.
#ifdef __EMSCRIPTEN__
    // The browser's clips and pictures come in a later package; the same data is checked
    // whole by the desktop build's tests.
    constexpr bool kCheckFiles = false;
#else
    constexpr bool kCheckFiles = true;
#endif
    std::vector<Language> languages = LoadLanguages(
        dataDir, kCheckFiles, [&out](const std::string& line) { out << line << std::endl; });
    // A language that cannot be played leaves the game in English, said on the error stream:
    // a link or a shortcut with a language since removed still starts the game.
    AppOptions chosen = options;
    const Language* language = &languages.front();
    if (!chosen.language.empty()) {
        auto it = std::find_if(languages.begin(), languages.end(),
                               [&](const Language& l) { return l.code() == chosen.language; });
        if (it == languages.end()) {
            err << "zorva: --language: no language " << Quoted(chosen.language)
                << " can be played (installed:";
            for (const Language& l : languages)
                err << " " << l.code();
            err << "); English is played\n";
            chosen.language.clear();
        } else {
            language = &*it;
        }
    }
    std::vector<ScriptEvent> script;
    if (!options.script.empty()) {
        try {
            script = LoadScript(options.script, language->alphabet());
        } catch (const ScriptError& e) {
            err << "zorva: " << e.what() << "\n";
            return 2;
        }
    }
    if (!options.saveDir.empty()) {
        // A folder that is already there is fine, whatever create_directories says of it.
        fs::create_directories(options.saveDir, ec);
        std::error_code isDir;
        if (!fs::is_directory(options.saveDir, isDir)) {
            std::error_code why = ec ? ec : isDir;
            err << "zorva: --save-dir: cannot make the folder " << Quoted(options.saveDir) << ": "
                << (why ? why.message() : "something else is there") << "\n";
            return 2;
        }
    }
    SdlSession sdl;
    return Play(chosen, dataDir, shippedDir, std::move(languages), std::move(script), out, err);
}

std::string DefaultSaveDir() { return UserDataDir(); }

}  // namespace zorva
