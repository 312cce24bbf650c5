// Every text of the shipped scenes against what is drawn behind it: at least
// 4.5 : 1 (the contrast of normal text for readers with low vision). The colours
// behind come from the art (fills of art/*.svg, or measured on a rendered screen
// where a picture lies behind), named here with where they come from.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ShippedGame.hpp"
#include "play/GameScript.hpp"

namespace zorva {
namespace {

using test::ShippedGame;

constexpr double kLeast = 4.5;

struct Rgb {
    double r, g, b;  // 0 to 1
};
constexpr Rgb Hex(unsigned v) {
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}
// `top` at `opacity` drawn over `under`.
constexpr Rgb Over(Rgb under, Rgb top, double opacity) {
    return {under.r + (top.r - under.r) * opacity, under.g + (top.g - under.g) * opacity,
            under.b + (top.b - under.b) * opacity};
}
double Luminance(Rgb c) {
    auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
double Contrast(Rgb a, Rgb b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Buttons: the fill, its light stripe and its darker lower band (art/button.svg,
// art/mode-button.svg, art/level-button.svg; colours from tools/make-pictures.sh).
struct Face {
    unsigned fill, light, dark;
    double darkOpacity;
};
std::vector<Rgb> Behind(Face f) {
    return {Hex(f.fill), Hex(f.light), Over(Hex(f.fill), Hex(f.dark), f.darkOpacity)};
}
constexpr Face kPink{0xFF6FA8, 0xFFC2DA, 0xE0407F, 0.55};
constexpr Face kGreen{0x5CCB5F, 0xB5EDB0, 0x33A03A, 0.55};
constexpr Face kBlue{0x3FA9F5, 0xA8DDFF, 0x1F7FCC, 0.55};
constexpr Face kOrange{0xFF9F1C, 0xFFD08A, 0xE07800, 0.55};
constexpr Face kGrey{0xB8BCC8, 0xE6E8EE, 0x8D93A3, 0.55};

struct Case {
    const char* scene;
    const char* path;  // the object with the Text
    std::vector<Rgb> behind;
    const char* where;
};

TEST(ContrastData, EveryTextStandsOutFromWhatIsBehindIt) {
    const Rgb menuSky = Hex(0xA6B6FF), menuSkyRight = Hex(0x95CDFF);  // measured, main menu
    const std::vector<Case> cases{
        {"A1", "EndPanel/Title", {Hex(0x3FA9F5), Hex(0xA8DDFF)}, "art/panel.svg band, stripe"},
        {"A1", "Quit/Question", {Hex(0xFFF7E6), Hex(0xFFE9C7)}, "art/panel-quit.svg card"},
        {"A1", "Quit/Yes/Label", Behind(kPink), "pink button"},
        {"A1", "Quit/No/Label", Behind(kGreen), "green button"},
        {"MainMenuScene", "Modes/Level1Title", {menuSky}, "menu sky"},
        {"MainMenuScene", "Modes/Level3Title", {menuSky, menuSkyRight}, "menu sky"},
        {"MainMenuScene", "Modes/ToBonus/Label", {menuSkyRight}, "menu sky"},
        {"MainMenuScene", "Mute/Label", {menuSkyRight}, "menu sky"},
        // Open, and laid out faded over the sky when locked (measured).
        {"MainMenuScene", "Modes/Level1Easy/Label", {Hex(0x5CCB5F), Hex(0x7EC3AE)}, "Easy"},
        {"MainMenuScene", "Modes/Level1Normal/Label", {Hex(0xFF9F1C), Hex(0xD0AE8D)}, "Normal"},
        {"MainMenuScene", "Modes/Level1Hard/Label", {Hex(0xFF6FA8), Hex(0xCE97D3)}, "Hard"},
        {"LevelSelectionScene", "Difficulty/Easy/Label", {Hex(0x5CCB5F)}, "Easy badge"},
        {"LevelSelectionScene", "Difficulty/Normal/Label", {Hex(0xFF9F1C)}, "Normal badge"},
        {"LevelSelectionScene", "Difficulty/Hard/Label", {Hex(0xFF6FA8)}, "Hard badge"},
        {"ResultsScene", "Title", {Hex(0xFFE9AE)}, "art/bg-results.svg, measured"},
        {"ResultsScene", "Score/Count", {Hex(0xFFF3C9)}, "measured"},
        {"ResultsScene", "Unlocks/First", {Hex(0xFFEAA6)}, "measured"},
        {"ResultsScene", "Unlocks/Second", {Hex(0xFFEAA6)}, "measured"},
    };
    ShippedGame game;
    game.Boot();
    game.Choose(Mode::Lev1E);
    std::string scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.path + " on " + c.where);
        if (scene != c.scene) {
            ASSERT_TRUE(game.Enter(c.scene));
        }
        scene = c.scene;
        const Color ink = game.Get<Text>(c.path).color;
        ASSERT_EQ(ink.a, 1);
        for (const Rgb& back : c.behind)
            EXPECT_GE(Contrast({ink.r, ink.g, ink.b}, back), kLeast);
    }
    // The level numbers on every face the level selection gives its buttons.
    ASSERT_TRUE(game.Enter("LevelSelectionScene"));
    const Color number = game.Get<Text>("Grid/Level1/Number").color;
    for (unsigned face : {0x3FA9F5u, 0x5CCB5Fu, 0xFF9F1Cu, 0xFF6FA8u})
        EXPECT_GE(Contrast({number.r, number.g, number.b}, Hex(face)), kLeast) << std::hex << face;
    // The blue of the spoken letter against the sky of the level: the letter is
    // told apart by its rise as well, but it must read as well as the black.
    EXPECT_GE(Contrast({0, 0, 1}, Hex(0xDEF1F6)), kLeast);
}

// The letter the hint blinks, in both its phases (black and white, the tints the routines
// set), against the tile it lies on while it blinks: at least 3 : 1, as for large text
// and pictures. The tile's picture is white where the letter lies, so the tile's tint is
// its colour there. Every tile a first copy can be laid on is tried (seeds).
TEST(ContrastData, TheHintsLetterStandsOutFromItsTileInBothPhases) {
    constexpr double kHintLeast = 3;
    std::set<std::string> tiles;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        ShippedGame game(seed);
        game.Boot();
        game.Choose(Mode::Lev1E);
        ASSERT_TRUE(game.Enter("A1"));
        ASSERT_TRUE(game.StepUntil([&] { return game.level().flashing; }, 60));
        game.Frames(1);
        const Object& copy = *game.Get<GameScript>("Level").lList.at(0);
        const Sprite* tile = nullptr;
        for (const Ref<Object>& spot : game.level().location)
            if (spot->position == copy.position) tile = spot->Get<Sprite>();
        ASSERT_NE(tile, nullptr);
        tiles.insert(tile->object().Path());
        const Rgb under{tile->tint.r, tile->tint.g, tile->tint.b};
        EXPECT_GE(Contrast(Hex(0x000000), under), kHintLeast) << tile->object().Path();
        EXPECT_GE(Contrast(Hex(0xFFFFFF), under), kHintLeast) << tile->object().Path();
    }
    EXPECT_EQ(tiles.size(), 4u);  // every tile had its turn
}

// Every text of the parents' corner, its keyboard, picker and dialogs, found in the scene
// rather than listed, so that a text added later is held to the same line. What is
// behind a text is told by where it sits: on a button (any of the faces the corner gives
// its buttons, as a button changes face when chosen), on a card (a child's, a list's or
// a word's), on the keyboard's or the picker's panel, on a confirm dialog's, or on the
// menu sky.
TEST(ContrastData, EveryTextOfTheCornerStandsOutFromWhatIsBehindIt) {
    const Rgb white = Hex(0xFFFFFF);
    // art/bg-menu.svg: the sky's gradient ends, and its lightest spot, a star (white at
    // 0.35) on the hill (white at 0.3).
    const std::vector<Rgb> sky{Hex(0xB7A6FF), Hex(0x8DD5FF), Over(Hex(0x8DD5FF), white, 0.545)};
    std::vector<Rgb> buttons;
    for (Face f : {kBlue, kGreen, kOrange, kPink, kGrey})
        for (const Rgb& c : Behind(f))
            buttons.push_back(c);
    // The cards of the chips and rows (art/letter-tile.svg), faded over the sky when not
    // chosen (by half).
    std::vector<Rgb> cards{white};
    for (const Rgb& c : sky)
        cards.push_back(Over(c, white, 0.5));
    // art/panel.svg and art/panel-quit.svg: the band, its stripe, the card and its circles.
    const std::vector<Rgb> panel{Hex(0x3FA9F5), Hex(0xA8DDFF), Hex(0xFFF7E6), Hex(0xFFE9C7)};
    const std::vector<Rgb> quitPanel{Hex(0xFF6FA8), Hex(0xFFC2DA), Hex(0xFFF7E6), Hex(0xFFE9C7)};

    ShippedGame game;
    game.Boot();
    ASSERT_TRUE(game.Enter("ParentsScene"));
    int texts = 0;
    for (Object* o : game.Objects()) {
        const Text* text = o->Get<Text>();
        if (!text) continue;
        ++texts;
        const std::string path = o->Path();
        const std::vector<Rgb>* behind = &sky;
        const char* where = "the sky";
        for (const Object* up = o; up; up = up->parent())
            if (const Picture* p = up->Get<Picture>()) {
                if (p->image.rfind("pictures/buttons/button-", 0) == 0) {
                    behind = &buttons, where = "a button";
                    break;
                }
                if (p->image == "pictures/letters/tile.png") {
                    behind = &cards, where = "a card";
                    break;
                }
            }
        if (behind == &sky) {
            const std::string top = path.substr(0, path.find('/'));
            if (top == "Keyboard" || top == "Pictures") behind = &panel, where = "a panel";
            if (top == "Confirm" || top == "ListConfirm" || top == "Quit")
                behind = &quitPanel, where = "a dialog's panel";
        }
        SCOPED_TRACE(path + " on " + where);
        const Color ink = text->color;
        EXPECT_EQ(ink.a, 1);
        for (const Rgb& back : *behind)
            EXPECT_GE(Contrast({ink.r, ink.g, ink.b}, back), kLeast);
    }
    EXPECT_GT(texts, 0);
}

}  // namespace
}  // namespace zorva
