// A headless game that plays level scenes made from a LevelSpec.
#pragma once

#include <string>
#include <vector>

#include "LevelSceneText.hpp"
#include "ProgressGame.hpp"
#include "model/GameControl.hpp"
#include "play/GameScript.hpp"
#include "play/LevelControllerScript.hpp"
#include "play/PlayScript.hpp"

namespace zorva::test {

// A game that boots into a scene holding the progress record, picks a mode and
// enters a level scene made from a LevelSpec.
class LevelGame : public ProgressGame {
  public:
    explicit LevelGame(uint64_t seed = 1, double frame = 1.0 / 60) : ProgressGame("", seed, frame) {
        AddScene("Boot", "object Progress\n  component GameControl\n");
        InstallLevelTemplate(data.path());
        engine.StartWith("Boot");
    }

    // Enters the level in `mode` (flag and hidden-letter count as a mode button sets them).
    void Enter(const LevelSpec& layout, Mode mode, const std::string& scene = "A1") {
        Choose(mode);
        AddScene(scene, LevelScene(layout));
        engine.LoadScene(scene);
        Frames(1);
    }

    LevelControllerScript& level() { return Get<LevelControllerScript>("Level"); }
    GameScript& game() { return Get<GameScript>("Level"); }
    PlayScript& play() { return Get<PlayScript>("Level"); }
    AudioPlayer& voice() { return Get<AudioPlayer>("Level"); }

    // Plays the presentation and the reveal: taps are taken from the next frame.
    void UntilReady() {
        ASSERT_TRUE(StepUntil([&] { return level().playGame; }));
    }
    void UntilQuiet() {
        ASSERT_TRUE(StepUntil([&] { return !voice().IsPlaying(); }));
    }

    std::vector<Object*> Copies() { return engine.FindWithTag("Clone"); }
    Object* CopyNamed(const std::string& name) {
        for (Object* c : Copies())
            if (c->name() == name) return c;
        return nullptr;
    }
    std::string Expected() {
        return level().word[level().count[level().CompleteCount]]->object().name();
    }
    // A tap on a copy of that name, judged in the next frame.
    void TapCopy(const std::string& name, int index = 0) {
        Object* copy = CopyNamed(name);
        ASSERT_NE(copy, nullptr) << "no copy " << name;
        backend.Tap(engine.WorldToScreen(copy->position), index);
    }
    std::string WrongName() {
        for (Object* c : Copies())
            if (c->name() != Expected()) return c->name();
        return "";
    }
    // Finds every hidden letter, each as soon as taps are taken again.
    void FindAll() {
        UntilReady();
        while (level().CompleteCount < static_cast<int>(level().count.size())) {
            UntilQuiet();
            TapCopy(Expected());
            Frames(1);
        }
    }
};

}  // namespace zorva::test
