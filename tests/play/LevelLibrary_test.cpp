#include "play/LevelLibrary.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "LevelFixture.hpp"
#include "TestLanguage.hpp"
#include "engine/SceneLoader.hpp"
#include "play/WordSlots.hpp"
#include "screens/LevelControl.hpp"

namespace zorva {
namespace {

// English's sets written out, one byte a letter.
struct JoinedSets {
    std::string vowels, others;
};
JoinedSets Joined(const ChoiceSets& sets) {
    JoinedSets out;
    for (const std::string& l : sets.vowels)
        out.vowels += l;
    for (const std::string& l : sets.others)
        out.others += l;
    return out;
}

std::string ShippedData() { return std::string(ZORVA_SOURCE_DIR) + "/data"; }

// The layout the shipped template gives its letters.
LevelLayout ShippedLayout() {
    std::string scenes = ShippedData() + "/scenes";
    std::string file = scenes + "/" + kLevelTemplate;
    // The template's parts are placed from the scenes folder first, so the layout is read from a
    // document that already holds them.
    return ReadLevelLayout(PlaceInstances(ParseSceneText(*ReadSceneText(file), file), scenes));
}

// A game on the shipped data folder that plays the level scenes it is given.
struct LibraryGame : test::TestGame {
    // The scene source looks names up in the map when a scene is asked for, so a test can add its
    // level after construction, as long as it does so before LoadScene.
    LibraryGame() : TestGame(ShippedData()) {
        engine.AddSceneSource([this](const std::string& name) -> std::optional<SceneDoc> {
            // Boot is answered before the map is searched, so an entry of that name would never be
            // used. The record carries its hidden-letter count of 2 in the scene text, since no
            // mode is chosen in these tests.
            if (name == "Boot")
                return ParseSceneText(
                    "object Progress\n  component GameControl\n    MaxCount = 2\n", "Boot.scene");
            if (auto level = levels.find(name); level != levels.end()) return level->second;
            return std::nullopt;
        });
        engine.StartWith("Boot");
    }
    std::map<std::string, SceneDoc> levels;
};

TEST(LevelLibrary, ALevelIsTheTemplatePlusItsLineOfTheWordList) {
    auto entries = ReadWordList(
        "# scene word gold times\nBL2S13 frog 6 9 12 8 12 16 10 15 20 "
        "time=2 duration=1.5\n",
        "words.txt");
    ASSERT_EQ(entries.size(), 1u);
    const WordEntry& e = entries[0];
    EXPECT_EQ(e.stage, Stage::BLevel2);
    EXPECT_EQ(e.level, 13);
    EXPECT_EQ(e.time, 2);

    LibraryGame game;
    game.levels["BL2S13"] = MakeLevelScene(ShippedLayout(), e, false, "words.txt");
    game.engine.LoadScene("BL2S13");
    game.Frames(1);
    ASSERT_EQ(game.engine.sceneName(), "BL2S13") << game.backend.log().at(0);
    auto& level = game.Get<LevelControllerScript>("Level");
    std::string word, vowels, others;
    for (auto& l : level.word)
        word += l->object().name();
    for (auto& l : level.vowels)
        vowels += l->object().name();
    for (auto& l : level.letters)
        others += l->object().name();
    EXPECT_EQ(word, "frog");
    // The set-up has shuffled them since: the same letters.
    JoinedSets sets = Joined(MakeChoiceSets("frog", true, 4));
    for (auto* set : {&vowels, &others, &sets.vowels, &sets.others})
        std::sort(set->begin(), set->end());
    EXPECT_EQ(vowels, sets.vowels);
    EXPECT_EQ(others, sets.others);
    EXPECT_GE(level.letters.size(), level.location.size());
    EXPECT_EQ(level.word[0]->image, "pictures/letters/glyph/f.png");
    EXPECT_EQ(game.Get<Sprite>(kWordPicture).image, "pictures/words/frog.png");
    EXPECT_EQ(level.letters[0]->image,
              "pictures/letters/glyph/" + level.letters[0]->object().name() + ".png");
    // Only choice copies answer taps; a hidden word letter has no collider.
    EXPECT_FALSE(level.word[0]->collider);
    EXPECT_TRUE(level.vowels[0]->collider);
    // The word is set in a row around its centre, each letter with its slot below it.
    auto places = LayOutWord("frog", ShippedLayout().word.x);
    auto& slots = game.Get<WordSlots>("Level").slots;
    ASSERT_EQ(slots.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(level.word[i]->object().position.x, static_cast<float>(places[i].x));
        EXPECT_FLOAT_EQ(slots[i]->object().position.x, static_cast<float>(places[i].x));
        EXPECT_FALSE(slots[i]->visible);
        EXPECT_FALSE(slots[i]->collider);
    }
    ASSERT_EQ(level.wordAudio.size(), 5u);
    EXPECT_EQ(level.wordAudio[0]->name, "voice/words/frog.ogg");
    EXPECT_EQ(level.wordAudio[4]->name, "voice/letters/g.ogg");
    EXPECT_EQ(level.Star3EGoldTime, 6);
    EXPECT_EQ(level.Star1HGoldTime, 20);
    EXPECT_EQ(level.duration, 1.5f);
    EXPECT_EQ(level.CurrentLevelNum, 13);

    auto& flow = game.Get<LevelControl>("Level");
    EXPECT_EQ(flow.Stage, "BL2S");
    EXPECT_EQ(flow.NextLevelNum, 14);
    auto& next = game.Get<Button>("EndPanel/Next");
    ASSERT_EQ(next.bindings.size(), 1u);
    EXPECT_EQ(next.bindings[0].operation->name, "Next");
}

// Set as a word: centred, one advance apart, so a narrow letter sits closer to its
// neighbours than a wide one, and each slot lies within its letter's place.
TEST(LevelLibrary, AWordIsSetAsAWord) {
    auto noon = LayOutWord("noon", 1.0);
    ASSERT_EQ(noon.size(), 4u);
    // The word reads the same backwards, so mirrored letters have equal widths and lie equally far
    // from the centre at 1.0. Each such pair of x values adds up to 2.0.
    EXPECT_NEAR(noon[0].x + noon[3].x, 2.0, 1e-9);
    EXPECT_NEAR(noon[1].x + noon[2].x, 2.0, 1e-9);
    auto places = LayOutWord("milk", 1.0);
    ASSERT_EQ(places.size(), 4u);
    double mi = places[1].x - places[0].x, il = places[2].x - places[1].x;
    EXPECT_LT(il, mi);  // i and l are narrower than m
    for (size_t i = 0; i + 1 < places.size(); ++i) {
        // The right edge of a slot must come before the left edge of the next one, or two gaps
        // would run together.
        EXPECT_LT(places[i].x + places[i].slotWidth / 2,
                  places[i + 1].x - places[i + 1].slotWidth / 2);
        EXPECT_GT(places[i].slotWidth, 0.5);            // a gap a child can see
        EXPECT_LT(places[i + 1].x - places[i].x, 2.3);  // closer than the choice tiles
    }
}

// Capitals are wider than their small letters: the same word set in capitals takes more
// room, a W more than an I, and the row stays centred.
TEST(LevelLibrary, AWordInCapitalsIsSetToTheCapitalsWidths) {
    auto lower = LayOutWord("wig", 1.0), capitals = LayOutWord("wig", 1.0, true);
    ASSERT_EQ(capitals.size(), 3u);
    // A slot is 0.85 of its letter's place, so dividing gives the place back: a slot 0.85 wide
    // belongs to a place 1.0 wide, and half of that is 0.5.
    auto half = [](const WordLetterPlace& p) { return p.slotWidth / 0.85 / 2; };  // of its place
    // The row's outer edges are compared, not the centres of the end letters, because W and G
    // differ in width. Left edge plus right edge is twice the centre, 2.0.
    EXPECT_NEAR(capitals[0].x - half(capitals[0]) + capitals[2].x + half(capitals[2]), 2.0, 1e-9);
    EXPECT_GT(capitals[2].x - capitals[0].x, lower[2].x - lower[0].x);
    EXPECT_GT(capitals[0].slotWidth, capitals[1].slotWidth);
    EXPECT_GT(capitals[0].slotWidth, lower[0].slotWidth);
}

// Each set keeps the word's letters where the set-up never offers them beside the
// letter to find: slot 0 and the last slot; only a set with three or more holds
// some between. Before a stage's middle no look-alikes are in the sets together.
TEST(LevelLibrary, ChoiceSetsKeepTheWordsLettersOutOfTheOfferedSlots) {
    struct Case {
        const char* word;
        bool late;
        const char* vowelEnds;  // first and last letter of the vowel set ("" if none)
        const char* otherEnds;
        const char* between;  // the word's letters between slot 0 and the last slot
    };
    for (const Case& c : {
             Case{"cat", false, "a", "ct", ""},
             Case{"bed", false, "e", "bd", ""},
             Case{"boat", true, "oa", "bt", ""},
             Case{"sun", false, "u", "sn", ""},
             Case{"train", false, "ai", "tr", "n"},
             Case{"house", false, "ou", "hs", "e"},
             Case{"monkey", true, "oe", "mn", "ky"},
             Case{"gym", false, "m", "gy", ""},
             Case{"strict", false, "ic", "st", "r"},
         }) {
        SCOPED_TRACE(c.word);
        const std::string word = c.word;
        JoinedSets sets = Joined(MakeChoiceSets(word, c.late, 4));
        std::string between;
        for (const std::string* set : {&sets.vowels, &sets.others}) {
            ASSERT_GE(set->size(), 5u);  // every slot offered, and a last one that is not
            for (size_t i = 1; i + 1 < set->size(); ++i)
                if (word.find((*set)[i]) != std::string::npos) between += (*set)[i];
            EXPECT_EQ(std::set<char>(set->begin(), set->end()).size(), set->size()) << *set;
        }
        auto ends = [&](const std::string& set, const std::string& want) {
            if (want.empty()) return word.find(set.front()) == std::string::npos;
            return set.front() == want.front() &&
                   (want.size() == 1 ? word.find(set.back()) == std::string::npos
                                     : set.back() == want.back());
        };
        EXPECT_TRUE(ends(sets.vowels, c.vowelEnds)) << sets.vowels;
        EXPECT_TRUE(ends(sets.others, c.otherEnds)) << sets.others;
        std::sort(between.begin(), between.end());
        EXPECT_EQ(between, c.between);
        for (char w : word)
            EXPECT_NE((sets.vowels + sets.others).find(w), std::string::npos) << w;
        if (c.late) continue;
        for (const std::string* set : {&sets.vowels, &sets.others})
            for (auto [a, b] : {std::pair{'b', 'd'}, {'p', 'q'}, {'m', 'n'}, {'u', 'n'}})
                EXPECT_FALSE(
                    set->find(a) != std::string::npos && set->find(b) != std::string::npos &&
                    !(word.find(a) != std::string::npos && word.find(b) != std::string::npos))
                    << *set;
    }
}

// An alphabet of c, h and ch (a Welsh or an old Spanish one): written one after another, c
// and h would read as ch.
Alphabet WithCh() {
    std::vector<Alphabet::Letter> letters;
    for (const char* small : {"a", "b", "c", "ch", "d", "e", "h", "i", "l", "o", "r", "t", "u"}) {
        Alphabet::Letter& l = letters.emplace_back();
        l.small = small;
        l.capital = std::string(1, static_cast<char>(small[0] - 'a' + 'A')) + (small + 1);
        l.name = small;
        l.clip = std::string("voice/letters/") + small + ".ogg";
        l.key = l.small == "ch" ? "\xC3\xA7" : l.small;
        l.vowel = std::string("aeiou").find(l.small) != std::string::npos;
    }
    return Alphabet(letters, {{"c", "ch"}, {"b", "d"}});
}

// Whatever the alphabet: every letter of the sets is one of its letters, once a set;
// each of the word's letters is in one; the vowel set's wrong answers are its vowels
// first; and before a stage's middle no two look-alikes (е ё, ш щ, c ch) are offered
// together that the word does not bring. The level lays out the very letters of the sets.
TEST(LevelLibrary, ChoiceSetsAreWholeLettersOfAnyAlphabet) {
    struct Case {
        const char* name;
        Alphabet alphabet;
        std::vector<std::string> words;
    } cases[] = {
        {"Russian",
         test::Russian().alphabet(),
         {"\u0434\u043e\u043c", "\u0451\u0436", "\u0448\u0435\u0441\u0442\u044c",
          "\u044f\u0449\u0438\u043a"}},
        {"French",
         test::French().alphabet(),
         {"\u00e9t\u00e9", "c\u0153ur", "for\u00eat", "na\u00eff"}},
        {"c, h and ch", WithCh(), {"chico", "hola", "coche", "aro"}},  // aro: c then h
    };
    for (const Case& c : cases) {
        for (const std::string& word : c.words) {
            SCOPED_TRACE(std::string(c.name) + ": " + word);
            const Alphabet& abc = c.alphabet;
            const std::vector<std::string> spelled = abc.Split(word);
            for (bool late : {false, true}) {
                ChoiceSets sets = MakeChoiceSets(word, late, 4, abc);
                for (const std::vector<std::string>* set : {&sets.vowels, &sets.others}) {
                    ASSERT_GE(set->size(), 5u);
                    EXPECT_EQ(std::set<std::string>(set->begin(), set->end()).size(), set->size());
                    for (const std::string& l : *set)
                        EXPECT_TRUE(abc.Contains(l)) << l;
                    if (late) continue;
                    for (const std::string& a : *set)
                        for (const std::string& b : *set)
                            if (abc.LookAlike(a, b)) {
                                EXPECT_TRUE(std::count(spelled.begin(), spelled.end(), a) &&
                                            std::count(spelled.begin(), spelled.end(), b))
                                    << a << " " << b;
                            }
                }
                for (const std::string& l : spelled)
                    EXPECT_TRUE(std::count(sets.vowels.begin(), sets.vowels.end(), l) +
                                    std::count(sets.others.begin(), sets.others.end(), l) ==
                                1)
                        << l;
                if (abc.IsVowel(sets.vowels[0])) {
                    EXPECT_TRUE(abc.IsVowel(sets.vowels[1]));
                }
            }
            // The level's copies are the sets' letters.
            WordEntry e;
            e.scene = "A1";
            e.word = word;
            e.level = 1;
            e.gold = {1, 2, 3, 1, 2, 3, 1, 2, 3};
            LibraryGame game;
            game.levels["A1"] = MakeLevelScene(ShippedLayout(), e, false, "words.txt", false, abc);
            game.engine.LoadScene("A1");
            game.Frames(1);
            ASSERT_EQ(game.engine.sceneName(), "A1");
            const ChoiceSets sets = MakeChoiceSets(word, false, ShippedLayout().tiles, abc);
            auto names = [](const std::vector<Ref<Sprite>>& copies) {
                std::multiset<std::string> out;
                for (const Ref<Sprite>& l : copies)
                    out.insert(l->object().name());
                return out;
            };
            auto& level = game.Get<LevelControllerScript>("Level");
            EXPECT_EQ(names(level.vowels),
                      std::multiset<std::string>(sets.vowels.begin(), sets.vowels.end()));
            EXPECT_EQ(names(level.letters),
                      std::multiset<std::string>(sets.others.begin(), sets.others.end()));
        }
    }
    // The same word gets the same wrong answers on every machine, whether a char is
    // signed there or not: дом's fillers start where its bytes, read unsigned, say.
    const ChoiceSets дом =
        MakeChoiceSets("\u0434\u043e\u043c", false, 4, test::Russian().alphabet());
    std::string first;
    for (size_t i = 1; i < 4; ++i)
        first += дом.others[i];
    EXPECT_EQ(first, "\u0439\u043a\u043b");  // й к л
}

TEST(LevelLibrary, TheLastLevelOfAStageContinuesToTheResults) {
    // Level 10 is the highest number this stage accepts: BL1S11 is refused as a scene name in the
    // broken lists below.
    auto entries = ReadWordList("BL1S10 cat 6 9 12 8 12 16 10 15 20\n", "words.txt");
    LibraryGame game;
    game.levels["BL1S10"] = MakeLevelScene(ShippedLayout(), entries.at(0), true, "words.txt");
    game.engine.LoadScene("BL1S10");
    game.Frames(1);
    ASSERT_EQ(game.engine.sceneName(), "BL1S10") << game.backend.log().at(0);
    auto& next = game.Get<Button>("EndPanel/Next");
    ASSERT_EQ(next.bindings.size(), 1u);
    EXPECT_EQ(next.bindings[0].operation->name, "Results");
    EXPECT_EQ(next.bindings[0].target->className(), "LevelControl");
}

// Puts a hidden-letter position into the template and shows that it is judged word by word: good
// for frog, refused for cat, with the error pointing at the template's line and not at the list.
TEST(LevelLibrary, APositionTheTemplateGivesIsCheckedAgainstEachWordOfTheList) {
    test::LevelGame g;
    std::string file = g.data / "scenes/LevelTemplate.scene";
    std::string text = *ReadSceneText(file);
    const std::string block = "  component LevelControllerScript\n";
    size_t at = text.find(block);
    ASSERT_NE(at, std::string::npos);
    // Positions count from 0, so 3 is the last letter of frog but lies past the end of cat, whose
    // positions are 0 to 2. The edit goes to the copy in the test's own data folder.
    text.insert(at + block.size(), "    count = [3]\n");
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // library is installed.
    std::ofstream(file) << text;
    std::ofstream(g.data / "words.txt") << "A1 frog 1 2 3 1 2 3 1 2 3\nA2 cat 1 2 3 1 2 3 1 2 3\n";
    // The fixture copies only scenes into its folder, so the spoken words and letters are linked
    // in from the shipped data.
    std::filesystem::create_directory_symlink(ShippedData() + "/voice", g.data / "voice");
    InstallLevelLibrary(g.engine, g.data.path());
    g.Choose(Mode::Lev1N);
    g.engine.LoadScene("A1");
    g.Frames(1);
    EXPECT_EQ(g.engine.sceneName(), "A1");
    // The four-letter word takes the template's position among its hidden letters.
    const auto& count = g.level().count;
    EXPECT_NE(std::find(count.begin(), count.end(), 3), count.end());
    g.engine.LoadScene("A2");
    g.Frames(1);
    // A level that cannot be made leaves the current scene running.
    EXPECT_EQ(g.engine.sceneName(), "A1");
    int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n')) + 1;
    ASSERT_FALSE(g.backend.log().empty());
    EXPECT_NE(g.backend.log().back().find("LevelTemplate.scene:" + std::to_string(line) +
                                          ": count: position 3 is outside the 3-letter word"),
              std::string::npos)
        << g.backend.log().back();
}

TEST(LevelLibrary, ABrokenWordListNamesItsLine) {
    struct Bad {
        const char* text;
        int line;
        const char* fragment;
        // Left null where the table makes no claim about the field, and then the field is not
        // compared.
        const char* field = nullptr;
    };
    for (const Bad& b : {
             Bad{"A1 cat 1 2 3 1 2 3 1 2\n", 1, "nine gold times"},
             Bad{"\nA21 cat 1 2 3 1 2 3 1 2 3\n", 2, "not a level scene name"},
             Bad{"BL1S11 cat 1 2 3 1 2 3 1 2 3\n", 1, "not a level scene name"},
             Bad{"A01 cat 1 2 3 1 2 3 1 2 3\n", 1, "not a level scene name"},
             Bad{"A1 Cat 1 2 3 1 2 3 1 2 3\n", 1, "a to z"},
             Bad{"A1 cat 3 2 1 1 2 3 1 2 3\n", 1, "three-star <= two-star"},
             Bad{"A1 cat 1 2 x 1 2 3 1 2 3\n", 1, "seconds above 0"},
             Bad{"A1 cat 1 2 3 1 2 3 1 2 3 speed=2\n", 1, "unknown option"},
             Bad{"A1 cat 1 2 3 1 2 3 1 2 3 time=99999999999\n", 1,
                 "value out of range: time=99999999999", "time"},
             Bad{"A1 cat 1 2 3 1 2 3 1 2 3 time=-1\n", 1, "value out of range", "time"},
             Bad{"A1 cat 1 2 1e39 1 2 3 1 2 3\n", 1, "value out of range: 1e39", "gold"},
             Bad{"A1 cat 1 2 3 1 2 3 1 2 3 time=1.5\n", 1, "whole number", "time"},
             Bad{"A1 cat 1 2 3 1 2 3 1 2 3 duration=1e99\n", 1, "value out of range", "duration"},
             Bad{"A1 cat 1 2 3 1 2 3 1 2 3 duration=0\n", 1, "value out of range", "duration"},
             Bad{"A1 cat 1 2 3 1 2 3 1 2 3\nA1 dog 1 2 3 1 2 3 1 2 3\n", 2, "twice"},
         }) {
        try {
            ReadWordList(b.text, "words.txt");
            // Reached only if the list was accepted, which would otherwise pass unnoticed.
            ADD_FAILURE() << b.text;
        } catch (const SceneError& e) {
            EXPECT_EQ(e.line(), b.line) << b.text;
            EXPECT_NE(std::string(e.what()).find(b.fragment), std::string::npos) << e.what();
            if (b.field) {
                EXPECT_EQ(e.field(), b.field) << e.what();
            }
        }
    }
}

TEST(LevelLibrary, AByteOrderMarkBeforeTheFirstLineIsAnEditorsAndNotTheList) {
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the A of A1 is one.
    auto entries = ReadWordList(
        "\xEF\xBB\xBF"
        "A1 cat 1 2 3 1 2 3 1 2 3\n",
        "words.txt");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].scene, "A1");
    // Only at the start: anywhere else it is no scene name.
    EXPECT_THROW(ReadWordList("A1 cat 1 2 3 1 2 3 1 2 3\n\xEF\xBB\xBF"
                              "A2 dog 1 2 3 1 2 3 1 2 3\n",
                              "words.txt"),
                 SceneError);
}

// A list that yields no level is logged once at install, and the same error then answers each
// request for a level, whichever stage it names.
TEST(LevelLibrary, AWordListThatMakesNoLevelIsToldAtStartAndAgainByEveryLevelAskedFor) {
    struct Case {
        const char* name;
        std::optional<std::string> text;  // none: no words.txt
        std::string why;
    };
    for (const Case& c :
         {Case{"missing", std::nullopt, "words.txt:0: no word list"},
          Case{"empty", "# only a comment\n\n", "words.txt:0: the word list names no level"},
          Case{"broken", "A1 cat 1 2 3\n", "words.txt:1: a level line is"}}) {
        SCOPED_TRACE(c.name);
        test::TestGame game;
        if (c.text) std::ofstream(game.data / "words.txt") << *c.text;
        InstallLevelLibrary(game.engine, game.data.path());
        ASSERT_EQ(game.backend.log().size(), 1u);
        std::string told = game.backend.log()[0];
        // Searching backwards from position 0 can match only at the start, so this tests a prefix.
        EXPECT_EQ(told.rfind("no level can be played: " + game.data / "", 0), 0u) << told;
        EXPECT_NE(told.find(c.why), std::string::npos) << told;
        // Cuts after the first colon and space, which ends the words before the path. The file,
        // line and reason that remain must come back unchanged in each load error.
        std::string error = told.substr(told.find(": ") + 2);
        // A1 is asked for twice to show that a repeated request is told again and not swallowed.
        for (const char* level : {"A1", "A1", "BL2S13"}) {
            game.engine.LoadScene(level);
            game.Frames(1);
            EXPECT_EQ(game.backend.log().back(), "cannot load scene: " + error);
        }
        // One message from the install and one for each of the three requests.
        EXPECT_EQ(game.backend.log().size(), 4u);
        // A scene that is no level is still only missing.
        game.engine.LoadScene("Elsewhere");
        game.Frames(1);
        EXPECT_NE(game.backend.log().back().find("no such scene file"), std::string::npos);
    }
}

TEST(LevelLibrary, ALevelTheListLeavesOutIsNamedAsSuch) {
    test::TestGame game;
    std::ofstream(game.data / "words.txt") << "A1 cat 1 2 3 1 2 3 1 2 3\n";
    InstallLevelLibrary(game.engine, game.data.path());
    EXPECT_TRUE(game.backend.log().empty());
    game.engine.LoadScene("A2");
    game.Frames(1);
    EXPECT_EQ(game.backend.log().back(),
              "cannot load scene: " + game.data / "words.txt:0: no line for the level A2");
}

TEST(LevelLibrary, TheLevelsAreMadeFromTheLanguagesWordListInItsLetters) {
    test::LevelGame g;
    g.session.SetLanguage(test::Ñandú());
    const Alphabet& alphabet = g.session.language().alphabet();
    std::filesystem::create_directory(g.data / "xx");
    std::ofstream(g.data / "xx/words.txt") << "A1 a\xC3\xB1o 1 2 3 1 2 3 1 2 3\n";
    std::ofstream(g.data / "words.txt") << "A1 cat 1 2 3 1 2 3 1 2 3\n";  // English's, not read
    std::filesystem::create_directories(g.data / "languages/xx/letters");
    std::ofstream(g.data / "languages/xx/letters/enye.ogg") << test::OggClipBytes(24000);
    InstallLevelLibrary(g.engine, g.data.path());
    EXPECT_TRUE(g.backend.log().empty()) << g.backend.log().at(0);
    g.Choose(Mode::Lev1E);
    g.engine.LoadScene("A1");
    g.Frames(1);
    ASSERT_EQ(g.engine.sceneName(), "A1") << g.backend.log().back();
    std::vector<std::string> word, images, clips;
    for (const Ref<Sprite>& l : g.level().word) {
        word.push_back(l->object().name());
        images.push_back(l->image);
    }
    for (const ClipRef& clip : g.level().wordAudio)
        clips.push_back(clip ? clip->name : "(silent)");
    EXPECT_EQ(word, (std::vector<std::string>{"a", "\xC3\xB1", "o"}));
    EXPECT_EQ(images[1], "pictures/letters/glyph/enye.png");
    ASSERT_EQ(clips.size(), 4u);
    EXPECT_EQ(clips[2], "languages/xx/letters/enye.ogg");
    // The choices: whole letters of the alphabet, the word's among them, and neither n (ñ's
    // look-alike) nor b and d together this early in the stage.
    std::set<std::string> offered;
    for (const auto* set : {&g.level().vowels, &g.level().letters})
        for (const Ref<Sprite>& l : *set) {
            EXPECT_TRUE(alphabet.Contains(l->object().name())) << l->object().name();
            EXPECT_EQ(l->image,
                      "pictures/letters/glyph/" + alphabet.Find(l->object().name())->name + ".png");
            offered.insert(l->object().name());
        }
    for (const char* l : {"a", "\xC3\xB1", "o", "ch"})
        EXPECT_EQ(offered.count(l), 1u) << l;
    EXPECT_EQ(offered.count("n"), 0u);
    EXPECT_FALSE(offered.count("b") && offered.count("d"));
    // Its words' letters stand as wide as the alphabet says: without widths, each the same.
    auto places = LayOutWord("chocho", 0, false, alphabet);
    ASSERT_EQ(places.size(), 4u);
    EXPECT_DOUBLE_EQ(places[1].x - places[0].x, places[3].x - places[2].x);
    // An English word is no word of it.
    EXPECT_THROW(ReadWordList("A1 cat 1 2 3 1 2 3 1 2 3\n", "xx/words.txt", alphabet), SceneError);
}

}  // namespace
}  // namespace zorva
