#include "play/TypedLetters.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LevelFixture.hpp"
#include "TestLanguage.hpp"
#include "core/Utf8.hpp"
#include "play/LevelLibrary.hpp"

namespace zorva {
namespace {

// A letter is typed as the keyboard's text gives it, small or capital (ñ, Ñ), or with the
// key its alphabet gives it (ch with c); a character that types no letter of the language
// finds nothing.
TEST(TypedLetters, EachLetterIsTypedWithItsLanguagesKey) {
    test::LevelGame g;
    g.session.SetLanguage(test::Ñandú());
    const Alphabet& alphabet = g.session.language().alphabet();
    std::filesystem::create_directory(g.data / "xx");
    std::ofstream(g.data / "xx/words.txt") << "A1 \xC3\xB1"
                                              "acho 1 2 3 1 2 3 1 2 3\n";
    InstallLevelLibrary(g.engine, g.data.path());
    g.Choose(Mode::Lev1H);
    g.engine.LoadScene("A1");
    g.Frames(1);
    ASSERT_EQ(g.engine.sceneName(), "A1") << g.backend.log().back();
    g.UntilReady();
    g.Frames(1);
    for (const char* none : {"h", "1", "C", "\xC3\x89", "ch"}) {  // É: no letter of it
        g.backend.Type(std::string_view(none));
        g.Frames(2);
    }
    EXPECT_EQ(g.level().CompleteCount, 0);
    std::string typed;
    while (g.level().CompleteCount < static_cast<int>(g.level().count.size()) &&
           g.engine.time() < 60) {
        if (!g.level().playGame || g.voice().IsPlaying()) {
            g.Frames(1);
            continue;
        }
        const Alphabet::Letter* letter = alphabet.Find(g.Expected());
        ASSERT_NE(letter, nullptr) << g.Expected();
        // Its capital where that is one character, as Shift gives it; else its key.
        const std::string& key = Utf8Length(letter->capital, 0) == letter->capital.size()
                                     ? letter->capital
                                     : letter->key;
        typed += key;
        g.backend.Type(std::string_view(key));
        g.Frames(2);
    }
    EXPECT_EQ(g.level().CompleteCount, 3) << "typed " << typed;
}

}  // namespace
}  // namespace zorva
