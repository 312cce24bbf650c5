// Every text of the shipped scenes against what is drawn behind it: at least
// 4.5 : 1 (the contrast of normal text for readers with low vision). The colours
// behind come from the art (fills of art/*.svg, or measured on a rendered screen
// where a picture lies behind), named here with where they come from.
#include <gtest/gtest.h>

#include <cmath>

#include "ShippedGame.hpp"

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

}  // namespace
}  // namespace zorva
