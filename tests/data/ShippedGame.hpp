// A headless game on the shipped data folder: the real scenes, the level library
// made from the real template and word list, a fresh save folder, and helpers to
// walk the loaded objects and to play a level as a child would.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ProgressGame.hpp"
#include "audio/MuteScript.hpp"
#include "engine/SceneLoader.hpp"
#include "model/GameControl.hpp"
#include "play/LevelControllerScript.hpp"
#include "play/LevelLibrary.hpp"
#include "screens/LevelControl.hpp"

namespace zorva::test {

inline std::string ShippedData() { return std::string(ZORVA_SOURCE_DIR) + "/data"; }

// The scene files of the data folder that are scenes of their own (the level
// template is one only through the level library).
inline std::vector<std::string> SceneFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ShippedData() + "/scenes"))
        if (entry.path().extension() == ".scene" && entry.path().stem() != "LevelTemplate")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Every level scene the word list names, in its order.
inline std::vector<WordEntry> WordList() {
    std::string file = ShippedData() + "/words.txt";
    auto text = ReadSceneText(file);
    if (!text) throw std::runtime_error("no " + file);
    return ReadWordList(*text, file);
}

class ShippedGame : public ProgressGame {
  public:
    static constexpr uint64_t kSeed = 7;

    explicit ShippedGame(uint64_t seed = kSeed) : ProgressGame(ShippedData(), seed) {
        InstallLevelLibrary(engine, ShippedData());
    }

    // The first scene, as the app opens it.
    void Boot() { engine.StartWith("TitleScene"); }

    // Loads a scene at the end of the next frame; true if it is then the current one.
    bool Enter(const std::string& scene) {
        engine.LoadScene(scene);
        Frames(1);
        return engine.sceneName() == scene;
    }

    bool UntilScene(const std::string& scene, double seconds = 10) {
        return StepUntil([&] { return engine.sceneName() == scene; }, seconds);
    }

    // A tap on a screen control: down in the next frame, up in the one after.
    void Tap(const std::string& path) {
        TapControl(path);
        Frames(2);
    }

    // Every loaded object of the current scene, shown or not, and the survivors.
    std::vector<Object*> Objects() {
        std::vector<Object*> all;
        engine.ForEachObject([&](Object& o) { all.push_back(&o); });
        return all;
    }
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        for (Object* o : Objects())
            for (auto& c : o->components())
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }

    // Level play.
    LevelControllerScript& level() { return Get<LevelControllerScript>("Level"); }
    AudioPlayer& voice() { return Get<AudioPlayer>("Level"); }
    std::string Expected() {
        return level().word.at(level().count.at(level().CompleteCount))->object().name();
    }
    Object* CopyNamed(const std::string& name) {
        for (Object* c : engine.FindWithTag("Clone"))
            if (c->name() == name) return c;
        return nullptr;
    }
    // Taps the copy of the letter asked for as soon as taps count, until the word is whole.
    void FindAll() {
        ASSERT_TRUE(StepUntil([&] { return level().playGame; })) << "the challenge never began";
        const auto hidden = static_cast<int32_t>(level().count.size());
        while (level().CompleteCount < hidden) {
            ASSERT_TRUE(StepUntil([&] { return !voice().IsPlaying(); }));
            Object* copy = CopyNamed(Expected());
            ASSERT_NE(copy, nullptr) << "no copy of " << Expected() << " laid out";
            backend.Tap(engine.WorldToScreen(copy->position));
            Frames(1);
        }
    }
    // Plays the level scene that is current to its end panel.
    void Win() {
        FindAll();
        ASSERT_TRUE(StepUntil([&] { return level().canvas->opacity == 1; }))
            << "the end panel never showed";
    }

    // What the engine logged: a step that failed or a scene that did not load.
    std::string Log() {
        std::string all;
        for (const std::string& line : backend.log())
            all += line + "\n";
        return all;
    }
};

// From the first scene to the main menu with its regular panel open.
inline void ToTheMainMenu(ShippedGame& game) {
    game.Boot();
    ASSERT_TRUE(game.UntilScene("MainMenuScene")) << game.Log();
    ASSERT_TRUE(game.StepUntil(
        [&] { return game.Get<Animator>("Modes").CurrentStateName() == "Open"; }, 2));
    game.Frames(1);
}

// From the main menu through a mode button and a level button into the level.
inline void IntoLevel(ShippedGame& game, const std::string& modeButton, int level,
                      const std::string& scene) {
    game.Tap(modeButton);
    ASSERT_EQ(game.engine.sceneName(), "LevelSelectionScene") << game.Log();
    game.Tap("Grid/Level" + std::to_string(level));
    ASSERT_EQ(game.engine.sceneName(), scene) << game.Log();
}

// From the main menu, with Bonus Level 1 Easy's first nine levels won with two stars, its
// last level won and on to its results screen.
inline void ToBonusLevel1sResults(ShippedGame& game) {
    game.progress().Counter(Mode::BLev1E) = 10;
    for (int n = 1; n <= 9; ++n)
        game.progress().Result(Mode::BLev1E, n) = 2;
    game.Tap("Modes/ToBonus");
    ASSERT_TRUE(game.StepUntil(
        [&] { return game.Get<Animator>("Bonus").CurrentStateName() == "Open"; }, 2));
    game.Frames(1);
    IntoLevel(game, "Bonus/BLevel1Easy", 10, "BL1S10");
    ASSERT_NO_FATAL_FAILURE(game.Win());
    game.Tap("EndPanel/Next");
    ASSERT_EQ(game.engine.sceneName(), "ResultsScene") << game.Log();
    game.RunFor(3);
}

// Every picture and clip the loaded scene names that the data folder lacks.
inline std::vector<std::string> MissingAssets(ShippedGame& game) {
    namespace fs = std::filesystem;
    std::vector<std::string> missing;
    auto image = [&](const Object& o, const std::string& name, bool drawn) {
        if (name.empty()) {
            // An unnamed picture is drawn as a placeholder box.
            if (drawn) missing.push_back(o.Path() + ": a picture without an image");
            return;
        }
        std::string file = ShippedData() + "/" + name;
        if (!fs::is_regular_file(file) && !fs::is_regular_file(file + ".png"))
            missing.push_back(o.Path() + ": no picture " + name);
    };
    auto clip = [&](const Object& o, const ClipRef& c) {
        if (!c) return;
        // Placeholders of silence are for tests; a child would hear nothing.
        if (c->name.rfind("silence:", 0) == 0 ||
            !fs::is_regular_file(ShippedData() + "/" + c->name))
            missing.push_back(o.Path() + ": no clip " + c->name);
    };
    for (Object* o : game.Objects()) {
        if (auto* s = o->Get<Sprite>()) image(*o, s->image, s->visible);
        if (auto* p = o->Get<Picture>()) image(*o, p->image, p->visible);
        if (auto* burst = o->Get<ParticleEffect>()) image(*o, burst->image, true);
        if (auto* mute = o->Get<MuteScript>()) {
            image(*o, mute->imageMute, true);
            image(*o, mute->imageUnmute, true);
        }
        if (auto* player = o->Get<AudioPlayer>()) clip(*o, player->clip);
        if (auto* level = o->Get<LevelControllerScript>())
            for (auto* list : {&level->wordAudio, &level->correctAudio, &level->notCorrectAudio}) {
                if (list->empty()) missing.push_back(o->Path() + ": an empty list of clips");
                for (const ClipRef& c : *list)
                    clip(*o, c);
            }
    }
    return missing;
}

}  // namespace zorva::test
