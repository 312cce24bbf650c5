// The first-letter cards a list's word without a picture of its own shows: one for every
// letter, each from its source in art/cards, a PNG the size of the word pictures. And
// every letter tools/make-pictures.sh drew (the lines of its widths.txt) has its tile,
// glyphs and card, English's widths there being the built-in ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "model/Language.hpp"

namespace zorva {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = ZORVA_SOURCE_DIR;

// Width and height from a PNG's header, or nothing when the file is not a PNG.
std::optional<std::pair<uint32_t, uint32_t>> PngSize(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    unsigned char head[24] = {};
    if (!f.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(signature, signature + 8, head) || std::string(head + 12, head + 16) != "IHDR")
        return std::nullopt;
    auto word = [&](int at) {
        return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 |
               uint32_t(head[at + 2]) << 8 | uint32_t(head[at + 3]);
    };
    return std::make_pair(word(16), word(20));
}

TEST(CardData, EveryLetterHasACardTheSizeOfTheWordPictures) {
    std::set<std::pair<uint32_t, uint32_t>> wordSizes;
    for (const auto& entry : fs::directory_iterator(kSource / "data/pictures/words")) {
        if (entry.path().extension() != ".png") continue;
        auto size = PngSize(entry.path());
        ASSERT_TRUE(size) << entry.path() << " is not a PNG";
        wordSizes.insert(*size);
    }
    ASSERT_EQ(wordSizes.size(), 1u) << "the word pictures differ in size";
    const auto wordSize = *wordSizes.begin();

    for (char letter = 'a'; letter <= 'z'; ++letter) {
        SCOPED_TRACE(std::string("letter ") + letter);
        fs::path card = kSource / "data/pictures/cards" / (std::string(1, letter) + ".png");
        auto size = PngSize(card);
        ASSERT_TRUE(size) << card << " is missing or not a PNG";
        EXPECT_EQ(*size, wordSize);
        EXPECT_TRUE(fs::is_regular_file(kSource / "art/cards" / (std::string(1, letter) + ".svg")));
    }
}

TEST(CardData, EveryLetterDrawnHasItsPicturesAndItsWidthsEnglishsTheBuiltInOnes) {
    std::ifstream in(kSource / "data/pictures/letters/widths.txt");
    ASSERT_TRUE(in) << "no data/pictures/letters/widths.txt";
    std::map<std::string, std::pair<double, double>> widths;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, rest;
        double advance = 0, capital = 0;
        ASSERT_TRUE(fields >> name >> advance >> capital) << line;
        EXPECT_FALSE(fields >> rest) << line;
        EXPECT_TRUE(advance > 0.2 && advance < 1.5 && capital > 0.2 && capital < 1.5) << line;
        EXPECT_TRUE(widths.emplace(name, std::pair{advance, capital}).second) << name << " twice";
        SCOPED_TRACE(name);
        for (const char* tile : {"letters/", "letters/glyph/", "letters/glyph-capital/"}) {
            auto size = PngSize(kSource / "data/pictures" / (tile + name + ".png"));
            ASSERT_TRUE(size) << tile << name << ".png is missing or not a PNG";
            EXPECT_EQ(*size, std::make_pair(160u, 160u));
        }
        EXPECT_TRUE(PngSize(kSource / "data/pictures/cards" / (name + ".png")));
        EXPECT_TRUE(fs::is_regular_file(kSource / "art/cards" / (name + ".svg")));
    }
    for (const Alphabet::Letter& l : Language::English().alphabet().letters()) {
        SCOPED_TRACE(l.small);
        auto it = widths.find(l.name);
        ASSERT_NE(it, widths.end());
        EXPECT_NEAR(it->second.first, l.advance, 0.0005);
        EXPECT_NEAR(it->second.second, l.capitalAdvance, 0.0005);
    }
}

}  // namespace
}  // namespace zorva
