/*
 * Runs the engine on small scenes written as text and checks, frame by frame, the order of its
 * steps, scene changes and gates, clips and their folders, waits, input, focus, animators, seeded
 * random numbers and the errors of a bad scene. The components at the top are instruments: a scene
 * text places them by class name, and they record what the engine calls on them. Probes and late
 * probes write into one static journal, so the order across objects can be read from it; it
 * outlives a game and is cleared before each fixture test. A typical test adds scenes, starts one,
 * steps whole frames and then compares the journal, the log or a component's fields.
 */
#include "engine/Engine.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "TestGame.hpp"
#include "engine/SceneText.hpp"

namespace zorva {

// Pauses the game in its step of one frame, as the quit dialog does, and notes the frame's
// time that the steps after it see.
class Pauser : public Component {
  public:
    uint64_t pauseIn = 0;  // the frame; 0: never
    // Empty until the pause has been set, so a step that never ran can be told from a frame time
    // of 0.
    std::optional<double> deltaAfter;
    void OnFrame() override {
        // Compared for equality, so the pause is set in one frame only; the test can then put the
        // speed back to 1 without this step stopping the clock again.
        if (engine().frame() != pauseIn) return;
        engine().SetSpeed(0);
        // Read after the speed is set, within the same step: the test expects 0 here, not the time
        // this frame began with.
        deltaAfter = engine().deltaTime();
    }
    // No field is offered to scenes: the frame to pause in counts from the engine's current one,
    // so the test sets it on the loaded component.
    static void Bind(ClassBuilder<Pauser>&) {}
};
ZORVA_TEST_COMPONENT(Pauser)

// Writes what the engine calls into one shared journal.
class Probe : public Component {
  public:
    // Tests clear it just before the frames they study, so the expected list holds the calls of
    // that stretch alone.
    static inline std::vector<std::string> journal;
    std::string label = "?";
    std::string loadOnFrame;  // a scene to request in the first frame step
    bool throwOnFrame = false;
    bool removeOnLoad = false;  // its object goes in its load step, as a spare copy does
    int frames = 0;

    void OnLoad() override {
        // Written before the object may remove itself, so that a spare's load step still shows in
        // the journal.
        journal.push_back("load " + label);
        if (removeOnLoad) object().Remove();
    }
    void OnStart() override { journal.push_back("start " + label); }
    // Counts and writes its line before it may throw or ask for a scene, so a failing step is
    // still counted: five frames of a throwing probe give frames == 5.
    void OnFrame() override {
        ++frames;
        journal.push_back("frame " + label);
        if (throwOnFrame) throw std::runtime_error("boom");
        // Emptied after the request, so one probe asks for its scene once and not in each frame
        // that follows.
        if (!loadOnFrame.empty()) {
            engine().LoadScene(loadOnFrame);
            loadOnFrame.clear();
        }
    }
    void Ping() { journal.push_back("ping " + label); }
    // The argument in a bind line names an object and arrives here as that object's Probe:
    // Target.Show(Other) writes "show o", the label of the other one, not its own.
    void Show(Probe* other) { journal.push_back("show " + other->label); }
    // Bound as an operation so a test can call it by name through Invoke once the object is
    // loaded.
    void Survive() { object().MarkSurvive(); }

    // The fields a scene may set and the operations a bind line or Invoke may call. The frame
    // count is left out, as only the tests read it.
    static void Bind(ClassBuilder<Probe>& b) {
        b.Field("label", &Probe::label)
            .Field("loadOnFrame", &Probe::loadOnFrame)
            .Field("throwOnFrame", &Probe::throwOnFrame)
            .Field("removeOnLoad", &Probe::removeOnLoad)
            .Operation("Ping", &Probe::Ping)
            .Operation("Show", &Probe::Show)
            .Operation("Survive", &Probe::Survive);
    }
};
ZORVA_TEST_COMPONENT(Probe)

// A routine that counts how often it woke and how many of its frames are alive.
class Waiter : public Component {
  public:
    // Static, because the Waiter itself is gone by the time the test checks that the count is back
    // to 0.
    static inline int alive = 0;
    float seconds = 1;
    std::vector<double> woke;

    // Kept as a local of the routine, so the count falls when the routine ends by itself and also
    // when its frame is destroyed in the middle of a wait.
    struct Alive {
        Alive() { ++alive; }
        ~Alive() { --alive; }
    };
    // Three waits in a row, each noting the game clock on waking. With seconds = 0.5 and a running
    // clock the notes are about 0.5, 1.0 and 1.5.
    Routine Run() {
        // Made when the body first runs. The test finds it counted straight after StartWith, so by
        // then the routine has run up to its first wait.
        Alive mark;
        for (int i = 0; i < 3; ++i) {
            co_await Wait{seconds};
            woke.push_back(engine().time());
        }
    }
    void OnStart() override { StartRoutine(Run()); }
    static void Bind(ClassBuilder<Waiter>& b) { b.Field("seconds", &Waiter::seconds); }
};
ZORVA_TEST_COMPONENT(Waiter)

// Has a late step, and a routine that wakes every frame.
class LateProbe : public Component {
  public:
    // Late steps have to be asked for; the constructor does it, ahead of any step of this
    // component.
    LateProbe() { UseLateFrame(); }
    // Has no end of its own: it stops when the engine drops it. Each wait of 0 gives the turn back
    // until the next frame; without it the loop would hold the game for good.
    Routine Tick() {
        for (;;) {
            co_await Wait{0};
            Probe::journal.push_back("routine");
        }
    }
    void OnStart() override { StartRoutine(Tick()); }
    // Writes the object's name rather than a label, so a copy that is renamed can be told from its
    // original.
    void OnLateFrame() override { Probe::journal.push_back("late " + object().name()); }
    static void Bind(ClassBuilder<LateProbe>&) {}
};
ZORVA_TEST_COMPONENT(LateProbe)

// Fails its load or its start step, after starting a routine; counts what runs afterwards.
class Fragile : public Component {
  public:
    std::string failIn;  // "load" or "start"
    // One counter for each way the engine could still reach a component that should be switched
    // off: its frame steps, late steps, routine, operation and being shown.
    int frames = 0, lates = 0, wakes = 0, pings = 0, shows = 0;

    Fragile() { UseLateFrame(); }
    Routine Tick() {
        for (;;) {
            co_await Wait{0};
            ++wakes;
        }
    }
    void OnLoad() override {
        // Started before the throw below, so the test also sees that a failed set-up ends a
        // routine already under way.
        StartRoutine(Tick());
        if (failIn == "load") throw std::runtime_error("no set-up");
    }
    void OnStart() override {
        if (failIn == "start") throw std::runtime_error("no set-up");
    }
    void OnFrame() override { ++frames; }
    void OnLateFrame() override { ++lates; }
    void OnShown() override { ++shows; }
    void Ping() { ++pings; }
    // Ping is bound so the scene can tie it to a button and the test can Invoke it; both ways must
    // come to nothing once the set-up has failed.
    static void Bind(ClassBuilder<Fragile>& b) {
        b.Field("failIn", &Fragile::failIn).Operation("Ping", &Fragile::Ping);
    }
};
ZORVA_TEST_COMPONENT(Fragile)

// Plays its voice (and a clip to follow, if it names one), then waits for the silence.
class Listener : public Component {
  public:
    Ref<AudioPlayer> voice;
    std::string follow;
    uint64_t heardAt = 0;  // the frame the routine went on in

    Routine Listen() {
        voice->Play();
        // Queued after Play and not before, because playing a clip drops the one set to follow.
        if (!follow.empty()) voice->PlayAfter(engine().LoadClip(follow));
        co_await WaitUntilSilent(*voice);
        // Does not touch the voice again: its player may have been removed while the routine
        // waited. The value stays 0 until then, which the test's loop uses to see that the wait
        // goes on.
        heardAt = engine().frame();
    }
    void OnStart() override { StartRoutine(Listen()); }
    static void Bind(ClassBuilder<Listener>& b) {
        b.Field("voice", &Listener::voice).Field("follow", &Listener::follow);
    }
};
ZORVA_TEST_COMPONENT(Listener)

namespace {

using test::TestGame;

// A new fixture, and so a new game, is built for each test: no scene, tag or gate reaches the next
// one. Static state does. The Waiter's count is not reset here, so the tests rely on earlier games
// having destroyed their routines.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { Probe::journal.clear(); }
    TestGame game;
};

TEST_F(EngineTest, LoadStepsAllRunBeforeStartStepsAndStartsBeforeTheFirstFrame) {
    game.AddScene("One", R"(
object A
  component Probe
    label = "a"
object A/B
  component Probe
    label = "b"
object Hidden
  shown = false
  component Probe
    label = "h"
)");
    game.engine.StartWith("One");
    // Parents come before their children, and "h" is missing altogether: an object that is not
    // shown gets neither its load nor its start step.
    EXPECT_EQ(Probe::journal, (std::vector<std::string>{"load a", "load b", "start a", "start b"}));
    game.Frames(1);
    EXPECT_EQ(Probe::journal.back(), "frame b");
    // An object shown later loads then, and starts before its first frame.
    Probe::journal.clear();
    game.Obj("Hidden").SetShown(true);
    // The load step runs inside SetShown, with no frame in between, while the start step waits for
    // the next frame and comes there before the frame steps of all three.
    EXPECT_EQ(Probe::journal, (std::vector<std::string>{"load h"}));
    game.Frames(1);
    EXPECT_EQ(Probe::journal,
              (std::vector<std::string>{"load h", "start h", "frame a", "frame b", "frame h"}));
}

TEST_F(EngineTest, SceneChangeTakesEffectAtTheEndOfTheFrameAndSurvivorsStay) {
    game.AddScene("One", R"(
object First
  component Probe
    label = "first"
    loadOnFrame = "Two"
object Later
  component Probe
    label = "later"
object Keeper
  component Probe
    label = "keeper"
)");
    game.AddScene("Two", R"(
object Second
  component Probe
    label = "second"
)");
    game.engine.StartWith("One");
    // From here on Keeper, the last object in the file, steps ahead of the scene's own objects, as
    // the list below shows.
    game.engine.Invoke(game.Get<Probe>("Keeper"), "Survive");
    Probe::journal.clear();
    game.Frames(1);
    // The request does not cut the frame short.
    EXPECT_EQ(Probe::journal,
              (std::vector<std::string>{"frame keeper", "frame first", "frame later", "load second",
                                        "start second"}));
    EXPECT_EQ(game.engine.sceneName(), "Two");
    EXPECT_EQ(game.engine.Find("First"), nullptr);
    ASSERT_NE(game.engine.Find("Keeper"), nullptr);
    Probe::journal.clear();
    game.Frames(1);
    // Second loaded and started at the end of the frame before, so its first frame step comes only
    // now. Keeper is not loaded or started a second time.
    EXPECT_EQ(Probe::journal, (std::vector<std::string>{"frame keeper", "frame second"}));
}

TEST_F(EngineTest, AMissingSceneKeepsTheCurrentOneAndIsLogged) {
    game.AddScene("One", "object A\n  component Probe\n    loadOnFrame = \"Nowhere\"\n");
    game.engine.StartWith("One");
    // The first frame makes the request, which fails at its end; the second shows the old scene
    // still running.
    game.Frames(2);
    EXPECT_EQ(game.engine.sceneName(), "One");
    ASSERT_FALSE(game.backend.log().empty());
    EXPECT_NE(game.backend.log()[0].find("Nowhere"), std::string::npos);
    // Names that could leave the scenes folder are refused outright.
    game.engine.LoadScene("../One");
    game.Frames(1);
    EXPECT_EQ(game.engine.sceneName(), "One");
}

TEST_F(EngineTest, AGatedSceneStaysPendingWhileTheCurrentOneGoesOn) {
    game.AddScene("One", "object A\n  component Probe\n    label = \"a\"\n");
    game.AddScene("Two", "object B\n  component Probe\n    label = \"b\"\n");
    game.engine.StartWith("One");
    bool ready = false;
    std::vector<std::string> asked;
    // Captures by reference, so the test can open the gate later and read what was asked. The
    // answer decides only about this frame; a refusal leaves the request pending.
    game.engine.SetSceneGate([&](const std::string& name) {
        asked.push_back(name);
        return ready;
    });
    game.engine.LoadScene("Two");
    game.Frames(3);
    EXPECT_EQ(game.engine.sceneName(), "One");
    EXPECT_EQ(asked, (std::vector<std::string>{"Two", "Two", "Two"}));
    Probe::journal.clear();
    ready = true;
    game.Frames(1);
    EXPECT_EQ(game.engine.sceneName(), "Two");
    // The old scene still gets its whole frame in the one where the gate opens; the new scene
    // loads and starts at the end of that frame.
    EXPECT_EQ(Probe::journal, (std::vector<std::string>{"frame a", "load b", "start b"}));
    EXPECT_FALSE(game.engine.pendingScene());
}

// A gate added beside the backend's: the scene opens once both let it, and each is
// asked every frame the request waits.
TEST_F(EngineTest, ASceneWaitsForEveryGate) {
    game.AddScene("One", "object A\n  component Probe\n    label = \"a\"\n");
    game.AddScene("Two", "object B\n  component Probe\n    label = \"b\"\n");
    game.engine.StartWith("One");
    bool backend = false, voice = false;
    int askedBackend = 0, askedVoice = 0;
    // The comma operator counts the question first and then gives the answer, so the count also
    // grows when the gate refuses.
    game.engine.SetSceneGate([&](const std::string&) { return ++askedBackend, backend; });
    game.engine.AddSceneGate([&](const std::string&) { return ++askedVoice, voice; });
    game.engine.LoadScene("Two");
    // Each gate is open alone once, so a rule of "any open gate will do" would change the scene
    // too early, whichever gate it looked at.
    for (auto [b, v] : {std::pair{true, false}, std::pair{false, true}}) {
        backend = b;
        voice = v;
        game.Frames(1);
        EXPECT_EQ(game.engine.sceneName(), "One");
    }
    EXPECT_EQ(askedBackend, 2);
    // In the second pass the backend's gate refuses and the voice's is still asked: one refusal
    // does not cut the questions short.
    EXPECT_EQ(askedVoice, 2);
    backend = voice = true;
    game.Frames(1);
    EXPECT_EQ(game.engine.sceneName(), "Two");
}

// A list's word clip names a file under the lists' folder by a list id and a word of
// letters a to z, and nothing else.
TEST_F(EngineTest, AListWordClipReachesOnlyAWordOfAList) {
    test::TempDir lists;
    std::filesystem::create_directories(lists / "7");
    test::WriteWavClip(lists / "7/cat.wav", 0.5);
    EXPECT_THROW(game.engine.LoadClip("list-word:7/cat"), FieldError);  // no folder known yet
    game.engine.SetListWordFolder(lists.path());
    ClipRef clip = game.engine.LoadClip("list-word:7/cat");
    ASSERT_NE(clip, nullptr);
    EXPECT_DOUBLE_EQ(clip->length, 0.5);
    EXPECT_EQ(game.engine.LoadClip("list-word:7/dog"), nullptr);  // not spoken: silent
    // A name that breaks the form throws, whereas a well-formed word without a file gives null as
    // above. Callers can thus tell a wrong name from a word that has not been spoken yet.
    for (const char* bad :
         {"list-word:7/../cat", "list-word:x/cat", "list-word:7/Cat", "list-word:7/",
          "list-word:/cat", "list-word:7", "list-word:7/cat/x", "list-word:7/cat.wav",
          "list-word:-7/cat", "list-word:7/c t", "list-word:..%2f/cat"})
        EXPECT_THROW(game.engine.LoadClip(bad), FieldError) << bad;
}

// The letters a list's word may use are the ones the engine is told: beyond a to z as a
// language has them, and never one that could make a path.
TEST(Engine, AListWordClipIsSpelledInTheLettersTheEngineIsTold) {
    test::TempDir data, lists;
    std::filesystem::create_directories(lists / "7");
    // The bytes C3 B1 are one letter in UTF-8, and "ch" will be told as a single letter, so the
    // words cover letters longer than one byte.
    for (const char* word : {"cat", "a\xC3\xB1o", "chacha"})
        test::WriteWavClip(lists / (std::string("7/") + word + ".wav"), 0.5);
    // Declared before the engines that are built on it, so it outlives each of them.
    HeadlessBackend backend({1280, 720});
    // Builds an engine by hand, because the letters belong to the configuration an engine is made
    // with and the fixture's engine already exists.
    auto engineWith = [&](std::vector<std::string> letters) {
        EngineConfig config;
        config.dataDir = data.path();
        config.wordLetters = std::move(letters);
        auto engine = std::make_unique<Engine>(backend, config, test::TestClasses());
        engine->SetListWordFolder(lists.path());
        return engine;
    };
    // Letters that are controls (DEL, the C1 NEL) or broken UTF-8 are never letters either.
    auto told = engineWith(
        {"a", "ch", "o", "\xC3\xB1", ".", "x/", "../", "\x7F", "\xC2\x85", "\xC3", "\xE2\x80"});
    EXPECT_NE(told->LoadClip("list-word:7/a\xC3\xB1o"), nullptr);
    // Splits into the letters ch, a, ch, a, each of which the engine was told.
    EXPECT_NE(told->LoadClip("list-word:7/chacha"), nullptr);
    // The clip of "cat" does exist; it is refused for its spelling, since "c" was told only as
    // part of "ch". The last two entries show that names are held to the same rule as words.
    for (const char* bad :
         {"list-word:7/cat", "list-word:7/a.o", "list-word:7/x/", "list-word:7/..%2f",
          "list-word:7/../a", "list-word:7/", "list-word:7/a\x7F", "list-word:7/a\xC2\x85",
          "list-word:7/a\xC3", "list-word:7/\xE2\x80o", "name:a\x7F", "name:\xC2\x85o"})
        EXPECT_THROW(told->LoadClip(bad), FieldError) << bad;
    // Told no letters, it takes no list's word at all.
    EXPECT_THROW(engineWith({})->LoadClip("list-word:7/cat"), FieldError);
}

// In another language than English a list's words and the names are the clips its voice
// said into its code's folder, beside English's; English's own are not taken for them.
// The folder is a language's code, never a path.
TEST(Engine, AnotherLanguagesWordsAreTheClipsInItsOwnFolder) {
    test::TempDir data, lists, names;
    test::WriteWavClip(lists / "7/pan.wav", 0.5);
    // The Spanish clips differ in length from the English ones, so the length alone tells which
    // folder a clip came from.
    test::WriteWavClip(lists / "7/es/pan.wav", 0.6);
    test::WriteWavClip(names / "ana.wav", 0.5);
    test::WriteWavClip(names / "es/ana.wav", 0.7);
    HeadlessBackend backend({1280, 720});
    auto engineIn = [&](std::string folder) {
        EngineConfig config;
        config.dataDir = data.path();
        config.wordLetters = {"a", "n", "p"};
        config.wordVoiceFolder = std::move(folder);
        auto engine = std::make_unique<Engine>(backend, config, test::TestClasses());
        engine->SetListWordFolder(lists.path());
        engine->SetNameFolder(names.path());
        return engine;
    };
    struct Case {
        const char* folder;
        double word, name;
    };
    for (const Case& c : {Case{"", 0.5, 0.5}, Case{"es", 0.6, 0.7}}) {
        SCOPED_TRACE(c.folder);
        auto engine = engineIn(c.folder);
        ClipRef word = engine->LoadClip("list-word:7/pan"), name = engine->LoadClip("name:ana");
        ASSERT_NE(word, nullptr);
        ASSERT_NE(name, nullptr);
        EXPECT_DOUBLE_EQ(word->length, c.word);
        EXPECT_DOUBLE_EQ(name->length, c.name);
    }
    // Null and not the English or Spanish "pan": a word missing in one language stays silent
    // rather than being borrowed from another.
    EXPECT_EQ(engineIn("fr")->LoadClip("list-word:7/pan"), nullptr);  // not said in French yet
    // A folder of clips (a family's recordings) holds them the same way.
    test::TempDir recorded;
    test::WriteWavClip(recorded / "lists/7/es/pan.wav", 0.8);
    auto spanish = engineIn("es");
    spanish->SetClipFolders({recorded.path()});
    ASSERT_NE(spanish->LoadClip("list-word:7/pan"), nullptr);
    // The recording wins over the list's own Spanish clip of 0.6 s, which is still in its folder.
    EXPECT_DOUBLE_EQ(spanish->LoadClip("list-word:7/pan")->length, 0.8);
    // The code is checked when the engine is built, so no clip has to be asked for. The last entry
    // is well formed but 37 characters long.
    for (const char* bad :
         {"..", "es/..", "/tmp", "es.", "e s", "es\\x", "0123456789012345678901234567890123456"})
        EXPECT_THROW(engineIn(bad), std::invalid_argument) << bad;
    // A region after a hyphen, capitals included, is an allowed code.
    EXPECT_NO_THROW(engineIn("pt-BR"));
}

TEST_F(EngineTest, AThrowingStepIsLoggedOnceAndTheGameGoesOn) {
    game.AddScene("One", R"(
object Bad
  component Probe
    label = "bad"
    throwOnFrame = true
object Good
  component Probe
    label = "good"
)");
    game.engine.StartWith("One");
    game.Frames(5);
    // A frame step that throws is called again in the next frame, unlike a failed load or start
    // step, which switches the component off.
    EXPECT_EQ(game.Get<Probe>("Bad").frames, 5);
    EXPECT_EQ(game.Get<Probe>("Good").frames, 5);
    // Five failures leave one line, so a step that fails in every frame cannot flood the log.
    ASSERT_EQ(game.backend.log().size(), 1u);
    EXPECT_EQ(game.backend.log()[0], "Probe on Bad: frame step failed: boom");
}

TEST_F(EngineTest, AComponentWhoseSetUpFailedIsSwitchedOffForGood) {
    for (std::string step : {"load", "start"}) {
        // A game of its own for each pass, so the log starts empty and the count of one line below
        // holds.
        TestGame fresh;
        // F carries a button tied to its own Ping, so a tap would reach the failed component
        // through the binding. G is the same class without a failure, for comparison.
        fresh.AddScene("One", "object F\n  component Fragile\n    failIn = \"" + step +
                                  "\"\n  component Button\n  component LayoutRect\n"
                                  "object G\n  component Fragile\nbind F -> F.Ping\n");
        fresh.engine.StartWith("One");
        auto& bad = fresh.Get<Fragile>("F");
        fresh.Frames(3);
        // After three plain frames F is approached by a tap, by a direct Invoke and by hiding and
        // showing it again.
        fresh.TapControl("F");
        fresh.Frames(1);
        fresh.engine.Invoke(bad, "Ping");
        fresh.Obj("F").SetShown(false);
        fresh.Obj("F").SetShown(true);
        fresh.Frames(1);
        EXPECT_TRUE(bad.failed()) << step;
        // A component whose start step threw still counts as started; one that failed while
        // loading never gets that far.
        EXPECT_EQ(bad.started(), step == "start") << step;
        EXPECT_EQ(bad.frames + bad.lates + bad.wakes + bad.pings, 0) << step;
        // Being shown is told to the component between its load and start steps, so a failure in
        // start comes after one such call. The second showing, above, must add none.
        EXPECT_EQ(bad.shows, step == "start" ? 1 : 0) << step;
        // Its neighbour goes on as ever.
        auto& good = fresh.Get<Fragile>("G");
        EXPECT_FALSE(good.failed());
        // Three frames, one after the tap and one after the object was shown again.
        EXPECT_EQ(good.frames, 5);
        EXPECT_GT(good.wakes, 0);
        ASSERT_EQ(fresh.backend.log().size(), 1u) << step;
        EXPECT_EQ(fresh.backend.log()[0],
                  "Fragile on F: " + step + " step failed: no set-up; switched off");
    }
}

TEST_F(EngineTest, RemovalIsDeferredToTheEndOfTheFrameAndReferencesGoEmpty) {
    // A tag has to be known to the engine before a scene that uses it loads; an unknown one is an
    // error.
    game.engine.AddTag("Clone");
    game.AddScene("One", "object A\n  tag = Clone\nobject A/Child\n  tag = Clone\n");
    game.engine.StartWith("One");
    Ref<Object> child(&game.Obj("A/Child"));
    game.Obj("A").Remove();
    // Right after Remove the object and its child are both still found; they go together when the
    // frame ends.
    EXPECT_EQ(game.engine.FindWithTag("Clone").size(), 2u);
    game.Frames(1);
    EXPECT_TRUE(game.engine.FindWithTag("Clone").empty());
    EXPECT_FALSE(child);
    // The reference knows that its object is gone and throws on use, where a plain pointer would
    // dangle.
    EXPECT_THROW(child->name(), MissingReference);
}

// An object removed by a load step goes with its whole tree before anything in it starts.
TEST_F(EngineTest, AnObjectRemovedWhileItsSceneLoadsStartsNothingUnderIt) {
    Probe::journal.clear();
    game.AddScene("One", R"(
object Spare
  component Probe
    label = "spare"
    removeOnLoad = true
object Spare/Player
  component Probe
    label = "player"
object Kept
  component Probe
    label = "kept"
)");
    game.engine.StartWith("One");
    game.Frames(1);
    // Player's load step still runs, since the removal of its parent is put off, but neither of
    // the two ever starts.
    EXPECT_EQ(Probe::journal, (std::vector<std::string>{"load spare", "load player", "load kept",
                                                        "start kept", "frame kept"}));
}

TEST_F(EngineTest, CopiesAreIndependentAndTagQueriesReturnThemInTheOrderMade) {
    game.engine.AddTag("Clone");
    game.AddScene("One", R"(
object Letter
  name = "a"
  position = 1, 1
  component Sprite
    tint = 0, 0, 0, 1
    collider = false
object Box
  shown = false
object Box/Inner
  tag = Clone
)");
    game.engine.StartWith("One");
    Object& original = game.Obj("a");
    Object& c1 = original.Copy({5, 0});
    Object& c2 = original.Copy({-5, 0});
    // Tagged in the reverse of the order they were copied in, so the query below can tell the
    // order made from the order tagged.
    c2.SetTag("Clone");
    c1.SetTag("Clone");
    // Changes the copy alone: a copy has components of its own, and the original must stay black.
    c1.Get<Sprite>()->tint = Color::White();
    EXPECT_EQ(original.Get<Sprite>()->tint, Color::Black());
    EXPECT_EQ(c1.name(), "a");
    EXPECT_EQ(c2.position, (Vec2{-5, 0}));
    // Objects under a hidden parent are not found; the rest come in the order they were made.
    EXPECT_EQ(game.engine.FindWithTag("Clone"), (std::vector<Object*>{&c1, &c2}));
    EXPECT_THROW(c1.SetTag("NoSuchTag"), std::invalid_argument);
}

TEST_F(EngineTest, RoutinesResumeAfterTheFrameStepsAndStandStillWhileTheClockIs) {
    game.AddScene("One", "object W\n  component Waiter\n    seconds = 0.5\n");
    game.engine.StartWith("One");
    auto& w = game.Get<Waiter>("W");
    EXPECT_EQ(Waiter::alive, 1);
    // Past the first wait of 0.5 s by more than a frame, and far short of the second.
    game.RunFor(0.55);
    ASSERT_EQ(w.woke.size(), 1u);
    // A wait can end only on a frame, so the note may be up to one frame of 1/60 s away from 0.5.
    EXPECT_NEAR(w.woke[0], 0.5, 1.0 / 60 + 1e-9);
    game.engine.SetSpeed(0);
    // Ten seconds at 60 frames a second, enough for both remaining waits if the clock were
    // running.
    game.Frames(600);
    EXPECT_EQ(w.woke.size(), 1u);
    game.engine.SetSpeed(1);
    game.RunFor(0.5);
    // The second wait had already used some 0.05 s before the pause, so another 0.5 s of running
    // clock finishes it.
    EXPECT_EQ(w.woke.size(), 2u);
    // Routines go with their scene.
    game.AddScene("Two", "object X\n");
    game.engine.LoadScene("Two");
    game.Frames(1);
    // The third wait was still pending, so the count reaches 0 because the routine's frame was
    // destroyed, not because it ran to its end.
    EXPECT_EQ(Waiter::alive, 0);
}

TEST_F(EngineTest, LateStepsComeAfterFrameStepsAndRoutinesAndGoWithTheirCopies) {
    game.AddScene("One",
                  "object P\n  component Probe\n    label = \"p\"\n"
                  "object L\n  component LateProbe\n");
    game.engine.StartWith("One");
    // Lets the scene's first frame pass and then clears the journal, so the list below is that of
    // an ordinary frame.
    game.Frames(1);
    Probe::journal.clear();
    game.Frames(1);
    EXPECT_EQ(Probe::journal, (std::vector<std::string>{"frame p", "routine", "late L"}));
    // Copied while L is still shown; L is hidden afterwards, so from here on only the copy should
    // write late lines.
    game.engine.Find("L")->Copy({1, 0}).SetName("L2");
    game.engine.Find("L")->SetShown(false);
    Probe::journal.clear();
    game.Frames(2);
    // The hidden one has no late step; the copy has its own routine and late step.
    EXPECT_EQ(std::count(Probe::journal.begin(), Probe::journal.end(), "late L2"), 2);
    EXPECT_EQ(std::count(Probe::journal.begin(), Probe::journal.end(), "late L"), 0);
}

TEST_F(EngineTest, HitTestFindsOnlyShownSwitchedOnCollidersUnderThePoint) {
    game.AddScene("One", R"(
object Camera
  component Camera
    size = 5
object Back
  position = 2, 1
  component Sprite
    collider = true
    colliderSize = 2, 2
object Front
  position = 2.5, 1
  component Sprite
    collider = true
    order = 1
object Off
  position = -3, 0
  component Sprite
    collider = false
)");
    game.engine.StartWith("One");
    Engine& e = game.engine;
    // Back spans x from 1 to 3 and so lies under this point too; Front wins by its higher order.
    EXPECT_EQ(e.HitTest({2.5f, 1}), &game.Obj("Front"));
    // Inside Back's wider collider but left of Front's.
    EXPECT_EQ(e.HitTest({1.2f, 1}), &game.Obj("Back"));
    EXPECT_EQ(e.HitTest({-3, 0}), nullptr);
    game.Obj("Front").SetShown(false);
    EXPECT_EQ(e.HitTest({2.5f, 1}), &game.Obj("Back"));
    // 720 pixels show 10 world units; the camera looks at the origin.
    EXPECT_EQ(e.WorldToScreen({0, 0}), (Vec2{640, 360}));
    // There and back again. With 72 pixels to a unit, x = 2 lies at 640 + 144 = 784 pixels; the
    // small allowance below is for float rounding.
    Vec2 w = e.ScreenToWorld(e.WorldToScreen({2, 1}));
    EXPECT_NEAR(w.x, 2, 1e-4);
    EXPECT_NEAR(w.y, 1, 1e-4);
}

TEST_F(EngineTest, ClicksReachButtonsThroughPanelGroupsThatLetThem) {
    game.AddScene("One", R"(
object Target
  component Probe
    label = "t"
object Other
  component Probe
    label = "o"
object Canvas
  component PanelGroup
object Canvas/Go
  position = 100, 100
  component LayoutRect
    size = 80, 40
  component Button
object Canvas/Show
  position = 300, 100
  component LayoutRect
  component Button
object Dialog
  component PanelGroup
    catchesTouches = false
    interactable = false
object Dialog/Cover
  position = 100, 100
  component LayoutRect
    size = 400, 400
  component Picture
bind Canvas/Go -> Target.Ping
bind Canvas/Show -> Target.Show(Other)
)");
    game.engine.StartWith("One");
    // Gives what one tap set off. Two frames cover finger down and finger up, and the probes' own
    // frame lines are dropped, as they come whether or not a button was pressed.
    auto tapAt = [&](Vec2 at) {
        Probe::journal.clear();
        game.backend.Tap(at);
        game.Frames(2);
        std::vector<std::string> seen;
        for (auto& j : Probe::journal)
            if (j.rfind("frame", 0) != 0) seen.push_back(j);
        return seen;
    };
    // The dialog lets touches through while it does not catch them.
    EXPECT_EQ(tapAt({100, 100}), (std::vector<std::string>{"ping t"}));
    EXPECT_EQ(tapAt({300, 100}), (std::vector<std::string>{"show o"}));
    EXPECT_TRUE(tapAt({500, 500}).empty());
    // The cover is 400 by 400 around the button's centre. Once its panel catches touches the cover
    // takes the tap, even though that panel is not interactable.
    game.Get<PanelGroup>("Dialog").catchesTouches = true;
    EXPECT_TRUE(tapAt({100, 100}).empty());
    game.Get<PanelGroup>("Dialog").catchesTouches = false;
    game.Get<Button>("Canvas/Go").interactable = false;
    EXPECT_TRUE(tapAt({100, 100}).empty());
    // Opacity plays no part in who gets a touch: the button of a panel faded to nothing must still
    // answer.
    game.Get<PanelGroup>("Canvas").opacity = 0;
    game.Get<Button>("Canvas/Go").interactable = true;
    // Only queued here and handled in the frames that follow, so the journal can be cleared after
    // it.
    game.backend.Click({100, 100});
    Probe::journal.clear();
    game.Frames(2);
    EXPECT_NE(std::find(Probe::journal.begin(), Probe::journal.end(), "ping t"),
              Probe::journal.end());
}

// The keyboard's focus goes through the buttons a child could tap now, in reading
// order; Enter presses the focused one; a finger on the screen hides it.
TEST_F(EngineTest, TheFocusMovesInReadingOrderOverButtonsThatTakeInputAndPressesOne) {
    // Made out of reading order; the cover, last, lies over "Under" and takes its taps.
    struct Place {
        const char* name;
        int x, y;
    };
    std::string scene;
    for (Place p : {Place{"B", 300, 100},
                    {"A", 100, 100},
                    {"D", 300, 310},
                    {"C", 100, 300},
                    {"Locked", 500, 100},
                    {"Hidden", 500, 300},
                    {"Under", 700, 100}})
        scene += std::string("object ") + p.name + "\n  position = " + std::to_string(p.x) + ", " +
                 std::to_string(p.y) + "\n  component LayoutRect\n    size = 80, 60\n" +
                 "  component Button\n  component Probe\n    label = \"" + p.name + "\"\n";
    // Measures 200 by 200 around the same centre as the 80 by 60 button, so no part of "Under" is
    // left to tap.
    scene +=
        "object Cover\n  position = 700, 100\n  component LayoutRect\n    size = 200, 200\n"
        "  component Picture\n";
    for (const char* name : {"A", "B", "C", "D", "Locked", "Hidden", "Under"})
        scene += std::string("bind ") + name + " -> " + name + ".Ping\n";
    game.AddScene("One", scene);
    game.engine.StartWith("One");
    game.Get<Button>("Locked").interactable = false;
    game.Obj("Hidden").SetShown(false);
    // Gives the key one frame to take effect and returns the focused name, with "none" for no
    // focus so that each result can be compared as text.
    auto press = [&](FocusKey key) {
        game.backend.PressFocusKey(key);
        game.Frames(1);
        Object* f = game.engine.focused();
        return f ? f->name() : std::string("none");
    };
    EXPECT_EQ(game.engine.focused(), nullptr);
    EXPECT_EQ(press(FocusKey::Next), "A");
    EXPECT_EQ(press(FocusKey::Next), "B");
    EXPECT_EQ(press(FocusKey::Next), "C");
    EXPECT_EQ(press(FocusKey::Next), "D");
    EXPECT_EQ(press(FocusKey::Next), "A");  // round again: the locked, hidden and covered never
    // Stepping back from the first button goes round to the last one.
    EXPECT_EQ(press(FocusKey::Previous), "D");
    // Arrow keys go by place, not by the reading order: up from D at (300, 310) is B at (300,
    // 100), and left of that is A.
    EXPECT_EQ(press(FocusKey::Up), "B");
    EXPECT_EQ(press(FocusKey::Left), "A");
    EXPECT_EQ(press(FocusKey::Left), "A");  // nothing further that way
    EXPECT_EQ(press(FocusKey::Down), "C");
    Probe::journal.clear();
    EXPECT_EQ(press(FocusKey::Press), "C");
    EXPECT_NE(std::find(Probe::journal.begin(), Probe::journal.end(), "ping C"),
              Probe::journal.end());
    // A button locked while focused loses the focus.
    game.Get<Button>("C").interactable = false;
    // The focus is checked again in a frame; locking the button does not by itself clear it at
    // once.
    game.Frames(1);
    EXPECT_EQ(game.engine.focused(), nullptr);
    // After a lost focus the order begins anew at the first button; going on from C would have
    // given D.
    EXPECT_EQ(press(FocusKey::Next), "A");
    // Empty ground, away from all the buttons: any touch hides the focus, not just one that
    // presses something.
    game.backend.Tap({900, 600});
    game.Frames(1);
    EXPECT_EQ(game.engine.focused(), nullptr);
}

TEST_F(EngineTest, TouchesCarryTheirIndexAndBeganOnlyInTheirFirstFrame) {
    game.AddScene("One", "object A\n");
    game.engine.StartWith("One");
    // Finger 3 goes down before finger 1, yet the list comes sorted by index, so entry 0 below is
    // finger 1.
    game.backend.TouchBegin(3, {10, 20});
    game.backend.TouchBegin(1, {30, 40});
    game.Frames(1);
    auto& t = game.engine.input().touches;
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].index, 1);
    EXPECT_TRUE(t[0].began && t[1].began);
    game.Frames(1);
    ASSERT_EQ(game.engine.input().touches.size(), 2u);
    EXPECT_FALSE(game.engine.input().touches[0].began);
    game.backend.TouchEnd(1);
    game.backend.TouchEnd(3);
    game.Frames(1);
    // A lifted finger stays in the list for one frame with its ended mark, so that steps can react
    // to it, and is gone in the next.
    EXPECT_TRUE(game.engine.input().touches[0].ended);
    game.Frames(1);
    EXPECT_TRUE(game.engine.input().touches.empty());
    game.backend.PressBack();
    game.Frames(1);
    EXPECT_TRUE(game.engine.input().backReleased);
    game.Frames(1);
    EXPECT_FALSE(game.engine.input().backReleased);
}

TEST_F(EngineTest, ClipsAreSharedByTheScenesThatUseThemAndLetGoWhenNoneDoes) {
    game.AddScene("One", R"(
object Music
  component AudioPlayer
    clip = "silence:3"
object Voice
  component AudioPlayer
    clip = "silence:0.5"
)");
    game.AddScene("Two", R"(
object Music
  component AudioPlayer
    clip = "silence:3"
)");
    game.engine.StartWith("One");
    // Weak pointers, so that the test itself does not keep the clips alive.
    std::weak_ptr<const AudioClip> music = game.Get<AudioPlayer>("Music").clip;
    std::weak_ptr<const AudioClip> voice = game.Get<AudioPlayer>("Voice").clip;
    game.engine.LoadScene("Two");
    game.Frames(1);
    // The very same clip object, not just an equal one: the new scene took hold of it before the
    // old scene let go.
    EXPECT_EQ(game.Get<AudioPlayer>("Music").clip, music.lock());
    EXPECT_TRUE(voice.expired());
}

TEST_F(EngineTest, AClipThatCannotBePlayedIsToldOnceAndTheSceneOpensSilentWhereItWouldSound) {
    std::filesystem::create_directories(game.data / "voice");
    std::ofstream(game.data / "voice/noise.ogg") << "not a sound";
    // A header that claims about 6 * 10^18 s: a wait for its end would never be over.
    std::ofstream(game.data / "voice/endless.ogg", std::ios::binary)
        << test::OggClipBytes(uint64_t{1} << 62 | 1, 8000);
    // Opening a pipe that nobody writes to for reading would block, so a loader that did not look
    // at the kind of file first would hang here.
    ASSERT_EQ(mkfifo((game.data / "voice/pipe.ogg").c_str(), 0600), 0);
    game.AddClip("voice/word.wav", 0.5);
    struct Case {
        std::string clip, why;
    };
    for (const Case& c : {Case{"voice/missing.ogg", "No such file or directory"},
                          Case{"voice/noise.ogg", "not a WAV or Ogg Vorbis file"},
                          Case{"voice/endless.ogg", "longer than any clip (3600 s)"},
                          Case{"voice/pipe.ogg", "is a pipe, not a file"}}) {
        SCOPED_TRACE(c.clip);
        // Two players name the clip that fails and a third names one that plays, so repeated
        // messages and a spoiled neighbour would both show.
        std::string scene =
            "object Voice\n  component AudioPlayer\n    clip = \"" + c.clip +
            "\"\nobject Again\n  component AudioPlayer\n    clip = \"" + c.clip +
            "\"\nobject Word\n  component AudioPlayer\n    clip = \"voice/word.wav\"\n";
        game.AddScene("Quiet", scene);
        // One game serves all the cases and its log keeps growing, so each case counts from where
        // the one before ended.
        size_t before = game.backend.log().size();
        game.engine.StartWith("Quiet");
        // The scene opens twice with two players each: four uses of the bad clip must add a single
        // line.
        game.engine.LoadScene("Quiet");
        game.Frames(1);
        ASSERT_EQ(game.engine.sceneName(), "Quiet");
        ASSERT_EQ(game.backend.log().size(), before + 1);
        const std::string& line = game.backend.log()[before];
        EXPECT_NE(line.find("\"" + c.clip + "\""), std::string::npos) << line;
        EXPECT_NE(line.find(c.why), std::string::npos) << line;
        auto& voice = game.Get<AudioPlayer>("Voice");
        EXPECT_EQ(voice.clip, nullptr);
        // Playing without a clip neither throws nor counts as playing, so nothing waits for an end
        // that would not come.
        voice.Play();
        EXPECT_FALSE(voice.IsPlaying());
        // The clips that can be played still are.
        ASSERT_NE(game.Get<AudioPlayer>("Word").clip, nullptr);
        EXPECT_NEAR(game.Get<AudioPlayer>("Word").clip->length, 0.5, 1e-3);
    }
}

// A pause stops the game in the very frame it is set: the steps after it see a frame's time
// of 0, no wait ends in that frame, however due, and the next frames read the same time.
// Going on, the clock takes up where it stopped.
TEST(EnginePause, StopsTheClockAndTheWaitsFromTheFrameItIsSetIn) {
    // W stands before P in the file, yet the pause must reach its wait in the same frame, because
    // routines go on after the frame steps of all objects.
    const char* scene = R"(
object W
  component Waiter
    seconds = 0.5
object P
  component Pauser
)";
    // Unpaused, the wait ends in the wake-th frame of the scene.
    int wake = 0;
    {
        // The frame is measured in a game of its own rather than taken as 0.5 * 60 = 30, since
        // rounding in the summed clock can move it by one.
        TestGame g;
        g.AddScene("One", scene);
        g.engine.StartWith("One");
        // The limit of 100 frames keeps a wait that never ends from hanging the test.
        while (g.Get<Waiter>("W").woke.empty() && wake < 100) {
            g.Frames(1);
            ++wake;
        }
        ASSERT_LT(wake, 100);
    }
    struct Case {
        const char* name;
        int early;  // how many frames before the wake-th the pause comes
    };
    for (const Case& c : {Case{"in the frame the wait ends", 0}, Case{"the frame before", 1},
                          Case{"well before", 10}}) {
        SCOPED_TRACE(c.name);
        TestGame g;
        g.AddScene("One", scene);
        g.engine.StartWith("One");
        auto& waiter = g.Get<Waiter>("W");
        auto& pauser = g.Get<Pauser>("P");
        // Counts from the frame just finished: if wake is 30, a case 10 early pauses in the 20th
        // frame from here.
        pauser.pauseIn = g.engine.frame() + static_cast<uint64_t>(wake - c.early);
        g.Frames(wake - c.early);
        ASSERT_EQ(g.engine.frame(), pauser.pauseIn);
        ASSERT_TRUE(pauser.deltaAfter.has_value());
        EXPECT_EQ(*pauser.deltaAfter, 0);
        const double stopped = g.engine.time();
        // Two seconds' worth of frames, several times what was left of the wait, must leave the
        // clock exactly where it was.
        g.Frames(120);
        EXPECT_EQ(g.engine.time(), stopped);
        EXPECT_TRUE(waiter.woke.empty());
        g.engine.SetSpeed(1);
        // The frames it still had to wait, and at least the next one.
        const int more = std::max(c.early, 1);
        // Stops one frame short of the end, where the wait must still hold; when more is 1 this
        // runs no frame at all.
        g.Frames(more - 1);
        EXPECT_TRUE(waiter.woke.empty());
        g.Frames(1);
        ASSERT_EQ(waiter.woke.size(), 1u);
        // If wake is 30 and early 10, the clock stopped at 20/60 and the wait ends at 30/60; with
        // early 0 it stopped at 30/60 and the wait ends at 31/60.
        EXPECT_NEAR(waiter.woke[0], stopped + more / 60.0, 1e-9);
    }
}

TEST_F(EngineTest, ClipsPlayForTheirLengthOnTheUnscaledClock) {
    game.AddScene("One", R"(
object Voice
  component AudioPlayer
    clip = "silence:0.5"
)");
    game.engine.StartWith("One");
    auto& player = game.Get<AudioPlayer>("Voice");
    EXPECT_EQ(player.clip->length, 0.5);
    player.Play();
    // Pausing the game does not pause sound.
    game.engine.SetSpeed(0);
    // 29 frames are about 0.483 s, just short of the clip's end; the two more below make 31, about
    // 0.517 s, just past it.
    game.Frames(29);
    EXPECT_TRUE(player.IsPlaying());
    game.Frames(2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(game.backend.audio().played(), (std::vector<std::string>{"silence:0.5"}));
}

// A routine waiting for the silence goes on in the first frame whose steps see the player
// silent, or in the first after the player is gone.
TEST_F(EngineTest, AWaitForTheSilenceEndsWithTheSoundEvenWhileTheGameIsPaused) {
    struct Case {
        const char* name;
        const char* follow;
        double speed;
        int removeAfter;  // frames; 0: never
        double heardBy;   // unscaled seconds, within a frame
    };
    // With a clip to follow the silence comes at 0.5 + 0.25 = 0.75 s. The removal is asked for
    // after frame 10 and done at the end of frame 11, so that routine goes on in frame 12.
    const Case cases[] = {
        {"one clip", "", 1, 0, 0.5},
        {"one clip, the game paused", "", 0, 0, 0.5},
        {"a clip to follow, paused", "silence:0.25", 0, 0, 0.75},
        {"the player removed while it plays", "", 1, 10, 12.0 / 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.AddScene("Ear", std::string(R"(
object Voice
  component AudioPlayer
    clip = "silence:0.5"
object Ear
  component Listener
    voice = Voice
    follow = ")") + c.follow + "\"\n");
        game.engine.StartWith("Ear");
        // Set after the scene has started, so the voice is already playing when the game clock
        // stops.
        game.engine.SetSpeed(c.speed);
        // The game and its clocks run on from case to case, so the times are taken as differences
        // from here.
        const double unscaled = game.engine.unscaledTime(), time = game.engine.time();
        auto& ear = game.Get<Listener>("Ear");
        AudioPlayer* voice = &game.Get<AudioPlayer>("Voice");
        uint64_t expected = 0;
        for (int i = 1; i <= 120 && !ear.heardAt; ++i) {
            game.Frames(1);
            const uint64_t frame = game.engine.frame();
            if (i == c.removeAfter) game.engine.Find("Voice")->Remove();
            // Tested before the voice is asked whether it plays, because the plain pointer dangles
            // once the object is gone.
            if (voice && !game.engine.Find("Voice")) {
                voice = nullptr;  // gone at the end of this frame
                // The object goes after the routines have had their turn in this frame, so the
                // waiting one can notice it only in the next.
                expected = frame + 1;
            } else if (voice && !expected && !voice->IsPlaying()) {
                // Routines resume after the frame steps, so the first frame that sees the player
                // silent is also the one the routine goes on in.
                expected = frame;
            }
            // Checked in every frame, so waking too early fails just as waking too late does.
            EXPECT_EQ(ear.heardAt, expected == frame ? expected : 0);
        }
        EXPECT_NE(ear.heardAt, 0u);
        EXPECT_NEAR(game.engine.unscaledTime() - unscaled, c.heardBy, 1.0 / 60 + 1e-9);
        // The game clock stands still from the frame its speed is set to 0 in.
        if (c.speed == 0) {
            EXPECT_EQ(game.engine.time(), time);
        }
    }
}

// A clip to follow starts when the one playing ends; the player counts as playing
// all the while, and playing or stopping anything else drops the clip to follow.
TEST_F(EngineTest, AClipToFollowStartsWhenThePlayingOneEnds) {
    game.AddScene("One", R"(
object Voice
  component AudioPlayer
    clip = "silence:0.5"
)");
    game.engine.StartWith("One");
    auto& player = game.Get<AudioPlayer>("Voice");
    ClipRef next = game.engine.LoadClip("silence:0.25");
    player.Play();
    player.PlayAfter(next);
    // The player's own clip changes to the one that follows when that one starts, which marks the
    // moment of the change.
    EXPECT_TRUE(game.StepUntil([&] { return player.clip == next; }));
    EXPECT_NEAR(game.engine.unscaledTime(), 0.5, 1.5 / 60);
    EXPECT_TRUE(game.StepUntil([&] { return !player.IsPlaying(); }));
    // The end of each clip is noticed on a frame, so the allowance is one frame wider than for the
    // first change.
    EXPECT_NEAR(game.engine.unscaledTime(), 0.75, 2.5 / 60);
    EXPECT_EQ(game.backend.audio().played(),
              (std::vector<std::string>{"silence:0.5", "silence:0.25"}));

    // Nothing playing: it starts at the end of this frame.
    player.PlayAfter(next);
    // Counts as playing already, before the clip has started, so a wait for silence would not end
    // in between.
    EXPECT_TRUE(player.IsPlaying());
    game.Frames(1);
    EXPECT_EQ(game.backend.audio().played().size(), 3u);
    // The plus sign turns each lambda without captures into a plain function pointer, which gives
    // both the same type so that they fit in one list.
    for (auto drop : {+[](AudioPlayer& p) { p.Stop(); }, +[](AudioPlayer& p) { p.Play(); }}) {
        player.PlayAfter(game.engine.LoadClip("silence:0.1"));
        drop(player);
        // One second is longer than the player's own 0.25 s clip and the dropped 0.1 s one
        // together, so anything that was going to sound has done so.
        game.Frames(60);
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_NE(game.backend.audio().played().back(), "silence:0.1");
    }
}

TEST_F(EngineTest, AnimatorsFollowTheirParametersAndTheirStatesLengths) {
    game.AddScene("One", R"(
object Panel
  component Animator
    parameters = ["isOpen"]
    states = ["Closed", "Opening:0.5", "Open", "Closing:0.5"]
    transitions = ["Closed -> Opening if isOpen", "Opening -> Closing if !isOpen",
                   "Opening -> Open", "Open -> Closing if !isOpen", "Closing -> Closed"]
object Firework
  shown = false
  component ParticleEffect
    duration = 1
)");
    game.engine.StartWith("One");
    auto& a = game.Get<Animator>("Panel");
    EXPECT_EQ(a.CurrentStateName(), "Closed");
    a.SetBool("isOpen", true);
    game.Frames(1);
    EXPECT_EQ(a.CurrentStateName(), "Opening");
    // Opening lasts 0.5 s and its way to Open has no condition, so the state holds until its
    // length is over: not yet at 0.4 s, but past it after the next 0.2.
    game.RunFor(0.4);
    EXPECT_EQ(a.CurrentStateName(), "Opening");
    game.RunFor(0.2);
    EXPECT_EQ(a.CurrentStateName(), "Open");
    // A parameter the animator does not declare is an error rather than a new parameter.
    EXPECT_THROW(a.SetBool("isClosed", true), std::invalid_argument);

    // Hidden, it does not play; showing the object is what starts the effect, once for its
    // duration of 1 s.
    auto& fw = game.Get<ParticleEffect>("Firework");
    EXPECT_FALSE(fw.playing());
    game.Obj("Firework").SetShown(true);
    EXPECT_TRUE(fw.playing());
    game.RunFor(1.1);
    EXPECT_FALSE(fw.playing());
    EXPECT_EQ(fw.plays(), 1);
}

TEST_F(EngineTest, AnAnimatorAsLargeAsTheFormatAllowsLoadsAndKeepsItsTransitionsOrder) {
    // Transitions are listed last state first, so each state's own come far apart.
    const int states = 60000;
    std::string text = "object Chain\n  component Animator\n    parameters = [\"skip\"]\n";
    text += "    states = [\n";
    for (int i = 0; i < states; ++i)
        text += "      \"S" + std::to_string(i) + ":0.25\",\n";
    // The first of S0's three transitions; its plain one to S1 comes at the end of the loop and
    // the other "skip" after that, with those of all the other states in between.
    text += "    ]\n    transitions = [\n      \"S0 -> S59998 if skip\",\n";
    for (int i = states - 2; i >= 0; --i)
        text += "      \"S" + std::to_string(i) + " -> S" + std::to_string(i + 1) + "\",\n";
    text += "      \"S0 -> S59999 if skip\",\n    ]\n";
    game.AddScene("Big", text);
    game.engine.StartWith("Big");
    auto& a = game.Get<Animator>("Chain");
    game.RunFor(0.3);
    EXPECT_EQ(a.CurrentStateName(), "S1");
    // About 0.8 s in all, past the changes at 0.25, 0.5 and 0.75 and short of the one at 1.0.
    game.RunFor(0.5);
    EXPECT_EQ(a.CurrentStateName(), "S3");
    // Of two that apply, the one listed first is taken.
    game.engine.StartWith("Big");
    // Fetched again, because starting the scene anew replaced its objects; the first reference
    // must not be used from here on.
    auto& b = game.Get<Animator>("Chain");
    b.SetBool("skip", true);
    // One frame is enough: a transition whose condition holds does not wait for the 0.25 s of its
    // state.
    game.Frames(1);
    EXPECT_EQ(b.CurrentStateName(), "S59998");
    game.RunFor(0.3);
    EXPECT_EQ(b.CurrentStateName(), "S59999");
}

TEST_F(EngineTest, SeededRandomRepeatsAndCoversBothEnds) {
    // Makes a whole new game for each seed, so a repeat comes from the seed alone and not from
    // numbers drawn before.
    auto draw = [](uint64_t seed) {
        test::TestGame g("", seed);
        std::vector<int> v;
        // 200 draws from the three values 2, 3 and 4 make it next to impossible to miss an end,
        // and the fixed seed gives the same result on every run.
        for (int i = 0; i < 200; ++i)
            v.push_back(g.engine.RandomRange(2, 4));
        return v;
    };
    auto a = draw(7);
    EXPECT_EQ(a, draw(7));
    EXPECT_NE(std::find(a.begin(), a.end(), 2), a.end());
    EXPECT_NE(std::find(a.begin(), a.end(), 4), a.end());
    // With the check on the maximum this shows that both bounds are included and nothing outside
    // them is drawn.
    EXPECT_EQ(*std::min_element(a.begin(), a.end()), 2);
    EXPECT_EQ(*std::max_element(a.begin(), a.end()), 4);
    // An empty range gives its low end.
    EXPECT_EQ(game.engine.RandomRange(5, 4), 5);
}

// One scene text that must not load, with what its error has to say: the line, the field and a
// piece of the message.
struct BadScene {
    std::string text;
    // Counted from 1; 0 when the error belongs to the scene as a whole, as when it holds no
    // objects.
    int line;
    const char* field;
    const char* fragment;
};

class SceneLoadErrors : public ::testing::TestWithParam<BadScene> {};

TEST_P(SceneLoadErrors, NameTheFileTheLineAndTheField) {
    const BadScene& bad = GetParam();
    TestGame game;
    game.AddScene("Bad", bad.text);
    try {
        game.engine.StartWith("Bad");
        // Reached only if the bad scene loaded after all. An exception of another type is not
        // caught below and fails the test too.
        FAIL() << "loaded";
    } catch (const SceneError& e) {
        EXPECT_EQ(e.line(), bad.line) << e.what();
        EXPECT_EQ(e.field(), bad.field) << e.what();
        // Looks for a piece of the message only, so the wording around it can change without
        // breaking the case.
        EXPECT_NE(std::string(e.what()).find(bad.fragment), std::string::npos) << e.what();
        EXPECT_NE(e.file().find("Bad.scene"), std::string::npos);
    }
}

// Field errors name the field's own line, and a field given twice is reported at its second line,
// 4. A bind error names the bind line. An animator with an unknown state is reported at its
// component's line, 2, under the class name. The long text has 1001 bytes, one over the limit of
// 1000.
INSTANTIATE_TEST_SUITE_P(
    Engine, SceneLoadErrors,
    ::testing::Values(
        BadScene{"object A\n  component Nope\n", 2, "", "unknown component class Nope"},
        BadScene{"object A\n  component Probe\n    colour = 1\n", 3, "colour", "no field"},
        BadScene{"object A\n  component Probe\n    label = 3\n", 3, "label", "expected a text"},
        BadScene{"object A\n  component Sprite\n    tint = 1, 2\n", 3, "tint", "expected a tint"},
        BadScene{"object A\n  component Sprite\n    tint = 0, 0, 2, 1\n", 3, "tint", "0 to 1"},
        BadScene{"object A\n  component GridLayout\n    columns = 99999999999\n", 3, "columns",
                 "value out of range: 99999999999"},
        BadScene{"object A\n  component Camera\n    size = 1.0e300\n", 3, "size",
                 "value out of range"},
        BadScene{"object A\n  position = 1.0e300, 0\n", 2, "position", "value out of range"},
        BadScene{"object A\n  tag = Nope\n", 2, "tag", "unknown tag"},
        BadScene{"# object A\n\n", 0, "", "the scene holds no objects"},
        BadScene{"object A\n  component Text\n    fontSize = 400\n    text = \"" +
                     std::string(1001, 'x') + "\"\n",
                 4, "text", "at most 1000 bytes; this one is 1001"},
        BadScene{"object A\n  component Button\nbind A -> A.Jump\n", 3, "bind", "Jump"},
        BadScene{"object A\n  component Button\nbind A -> B.Click\n", 3, "bind", "no object B"},
        BadScene{"object A\n  component Probe\nobject B\n  component Button\nbind B -> A.Show\n", 5,
                 "bind", "takes one object"},
        BadScene{"object A\n  component Probe\nobject B\n  component Button\n"
                 "bind B -> A.Show(B)\n",
                 5, "bind", "has no Probe"},
        BadScene{"object A\n  component AudioPlayer\n    clip = \"../../etc/passwd\"\n", 3, "clip",
                 "inside the game's data folder"},
        BadScene{"object A\n  component Animator\n    states = [\"Idle\"]\n"
                 "    transitions = [\"Idle -> Gone\"]\n",
                 2, "Animator", "unknown animation state \"Gone\""},
        BadScene{"object A\n  component Probe\n    label = \"x\"\n    label = \"y\"\n", 4, "label",
                 ""}));

}  // namespace
}  // namespace zorva
