// A grown-up's recordings on the shipped game: a recorded word and letter are the clips
// the level plays, from the family's folder, in a later run too; taken away, the shipped
// clips play again.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShippedGame.hpp"
#include "core/Take.hpp"
#include "model/Recordings.hpp"
#include "model/Session.hpp"

namespace zorva {
namespace {

using test::ShippedGame;

// Plays A1 (the word "cat") until its word has been said letter by letter.
void HearA1(ShippedGame& game) {
    game.Boot();
    ASSERT_TRUE(game.UntilScene("MainMenuScene")) << game.Log();
    game.Choose(Mode::Lev1E);
    ASSERT_TRUE(game.Enter("A1"));
    ASSERT_TRUE(game.StepUntil([&] { return game.level().playGame; }));
}

bool Loaded(ShippedGame& game, const std::string& path) {
    const auto& loaded = game.backend.loaded();
    return std::find(loaded.begin(), loaded.end(), path) != loaded.end();
}

TEST(RecordedVoice, ARecordedWordAndLetterAreWhatTheLevelPlaysInThisRunAndTheNext) {
    test::TempDir family;
    const std::string root = family / "recordings";
    {
        ShippedGame game;
        game.backend.SetPersistentDir(family.path());
        Recordings recordings(root);
        std::vector<float> said(30000, 0.1f);
        ASSERT_EQ(
            recordings.Save("voice/words/cat.ogg", "en", said, 44100, game.session.committed()),
            "");
        ASSERT_EQ(
            recordings.Save("voice/letters/c.ogg", "en", said, 44100, game.session.committed()),
            "");
        HearA1(game);
        EXPECT_TRUE(Loaded(game, root + "/en/voice/words/cat.wav"));
        EXPECT_TRUE(Loaded(game, root + "/en/voice/letters/c.wav"));
        // The letters not recorded are the shipped ones.
        EXPECT_TRUE(Loaded(game, test::ShippedData() + "/voice/letters/a.ogg"));
        EXPECT_FALSE(Loaded(game, test::ShippedData() + "/voice/words/cat.ogg"));
        EXPECT_EQ(game.Log(), "");
    }
    {
        // The next run finds them in the family's folder.
        ShippedGame game;
        game.backend.SetPersistentDir(family.path());
        HearA1(game);
        EXPECT_TRUE(Loaded(game, root + "/en/voice/words/cat.wav"));

        // Taken away (as the corner does: the file, then the clip forgotten), the shipped
        // word plays again.
        ASSERT_EQ(Recordings(root).Remove("voice/words/cat.ogg", "en", game.session.committed()),
                  "");
        game.engine.ForgetClip("voice/words/cat.ogg");
        ASSERT_TRUE(game.Enter("A2"));
        ASSERT_TRUE(game.Enter("A1"));
        ASSERT_TRUE(game.StepUntil([&] { return game.level().playGame; }));
        EXPECT_TRUE(Loaded(game, test::ShippedData() + "/voice/words/cat.ogg"));
    }
}

}  // namespace
}  // namespace zorva
