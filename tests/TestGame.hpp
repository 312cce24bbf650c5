// A headless game for tests: an engine on the headless backend, scene files in a
// fresh folder, and helpers that step frames and tap at named objects.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "TestClasses.hpp"
#include "backends/headless/HeadlessBackend.hpp"
#include "engine/Controls.hpp"
#include "engine/Engine.hpp"
#include "model/Session.hpp"
#include "voice/BuiltInVoice.hpp"

namespace zorva::test {

// A fresh, empty folder removed at the end of the test.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zorva-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// An Ogg stream as far as its length is read: the Vorbis identification packet on the
// first page, and a last page whose granule position counts the samples.
inline std::string OggClipBytes(uint64_t samples, uint32_t rate = 48000) {
    auto page = [](uint64_t granule, const std::string& packet) {
        std::string p = "OggS";
        p += '\0';
        p += '\0';
        for (int i = 0; i < 8; ++i)
            p += static_cast<char>(granule >> (8 * i));
        p += std::string(12, '\0');  // serial, sequence, checksum
        p += '\x01';                 // one segment
        p += static_cast<char>(packet.size());
        return p + packet;
    };
    std::string id("\x01vorbis\0\0\0\0\x02", 12);
    for (int i = 0; i < 4; ++i)
        id += static_cast<char>(rate >> (8 * i));
    id += std::string(14, '\0');
    return page(0, id) + page(samples, std::string(20, '\0'));
}

// A silent WAV clip of that length, as a voice would write one.
inline void WriteWavClip(const std::string& path, double seconds) {
    const uint32_t rate = 8000, samples = static_cast<uint32_t>(seconds * rate);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + samples);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate);  // bytes a second
    u16(1);     // bytes a frame
    u16(8);     // bits a sample
    out << "data";
    u32(samples);
    out << std::string(samples, '\x80');
}

inline std::string FixturesDir() { return std::string(ZORVA_SOURCE_DIR) + "/tests/fixtures"; }

class TestGame {
  public:
    explicit TestGame(std::string dataDir = "", uint64_t seed = 1, double frame = 1.0 / 60)
        : backend({1280, 720}, frame),
          engine(backend, Config(dataDir.empty() ? data.path() : dataDir, seed, session),
                 TestClasses()) {
        backend.SetPersistentDir(save.path());
        std::filesystem::create_directories(data / "scenes");
        session.SetVoice(BuiltInVoice(spare, session));
        engine.Provide(session);
    }

    // Writes a scene file into this game's own data folder.
    void AddScene(const std::string& name, const std::string& text) {
        std::ofstream(data / ("scenes/" + name + ".scene")) << text;
    }

    // Writes a silent WAV clip of that length into the data folder.
    void AddClip(const std::string& path, double seconds) { WriteWavClip(data / path, seconds); }

    // One frame, then the history's reads it asked for, as a headless run waits for them:
    // the answers are there for the next frame. Without `waitForHistories` the frames run
    // on as in a window, the answers coming whenever the writer's thread has them.
    void Step() {
        engine.Step();
        if (waitForHistories) session.FinishHistories();
    }
    bool waitForHistories = true;
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Step();
    }
    // Steps frames until the game clock has moved on by `seconds`.
    void RunFor(double seconds) {
        double until = engine.time() + seconds;
        while (engine.time() < until - 1e-9)
            Step();
    }

    // Steps frames until `done`; false if the game clock moved on by `seconds` first.
    bool StepUntil(const std::function<bool()>& done, double seconds = 120) {
        double until = engine.time() + seconds;
        while (!done()) {
            if (engine.time() > until) return false;
            Step();
        }
        return true;
    }

    Object& Obj(const std::string& path) {
        Object* o = engine.Find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* c = Obj(path).Get<T>();
        if (!c) throw std::runtime_error("no such component on " + path);
        return *c;
    }

    // A touch that begins in the next frame at the object's place on screen.
    void TapWorld(const std::string& path, int index = 0) {
        backend.Tap(engine.WorldToScreen(Obj(path).position), index);
    }
    void TapControl(const std::string& path) { backend.Tap(Obj(path).position); }

    TempDir data;
    TempDir save;
    HeadlessBackend backend;
    SpareTime spare;  // the voice's, where it works between frames
    Session session;
    Engine engine;

  private:
    // As the app makes it: the lists' words are spelled in the session's letters.
    static EngineConfig Config(std::string dir, uint64_t seed, const Session& session) {
        EngineConfig c;
        c.dataDir = std::move(dir);
        c.seed = seed;
        c.wordLetters = session.language().alphabet().Smalls();
        return c;
    }
};

}  // namespace zorva::test
