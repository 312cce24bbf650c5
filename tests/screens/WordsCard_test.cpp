#include "screens/WordsCard.hpp"

#include <gtest/gtest.h>

#include "TestLanguage.hpp"

namespace zorva {
namespace {

// A plain list shows the tile of its name's first letter in the language's alphabet: a
// letter of more than one character or byte, made small by its capital, or none.
TEST(WordsCard, APlainListShowsItsFirstLettersTileInTheAlphabet) {
    const Language other = test::Ñandú();
    struct Case {
        const char* name;
        const char* shown;
    };
    for (const Case& c : {
             Case{"\xC3\x91"
                  "and\xC3\xBA",
                  "pictures/letters/enye.png"},
             Case{"Chicos", "pictures/letters/che.png"},
             Case{"cats", "pictures/letters/tile.png"},  // c alone is no letter of it
             Case{"  ", "pictures/letters/tile.png"},
         })
        EXPECT_EQ(ListCardPicture("", c.name, other.alphabet()), c.shown) << c.name;
    EXPECT_EQ(ListCardPicture("pictures/words/fox.png", "Chicos", other.alphabet()),
              "pictures/words/fox.png");
}

}  // namespace
}  // namespace zorva
