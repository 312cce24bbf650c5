// A parent's word list played as a stage on the shipped data: its levels made from the
// template, graded by the list's difficulty, its stars and open levels kept in the
// child's history, the save file left as it was.
#include "play/ListPlay.hpp"
#include "play/LanguagePack.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "../data/ShippedGame.hpp"
#include "model/History.hpp"
#include "model/Session.hpp"
#include "model/WordLists.hpp"
#include "play/HistoryRecorder.hpp"
#include "voice/WordClips.hpp"

namespace zorva {
namespace {

namespace fs = std::filesystem;
using test::ShippedGame;

std::string Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A voice told what to answer for each word; a word it says Ready is written as it
// would be, a short silent WAV.
class FakeVoice {
  public:
    explicit FakeVoice(Session& session) : session_(session) {
        old_ = session_.SetVoice({
            [this](const fs::path& folder, const std::string& word) {
                asked.push_back(word);
                WordClipState state = states.count(word) ? states[word] : WordClipState::Ready;
                if (state == WordClipState::Ready)
                    test::WriteWavClip(WordClips::ClipPath(folder, word).string(), 0.6);
                return state;
            },
            [](const fs::path&, const std::string&) { return std::string("the voice broke"); },
        });
    }
    ~FakeVoice() { session_.SetVoice(std::move(old_)); }
    std::map<std::string, WordClipState> states;
    std::vector<std::string> asked;

  private:
    Session& session_;
    ListVoice old_;
};

// The shipped game at its main menu, with one list of the family.
class ListGame : public ShippedGame {
  public:
    explicit ListGame(const std::vector<std::string>& words,
                      const std::vector<std::string>& pictures = {}) {
        Family family(save.path());
        WordLists lists(family);
        id = lists.Add("Week 1", words).id;
        for (size_t i = 0; i < pictures.size(); ++i)
            if (!pictures[i].empty()) lists.SetWordPicture(id, words[i], pictures[i]);
    }
    ~ListGame() { session.histories().Flush(); }  // nothing written into a folder gone

    ListStage& Begin(Difficulty difficulty) {
        ListPlay::Begin(engine, id, difficulty);
        Frames(1);
        EXPECT_EQ(engine.sceneName(), "LevelSelectionScene") << Log();
        if (!ListPlay::Current(engine))
            throw std::runtime_error("the list did not begin: " + Log());
        return *ListPlay::Current(engine);
    }
    std::string Level(int n) { return ListScenePrefix(id) + std::to_string(n); }
    std::string HistoryPath() { return save / History::kFileName; }

    FakeVoice voice{session};
    int64_t id = 0;
};

TEST(ListPlay, SceneNamesOfListLevels) {
    EXPECT_EQ(ListScenePrefix(7), "W7-");
    EXPECT_EQ(ParseListScene("W7-3"), (std::pair<int64_t, int>{7, 3}));
    EXPECT_EQ(ParseListScene("W12-20"), (std::pair<int64_t, int>{12, 20}));
    for (const char* bad : {"W7-", "W-3", "W07-3", "W7-03", "W7-0", "W7-3x", "W7_3", "w7-3", "A7",
                            "W7-3-1", "W99999999999999999999-1", "W7--3", "W+7-3"})
        EXPECT_EQ(ParseListScene(bad), std::nullopt) << bad;
}

// The rules, a win at a time: each win opens the next level, Normal opens once every
// Easy level is won, a worse grade keeps the better one, and all of it is in history.db.
TEST(ListPlay, WinsOpenLevelsAndDifficultiesAndAreKeptInTheHistory) {
    ListGame game({"cat", "sun", "hat"});
    ToTheMainMenu(game);
    ListStage& easy = game.Begin(Difficulty::Easy);
    EXPECT_EQ(easy.levels(), 3);
    EXPECT_EQ(easy.name(), "Week 1");
    EXPECT_EQ(game.progress().MaxCount, 1);
    struct Win {
        int level, stars;
        std::vector<int> stars_;  // Stars(1..3) after it
        int reached;
        std::optional<Difficulty> opened;
    };
    for (const Win& w : {
             Win{1, 2, {2, 0, 0}, 2, std::nullopt}, Win{1, 3, {3, 0, 0}, 2, std::nullopt},
             Win{1, 1, {3, 0, 0}, 2, std::nullopt},  // the better grade stays
             Win{2, 0, {3, 0, 0}, 3, std::nullopt},  // too slow for a star: the next opens
             Win{3, 2, {3, 0, 2}, 4, Difficulty::Normal},
             Win{3, 3, {3, 0, 3}, 4, std::nullopt},  // opened once
             Win{9, 3, {3, 0, 3}, 4, std::nullopt},  // no such level
         }) {
        SCOPED_TRACE(w.level);
        EXPECT_EQ(ListPlay::Won(game.engine, w.level, w.stars), w.opened);
        EXPECT_EQ((std::vector<int>{easy.Stars(1), easy.Stars(2), easy.Stars(3)}), w.stars_);
        EXPECT_EQ(easy.Reached(), w.reached);
    }
    EXPECT_EQ(easy.TotalStars(), 6);
    EXPECT_TRUE(easy.Open(Difficulty::Normal));
    EXPECT_FALSE(easy.Open(Difficulty::Hard));

    auto stages = ListPlay::Stages(game.engine);
    ASSERT_EQ(stages.size(), 1u);
    EXPECT_EQ(stages[0].levels, 3);
    EXPECT_EQ(stages[0].open, (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(stages[0].stars, (std::array<int, 3>{6, 0, 0}));

    ListStage& normal = game.Begin(Difficulty::Normal);
    EXPECT_EQ(game.progress().MaxCount, 2);
    EXPECT_EQ(normal.Reached(), 1);
    EXPECT_EQ(normal.Stars(1), 0);
    // Hard stays locked: Begin says so and changes nothing.
    ListPlay::Begin(game.engine, game.id, Difficulty::Hard);
    EXPECT_EQ(ListPlay::Current(game.engine), &normal);
    EXPECT_NE(game.Log().find("locked"), std::string::npos);

    game.session.histories().Flush();
    History history(game.HistoryPath(), UtcNow());
    ListStanding kept = history.ListStandingOf(game.id);
    EXPECT_EQ(kept.stars[0], (std::vector<int>{3, 0, 3}));
    EXPECT_EQ(kept.reached, (std::array<int, 3>{4, 1, 0}));
}

// What an earlier run kept is what a list begins with.
TEST(ListPlay, AListBeginsFromWhatTheHistoryKept) {
    ListGame game({"cat", "sun"});
    {
        History history(game.HistoryPath(), UtcNow());
        history.RecordListWin({game.id, 'E', 1, 2, 2});
        history.RecordListWin({game.id, 'E', 2, 1, 3});
        history.RecordListWin({game.id, 'N', 1, 3, 2});
        history.RecordListWin({game.id + 1, 'E', 1, 3, 2});  // another list's
    }
    ToTheMainMenu(game);
    ListStage& normal = game.Begin(Difficulty::Normal);
    EXPECT_EQ(normal.Stars(1), 3);
    EXPECT_EQ(normal.Reached(), 2);
    ListStage& easy = game.Begin(Difficulty::Easy);
    EXPECT_EQ(easy.TotalStars(), 3);
    EXPECT_EQ(easy.Reached(), 3);
}

// A level made from the template, won to three stars: the list holds the stars and the
// next level at once, the history holds them after, and Zorva.dat is byte for byte the
// same. The last level continues to the results screen.
TEST(ListPlay, AListLevelWonToThreeStarsLeavesTheSaveFileAsItWas) {
    ListGame game({"cat", "sun"}, {"", "bus"});
    ToTheMainMenu(game);
    game.Choose(Mode::Lev2N);
    game.progress().Counter(Mode::Lev1E) = 4;
    game.progress().Result(Mode::Lev1E, 2) = 2;
    game.progress().Save();
    const std::string savePath = game.progress().SavePath();
    const std::string before = Bytes(savePath);
    const GameData record = game.progress().Snapshot();
    const auto flags = game.progress().modeFlags;
    ASSERT_FALSE(before.empty());

    ListStage& list = game.Begin(Difficulty::Easy);
    EXPECT_EQ(game.voice.asked, (std::vector<std::string>{"cat", "sun"}));
    ASSERT_TRUE(game.Enter(game.Level(1))) << game.Log();
    auto& level = game.level();
    ASSERT_FALSE(level.wordAudio.empty());
    ASSERT_NE(level.wordAudio[0], nullptr);
    EXPECT_EQ(level.wordAudio[0]->name, "list-word:" + std::to_string(game.id) + "/cat");
    EXPECT_DOUBLE_EQ(level.wordAudio[0]->length, 0.6);
    EXPECT_EQ(level.wordAudio[1]->name, "voice/letters/c.ogg");
    EXPECT_EQ(game.Get<LevelControl>("Level").Stage, ListScenePrefix(game.id));
    EXPECT_EQ(game.Get<Sprite>("WordPicture").image, "pictures/words/cat.png");
    ASSERT_NO_FATAL_FAILURE(game.Win());
    game.RunFor(3);  // the end state goes on, frame after frame
    EXPECT_EQ(level.score, 3);
    EXPECT_EQ(list.Stars(1), 3);
    EXPECT_EQ(list.Reached(), 2);
    EXPECT_EQ(Bytes(savePath), before);

    // The picture the parent picked for the second word.
    ASSERT_TRUE(game.Enter(game.Level(2))) << game.Log();
    EXPECT_EQ(game.Get<Sprite>("WordPicture").image, "pictures/words/bus.png");
    ASSERT_NO_FATAL_FAILURE(game.Win());
    game.RunFor(1);
    EXPECT_TRUE(list.Open(Difficulty::Normal));
    EXPECT_EQ(Bytes(savePath), before);
    EXPECT_EQ(game.progress().Snapshot(), record);
    EXPECT_EQ(game.progress().modeFlags, flags);
    game.Tap("EndPanel/Next");
    EXPECT_EQ(game.engine.sceneName(), "ResultsScene");

    game.session.histories().Flush();
    History history(game.HistoryPath(), UtcNow());
    Database::Statement modes(history.database(), "SELECT mode, level, word FROM levels");
    std::vector<std::string> played;
    while (modes.Step())
        played.push_back(modes.Text(0) + " " + std::to_string(modes.Int(1)) + " " + modes.Text(2));
    const std::string mode = "W" + std::to_string(game.id) + "E";
    EXPECT_EQ(played, (std::vector<std::string>{mode + " 1 cat", mode + " 2 sun"}));
    EXPECT_EQ(history.ListStandingOf(game.id).stars[0], (std::vector<int>{3, 3}));
}

// A level shows the picture the parent picked, else the word's own, else its first
// letter's card, else none at all (never a placeholder).
TEST(ListPlay, ALevelsPictureIsThePickedOneTheWordsOwnOrItsFirstLettersCard) {
    ListGame game({"cat", "bus", "jump"}, {"dog", "", ""});
    ToTheMainMenu(game);
    game.Begin(Difficulty::Easy);
    const bool cards = fs::is_regular_file(test::ShippedData() + "/pictures/cards/j.png");
    struct Case {
        int level;
        std::string image;  // empty: no picture shown
    };
    for (const Case& c : {Case{1, "pictures/words/dog.png"}, Case{2, "pictures/words/bus.png"},
                          Case{3, cards ? "pictures/cards/j.png" : ""}}) {
        SCOPED_TRACE(c.level);
        ASSERT_TRUE(game.Enter(game.Level(c.level))) << game.Log();
        Object& picture = game.Obj("WordPicture");
        EXPECT_EQ(picture.shown(), !c.image.empty());
        if (!c.image.empty()) {
            EXPECT_EQ(picture.Get<Sprite>()->image, c.image);
        }
    }
}

// In another language a list's word that is one of its stages' words is shown by their
// picture of it: French "chat" by the cat.
TEST(ListPlay, AWordOfTheLanguagesStagesIsShownByTheirPicture) {
    ListGame game({"chat", "lune", "jump"});
    game.session.InstallLanguages(
        LoadLanguages(test::ShippedData(), true, [](const std::string&) {}));
    game.session.FixLanguage("fr");
    game.session.FollowLanguage(game.engine);
    ASSERT_EQ(game.session.language().code(), "fr");
    ToTheMainMenu(game);
    game.Begin(Difficulty::Easy);
    for (auto [level, image] :
         {std::pair{1, "pictures/words/cat.png"}, {2, "pictures/words/moon.png"}}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(game.Enter(game.Level(level))) << game.Log();
        EXPECT_EQ(game.Obj("WordPicture").Get<Sprite>()->image, image);
    }
}

// A level whose word the voice has not said yet waits, the level selection going on,
// and opens once it is said; a word the voice could not say plays without it, and so
// does one still unsaid after the longest wait.
TEST(ListPlay, ALevelWaitsForItsWordAndAWordNeverSaidStillPlays) {
    ListGame game({"cat", "sun", "hat"});
    game.voice.states = {{"cat", WordClipState::Pending},
                         {"sun", WordClipState::Failed},
                         {"hat", WordClipState::Pending}};
    ToTheMainMenu(game);
    game.Begin(Difficulty::Easy);

    game.engine.LoadScene(game.Level(1));
    game.RunFor(2);
    EXPECT_EQ(game.engine.sceneName(), "LevelSelectionScene");
    game.voice.states["cat"] = WordClipState::Ready;
    game.Frames(1);
    ASSERT_EQ(game.engine.sceneName(), game.Level(1)) << game.Log();
    EXPECT_EQ(game.level().wordAudio.at(0)->name, "list-word:" + std::to_string(game.id) + "/cat");

    for (int twice = 0; twice < 2; ++twice) {
        ASSERT_TRUE(game.Enter(game.Level(2))) << game.Log();
        EXPECT_EQ(game.level().wordAudio.at(0)->name, "silence:0.5");
        ASSERT_NO_FATAL_FAILURE(game.Win());
    }
    const std::string log = game.Log();
    const std::string told = "the voice could not say \"sun\"";
    ASSERT_NE(log.find(told), std::string::npos) << log;
    EXPECT_EQ(log.find(told), log.rfind(told));
    EXPECT_NE(log.find("the voice broke"), std::string::npos);

    // A wait given up for another scene starts afresh when the level is asked for again.
    game.engine.LoadScene(game.Level(3));
    game.RunFor(5);
    game.engine.LoadScene("LevelSelectionScene");
    game.RunFor(5);
    ASSERT_EQ(game.engine.sceneName(), "LevelSelectionScene");
    game.engine.LoadScene(game.Level(3));
    EXPECT_FALSE(game.StepUntil([&] { return game.engine.sceneName() == game.Level(3); },
                                ListPlay::kLongestVoiceWait - 1));
    ASSERT_TRUE(game.UntilScene(game.Level(3), 2)) << game.Log();
    ASSERT_NO_FATAL_FAILURE(game.Win());
    EXPECT_EQ(ListPlay::Current(game.engine)->Reached(), 4);
}

// A list level that cannot be made is a load error, as an unknown scene is: the current
// scene goes on.
TEST(ListPlay, AListLevelThatCannotBeMadeIsALoadError) {
    ListGame game({"cat", "sun"});
    ToTheMainMenu(game);
    struct Case {
        std::string scene;
        std::string why;
        bool begun = true;
    };
    const std::string id = std::to_string(game.id);
    for (const Case& c : {
             Case{"W" + id + "-1", "is not being played", false},
             Case{"W" + id + "-3", "has no level 3"},
             Case{"W" + std::to_string(game.id + 1) + "-1", "is not being played"},
             Case{"W" + id + "-01", "no such scene"},
             Case{"W" + id + "-0", "no such scene"},
         }) {
        SCOPED_TRACE(c.scene);
        ListPlay::End(game.engine);
        if (c.begun) game.Begin(Difficulty::Easy);
        const std::string scene = game.engine.sceneName();
        game.engine.LoadScene(c.scene);
        game.Frames(1);
        EXPECT_EQ(game.engine.sceneName(), scene);
        ASSERT_FALSE(game.backend.log().empty());
        EXPECT_NE(game.backend.log().back().find(c.why), std::string::npos)
            << game.backend.log().back();
    }
}

}  // namespace
}  // namespace zorva
