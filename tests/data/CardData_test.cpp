// The first-letter cards a list's word without a picture of its own shows: one for every
// letter, each from its source in art/cards, a PNG the size of the word pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <utility>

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

}  // namespace
}  // namespace zorva
