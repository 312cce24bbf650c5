// The 130 level scenes as the level library makes them from the shipped template
// and word list: each loads, names only pictures and clips that exist, can be
// spelled from its choices, speaks one clip per letter after the word, fits the
// screen, grades by ordered gold times and leads on to a scene that exists. And
// the template's own touches: the word's gaps and their slots, wrong letters, the
// hear and home buttons, the quit dialog over the letters, and every word's
// picture above the word.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>

#include "ShippedGame.hpp"
#include "model/Family.hpp"
#include "play/WordSlots.hpp"

namespace zorva {
namespace {

using test::ShippedGame;

constexpr float kFingertip = 90;   // canvas pixels
constexpr float kHomeButton = 80;  // about 9 mm on a phone
constexpr float kCorner = 40;      // canvas pixels from the edges a corner button reaches

Mode EasyOf(Stage stage) {
    for (const ModeRow& row : kModes)
        if (row.stage == stage && row.difficulty == Difficulty::Easy) return row.mode;
    throw std::logic_error("no Easy mode");
}

std::string Names(const std::vector<Ref<Sprite>>& letters) {
    std::string names;
    for (const Ref<Sprite>& l : letters)
        names += l->object().name();
    return names;
}

std::vector<std::string> ClipNames(const std::vector<ClipRef>& clips) {
    std::vector<std::string> names;
    for (const ClipRef& c : clips)
        names.push_back(c ? c->name : "null");
    return names;
}

TEST(LevelData, EveryLevelIsPlayableAsTheWordListSays) {
    auto entries = test::WordList();
    std::set<std::string> scenes;
    for (const WordEntry& e : entries)
        scenes.insert(e.scene);
    ShippedGame game;
    game.Boot();
    for (const WordEntry& e : entries) {
        SCOPED_TRACE(e.scene + " " + e.word);
        game.Choose(EasyOf(e.stage));
        ASSERT_TRUE(game.Enter(e.scene)) << game.Log();
        LevelControllerScript& level = game.level();

        EXPECT_EQ(test::MissingAssets(game), std::vector<std::string>{});
        EXPECT_EQ(Names(level.word), e.word);
        EXPECT_EQ(game.Get<Sprite>(kWordPicture).image, WordPicturePath(e.word));
        std::string choices = Names(level.vowels) + Names(level.letters);
        for (char c : e.word)
            EXPECT_NE(choices.find(c), std::string::npos) << "no choice letter " << c;
        ASSERT_GE(level.location.size(), 1u);
        EXPECT_GE(level.vowels.size(), level.location.size());
        EXPECT_GE(level.letters.size(), level.location.size());

        std::vector<std::string> clips{"voice/words/" + e.word + ".ogg"};
        for (char c : e.word)
            clips.push_back(std::string("voice/letters/") + c + ".ogg");
        EXPECT_EQ(ClipNames(level.wordAudio), clips);

        for (auto [three, two, one] : {
                 std::tuple{level.Star3EGoldTime, level.Star2EGoldTime, level.Star1EGoldTime},
                 std::tuple{level.Star3NGoldTime, level.Star2NGoldTime, level.Star1NGoldTime},
                 std::tuple{level.Star3HGoldTime, level.Star2HGoldTime, level.Star1HGoldTime},
             }) {
            EXPECT_GT(three, 0);
            EXPECT_LE(three, two);
            EXPECT_LE(two, one);
            // The hint comes after 30 s without a found letter: a child who waited for it
            // on one letter and took two and a half blinks to tap still earns a star.
            EXPECT_GE(one, two + 30 + 5 * level.duration);
        }

        // The whole word on the canvas, each choice a fingertip to hit.
        for (const Ref<Sprite>& letter : level.word) {
            Vec2 at = game.engine.WorldToScreen(letter->object().position);
            Vec2 half = game.engine.WorldToScreen({letter->size.x / 2, 0}) -
                        game.engine.WorldToScreen({0, 0});
            EXPECT_GE(at.x - half.x, 0);
            EXPECT_LE(at.x + half.x, 1280);
        }
        for (const Ref<Sprite>& choice : level.vowels) {
            EXPECT_TRUE(choice->collider);
            Vec2 box =
                game.engine.WorldToScreen(choice->colliderSize) - game.engine.WorldToScreen({0, 0});
            EXPECT_GE(std::min(box.x, -box.y), kFingertip);
        }

        // A slot under every letter's place, none shown before the word comes back.
        const auto& slots = game.Get<WordSlots>("Level").slots;
        ASSERT_EQ(slots.size(), level.word.size());
        for (size_t i = 0; i < slots.size(); ++i) {
            const Object& letter = level.word[i]->object();
            EXPECT_FALSE(slots[i]->visible);
            EXPECT_FALSE(slots[i]->collider);
            EXPECT_FLOAT_EQ(slots[i]->object().position.x, letter.position.x);
            // Within the letter's glyph picture: where the letter will stand.
            EXPECT_LE(
                std::abs(slots[i]->object().position.y - letter.position.y) + slots[i]->size.y / 2,
                level.word[i]->size.y / 2);
            EXPECT_EQ(slots[i]->image, "pictures/letters/slot.png");
        }

        // Home from any level: a fingertip wide, in a top corner, saving on its way out.
        auto& home = game.Get<LayoutRect>("Home");
        Vec2 at = game.Obj("Home").position;
        EXPECT_TRUE(game.Obj("Home").shown());
        EXPECT_GE(std::min(home.size.x, home.size.y), kHomeButton);
        EXPECT_LE(at.y - home.size.y / 2, kCorner);
        EXPECT_TRUE(at.x - home.size.x / 2 <= kCorner || at.x + home.size.x / 2 >= 1280 - kCorner);
        const auto& homeBinding = game.Get<Button>("Home").bindings;
        ASSERT_EQ(homeBinding.size(), 1u);
        EXPECT_EQ(homeBinding[0].operation->name, "MainMenu");
        EXPECT_EQ(homeBinding[0].target->className(), "LevelControl");

        // The numbers of the scene's name, and where continue leads.
        auto& flow = game.Get<LevelControl>("Level");
        EXPECT_EQ(level.CurrentLevelNum, e.level);
        EXPECT_EQ(flow.Stage, Row(e.stage).scenePrefix);
        EXPECT_EQ(flow.CurrentLevelNum, e.level);
        const auto& next = level.continueButton->bindings;
        ASSERT_EQ(next.size(), 1u);
        if (e.level == Row(e.stage).levelCount) {
            EXPECT_EQ(next[0].operation->name, "Results");
        } else {
            EXPECT_EQ(next[0].operation->name, "Next");
            EXPECT_EQ(scenes.count(LevelSceneName(flow.Stage, flow.NextLevelNum)), 1u);
        }
        EXPECT_FALSE(level.win);
        EXPECT_EQ(level.CompleteCount, 0);
    }
    EXPECT_EQ(game.Log(), "");
}

// Level 1 of Level 1 Easy with the challenge laid out and taps taken.
void ReadyInA1(ShippedGame& game) {
    game.Boot();
    game.Choose(Mode::Lev1E);
    ASSERT_TRUE(game.Enter("A1"));
    ASSERT_TRUE(game.StepUntil([&] { return game.level().playGame; }));
    ASSERT_TRUE(game.StepUntil([&] { return !game.voice().IsPlaying(); }));
}

bool Heard(ShippedGame& game, const std::vector<ClipRef>& clips) {
    const ClipRef& now = game.voice().clip;
    return game.voice().IsPlaying() &&
           std::any_of(clips.begin(), clips.end(), [&](const ClipRef& c) { return c == now; });
}

TEST(LevelTemplate, TheWordsGapAndItsLettersAreNotChoices) {
    ShippedGame game;
    ReadyInA1(game);
    auto& level = game.level();
    Object& gap = level.word.at(level.count.at(0))->object();
    ASSERT_FALSE(level.word.at(level.count.at(0))->visible);
    game.backend.Tap(game.engine.WorldToScreen(gap.position));
    game.Frames(1);
    // The word's letters take no taps: nothing is judged, nothing is heard.
    EXPECT_EQ(level.CompleteCount, 0);
    EXPECT_FALSE(Heard(game, level.notCorrectAudio));
    EXPECT_FALSE(level.word.at(0)->collider);
}

TEST(LevelTemplate, AWrongLetterIsAnsweredAndTheRightOneFillsTheGap) {
    ShippedGame game;
    ReadyInA1(game);
    auto& level = game.level();
    Object* wrong = nullptr;
    for (Object* copy : game.engine.FindWithTag("Clone"))
        if (copy->name() != game.Expected()) wrong = copy;
    ASSERT_NE(wrong, nullptr);
    game.backend.Tap(game.engine.WorldToScreen(wrong->position));
    game.Frames(1);
    EXPECT_TRUE(Heard(game, level.notCorrectAudio));
    EXPECT_EQ(level.CompleteCount, 0);

    ASSERT_TRUE(game.StepUntil([&] { return !game.voice().IsPlaying(); }));
    game.backend.Tap(game.engine.WorldToScreen(game.CopyNamed(game.Expected())->position));
    game.Frames(1);
    EXPECT_TRUE(Heard(game, level.correctAudio));
    EXPECT_EQ(level.CompleteCount, 1);
    EXPECT_TRUE(level.word.at(level.count.at(0))->visible);
}

TEST(LevelTemplate, TheHearButtonSaysTheWordAgain) {
    ShippedGame game;
    ReadyInA1(game);
    game.Tap("Hear");
    EXPECT_TRUE(game.voice().IsPlaying());
    EXPECT_EQ(game.voice().clip, game.level().wordAudio.at(0));
    // A tap on the button is not a letter.
    EXPECT_EQ(game.level().CompleteCount, 0);
    EXPECT_FALSE(game.level().secondLetter);
}

// Slots show under exactly the hidden letters from the moment the word comes back,
// and each goes when its letter is found; in every difficulty.
TEST(LevelTemplate, EachGapShowsItsSlotUntilItsLetterIsFound) {
    for (auto [mode, scene] : {std::pair{Mode::Lev1E, "A1"}, std::pair{Mode::Lev2N, "B3"},
                               std::pair{Mode::Lev3H, "C2"}, std::pair{Mode::BLev1H, "BL1S1"}}) {
        SCOPED_TRACE(scene);
        ShippedGame game;
        game.Boot();
        game.Choose(mode);
        ASSERT_TRUE(game.Enter(scene));
        auto& level = game.level();
        const auto& slots = game.Get<WordSlots>("Level").slots;
        auto shown = [&] {
            std::vector<int32_t> at;
            for (size_t i = 0; i < slots.size(); ++i)
                if (slots[i]->visible) at.push_back(static_cast<int32_t>(i));
            return at;
        };
        auto copiesShown = [&] {
            auto copies = game.engine.FindWithTag("Clone");
            return !copies.empty() && copies.front()->Get<Sprite>()->visible;
        };
        // Through the presentation and while the word is away: no slot.
        ASSERT_TRUE(game.StepUntil([&] {
            EXPECT_EQ(shown(), std::vector<int32_t>{});
            return level.part2 && !level.word[0]->visible;
        }));
        ASSERT_TRUE(game.StepUntil(copiesShown));
        // In the frame of the reveal, every gap has its slot.
        EXPECT_EQ(shown(), level.count);
        ASSERT_EQ(level.count.size(), std::min<size_t>(level.word.size(), Row(mode).maxCount));
        for (size_t found = 1; found <= level.count.size(); ++found) {
            ASSERT_TRUE(
                game.StepUntil([&] { return level.playGame && !game.voice().IsPlaying(); }));
            game.backend.Tap(game.engine.WorldToScreen(game.CopyNamed(game.Expected())->position));
            game.Frames(1);
            ASSERT_EQ(level.CompleteCount, static_cast<int32_t>(found));
            EXPECT_EQ(shown(),
                      std::vector<int32_t>(level.count.begin() + found, level.count.end()));
        }
    }
}

// When the word comes back with gaps a voice says what to do, one instruction for a
// gap and another for several, while the choices already take taps; the first
// answer cuts it short. With extra help for beginners, the whole word is said again
// after the last praise, and the end panel opens once it has been said.
TEST(LevelTemplate, AVoiceSaysWhatToDoAndTheWholeWordOnceItIsComplete) {
    for (auto [mode, scene, instruction] :
         {std::tuple{Mode::Lev1E, "A1", "voice/guide/which-letter.ogg"},
          std::tuple{Mode::Lev2N, "B3", "voice/guide/find-letters.ogg"},
          std::tuple{Mode::BLev1H, "BL1S1", "voice/guide/find-letters.ogg"}}) {
        SCOPED_TRACE(scene);
        ShippedGame game;
        {
            Family family(game.save.path());
            ChildSettings helped;
            helped.beginnerHelp = true;
            family.SetSettings(family.Children().front().id, helped);
        }
        game.Boot();
        game.Choose(mode);
        ASSERT_TRUE(game.Enter(scene));
        auto& level = game.level();
        auto& guide = game.Get<AudioPlayer>("Guide");
        ASSERT_TRUE(game.StepUntil([&] { return guide.IsPlaying(); }));
        EXPECT_EQ(guide.clip->name, instruction);
        EXPECT_FALSE(game.voice().IsPlaying());  // the level's own player stays free for taps
        EXPECT_EQ(level.CompleteCount, 0);
        ASSERT_TRUE(game.StepUntil([&] { return level.playGame; }));
        ASSERT_TRUE(guide.IsPlaying());
        game.backend.Tap(game.engine.WorldToScreen(game.CopyNamed(game.Expected())->position));
        game.Frames(1);
        EXPECT_EQ(level.CompleteCount, 1);  // taken while the instruction spoke
        EXPECT_FALSE(guide.IsPlaying());    // and cut short by the praise

        game.FindAll();
        ASSERT_TRUE(game.StepUntil([&] { return game.voice().clip == level.wordAudio.at(0); }));
        EXPECT_EQ(level.canvas->opacity, 0);
        EXPECT_TRUE(game.voice().IsPlaying());
        ASSERT_TRUE(game.StepUntil([&] { return level.canvas->opacity == 1; }));
        EXPECT_FALSE(game.voice().IsPlaying());
        // What was said, without the stars' rings.
        std::vector<std::string> heard;
        for (const std::string& clip : game.backend.audio().played())
            if (clip.rfind("sounds/", 0) != 0) heard.push_back(clip);
        ASSERT_GE(heard.size(), 2u);
        EXPECT_EQ(heard.back(), level.wordAudio.at(0)->name);
        std::vector<std::string> praise = ClipNames(level.correctAudio);
        EXPECT_NE(std::find(praise.begin(), praise.end(), heard[heard.size() - 2]), praise.end());
    }
}

TEST(LevelTemplate, TheHomeButtonSavesAndGoesToTheMainMenu) {
    ShippedGame game;
    ReadyInA1(game);
    std::filesystem::remove(game.save / "Zorva.dat");
    game.Tap("Home");
    EXPECT_TRUE(game.UntilScene("MainMenuScene", 1));
    EXPECT_TRUE(std::filesystem::exists(game.save / "Zorva.dat"));
}

// The picture of the word: a PNG for every word of the list, the size the level
// draws it, shown on screen above the word's letters and clear of every button.
TEST(LevelTemplate, EveryWordHasItsPictureAboveTheWord) {
    ShippedGame game;
    ReadyInA1(game);
    Vec2 perUnit = game.engine.WorldToScreen({1, -1}) - game.engine.WorldToScreen({0, 0});
    const Sprite& picture = game.Get<Sprite>(kWordPicture);
    Vec2 at = game.engine.WorldToScreen(picture.object().position);
    Vec2 size{picture.size.x * perUnit.x, picture.size.y * perUnit.y};
    EXPECT_TRUE(picture.visible);
    EXPECT_GE(size.y, 150) << "a picture a child sees at a glance";
    EXPECT_GE(at.y - size.y / 2, 0);
    EXPECT_GE(at.x - size.x / 2, 0);
    EXPECT_LE(at.x + size.x / 2, 1280);
    for (const Ref<Sprite>& letter : game.level().word)
        EXPECT_LT(at.y + size.y / 2, game.engine.WorldToScreen(letter->object().position).y);
    for (Object* o : game.Objects()) {
        auto* rect = o->Get<LayoutRect>();
        if (!o->shown() || !o->Get<Button>() || !rect) continue;
        bool apart = std::abs(o->position.x - at.x) * 2 >= rect->size.x + size.x ||
                     std::abs(o->position.y - at.y) * 2 >= rect->size.y + size.y;
        EXPECT_TRUE(apart) << "the picture lies over " << o->Path();
    }

    for (const WordEntry& e : test::WordList()) {
        std::string file = test::ShippedData() + "/" + WordPicturePath(e.word);
        std::ifstream in(file, std::ios::binary);
        unsigned char head[24]{};
        in.read(reinterpret_cast<char*>(head), sizeof head);
        ASSERT_TRUE(in) << "no picture of \"" << e.word << "\": " << file;
        EXPECT_EQ(std::string(head + 1, head + 4), "PNG") << file;
        auto number = [&](int from) {
            return float(head[from] << 24 | head[from + 1] << 16 | head[from + 2] << 8 |
                         head[from + 3]);
        };
        EXPECT_NEAR(number(16), size.x, 1) << file;
        EXPECT_NEAR(number(20), size.y, 1) << file;
    }
}

// Taps reach the letters even through the open quit dialog, so its buttons must
// not lie over a choice tile, nor over the word's guard; nor may the level's own
// buttons.
TEST(LevelTemplate, TheQuitDialogsButtonsLieClearOfEveryCollider) {
    ShippedGame game;
    ReadyInA1(game);
    auto overlap = [](Vec2 a, Vec2 aSize, Vec2 b, Vec2 bSize) {
        return std::abs(a.x - b.x) * 2 < aSize.x + bSize.x &&
               std::abs(a.y - b.y) * 2 < aSize.y + bSize.y;
    };
    Vec2 perUnit = game.engine.WorldToScreen({1, -1}) - game.engine.WorldToScreen({0, 0});
    for (const char* button : {"Quit/Yes", "Quit/No", "Home", "Hear"})
        for (Object* o : game.Objects()) {
            auto* sprite = o->Get<Sprite>();
            if (!o->shown() || !sprite || !sprite->collider) continue;
            Vec2 box{sprite->colliderSize.x * perUnit.x, sprite->colliderSize.y * perUnit.y};
            EXPECT_FALSE(overlap(game.Obj(button).position, game.Get<LayoutRect>(button).size,
                                 game.engine.WorldToScreen(o->position), box))
                << button << " lies over " << o->Path();
        }
}

}  // namespace
}  // namespace zorva
