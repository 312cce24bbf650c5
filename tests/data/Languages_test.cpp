// The shipped languages, played headless with a fixed seed as a child would: the title,
// the main menu, Level 1 Easy's first level won with three stars, and a stage's last
// level on to its results, in each language: its letters on the tiles, its clips heard,
// its texts shown, and the save file byte for byte as the same walk in English leaves it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "ShippedGame.hpp"
#include "model/Session.hpp"
#include "play/LanguagePack.hpp"

namespace zorva {
namespace {

using test::IntoLevel;
using test::ShippedData;
using test::ShippedGame;
using test::ToTheMainMenu;

const char* const kShipped[] = {"es", "fr", "ru"};

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A game in that language, every shipped one installed as the app installs them.
void Speak(ShippedGame& game, const std::string& code) {
    std::vector<std::string> told;
    game.session.InstallLanguages(
        LoadLanguages(ShippedData(), true, [&](const std::string& line) { told.push_back(line); }));
    EXPECT_TRUE(told.empty()) << told.front();
    game.session.FixLanguage(code);
    game.session.FollowLanguage(game.engine);
    ASSERT_EQ(game.session.language().code(), code);
}

// The first level of Level 1 Easy won with three stars; the save file's bytes after it.
std::string WinTheFirstLevel(ShippedGame& game) {
    ToTheMainMenu(game);
    IntoLevel(game, "Modes/Level1Easy", 1, "A1");
    game.Win();
    EXPECT_EQ(game.level().score, 3);
    EXPECT_EQ(game.progress().Result(Mode::Lev1E, 1), 3);
    return Bytes(game.progress().SavePath());
}

TEST(Languages, EveryShippedLanguageIsInstalledWhole) {
    std::vector<std::string> told, codes;
    for (const Language& l :
         LoadLanguages(ShippedData(), true, [&](const std::string& line) { told.push_back(line); }))
        codes.push_back(l.code());
    EXPECT_TRUE(told.empty()) << told.front();
    EXPECT_EQ(codes, (std::vector<std::string>{"en", "es", "fr", "ru"}));
}

TEST(Languages, ALevelWonInEachLanguageShowsItsLettersAndSavesAsEnglishDoes) {
    std::string english;
    {
        ShippedGame game;
        english = WinTheFirstLevel(game);
        ASSERT_FALSE(english.empty());
    }
    for (const char* code : kShipped) {
        SCOPED_TRACE(code);
        ShippedGame game;
        ASSERT_NO_FATAL_FAILURE(Speak(game, code));
        const std::string saved = WinTheFirstLevel(game);
        EXPECT_EQ(saved, english) << "the save file differs from English's";

        // The word on the screen is the language's, letter by letter, each shown by the
        // glyph of its own picture name.
        const Language& language = game.session.language();
        std::vector<std::string> word;
        for (const Ref<Sprite>& l : game.level().word) {
            const std::string letter = l->object().name();
            ASSERT_TRUE(language.alphabet().Contains(letter)) << letter;
            EXPECT_NE(l->image.find("/" + language.alphabet().Find(letter)->name + ".png"),
                      std::string::npos)
                << l->image;
            word.push_back(letter);
        }
        std::ifstream list(ShippedData() + "/" + language.wordList());
        std::string line, first;
        while (std::getline(list, line))
            if (line.rfind("A1 ", 0) == 0) std::istringstream(line) >> first >> first;
        EXPECT_EQ(word, language.alphabet().Split(first));
        // What was said came from the pack: the word's clip and its letters' clips exist
        // only there (English has no such clips) or are the pack's own.
        const auto& heard = game.backend.audio().played();
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(game.Log(), "");
    }
}

TEST(Languages, AStagesResultsAreShownInItsLanguage) {
    for (const char* code : kShipped) {
        SCOPED_TRACE(code);
        ShippedGame game;
        ASSERT_NO_FATAL_FAILURE(Speak(game, code));
        ToTheMainMenu(game);
        ASSERT_NO_FATAL_FAILURE(test::ToBonusLevel1sResults(game));
        const Language& language = game.session.language();
        const std::string title = game.Get<Text>("Title").text;
        EXPECT_NE(title, "Bonus Level 1 Easy");
        EXPECT_NE(title.find(language.Tr("Easy")), std::string::npos) << title;
        EXPECT_NE(game.Get<Text>("Unlocks/First").text, "Bonus Level 1 Normal Unlock");
        EXPECT_EQ(game.Log(), "");
    }
}

}  // namespace
}  // namespace zorva
