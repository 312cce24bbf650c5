/*
 * Checks where Recordings keeps each clip, which names it refuses, and what it writes, replaces
 * and removes there. FileOf turns a clip name and a language code into a path or nothing, and Save
 * fails for the names it refuses. Save and Remove return an empty string on success and a message
 * otherwise, and they tell the Committed passed in which file changed.
 */
#include "model/Recordings.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TestGame.hpp"
#include "core/Take.hpp"

namespace zorva {
namespace {

// Gives the file's bytes unchanged, to be compared with the encoded sound.
std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Recordings, EachClipHasItsFileAndNoNameReachesOutOfTheFolder) {
    test::TempDir dir;
    Recordings r(dir.path());
    struct Case {
        const char* clip;
        const char* code;
        const char* file;  // under the folder; empty: refused
    };
    // The clip's .ogg becomes .wav in the language's own folder. Refused are music, hidden files,
    // an extra folder level, an empty name, a list number that is not digits, and ".." in the name
    // or in the language code.
    const Case cases[] = {
        {"voice/letters/a.ogg", "en", "en/voice/letters/a.wav"},
        {"voice/words/cat.ogg", "es", "es/voice/words/cat.wav"},
        {"voice/lines/welcome.ogg", "fr", "fr/voice/lines/welcome.wav"},
        {"voice/words/\xc3\xb1u.ogg", "es", "es/voice/words/\xc3\xb1u.wav"},
        {"name:sam", "fr", "names/sam.wav"},  // a child's name is theirs in every language
        {"list-word:12/frog", "es", "lists/12/frog.wav"},
        {"music/intro.ogg", "en", ""},
        {"voice/../../x.ogg", "en", ""},
        {"voice/words/.hidden.ogg", "en", ""},
        {"voice/words/a/b.ogg", "en", ""},
        {"voice/words/cat.ogg", "../x", ""},
        {"name:../sam", "en", ""},
        {"name:", "en", ""},
        {"list-word:ab/frog", "en", ""},
        {"list-word:12/../../x", "en", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " in " + c.code);
        auto file = r.FileOf(c.clip, c.code);
        // An empty expected path stands for a refusal. Save is then tried as well, because it must
        // not write what FileOf will not name.
        if (*c.file == 0) {
            EXPECT_FALSE(file);
            EXPECT_NE(r.Save(c.clip, c.code, std::vector<float>(100), 44100, Committed{}), "");
        } else {
            ASSERT_TRUE(file);
            EXPECT_EQ(*file, std::filesystem::path(dir.path()) / c.file);
        }
    }
    // The language's folder comes first, then the root, under which the names and lists lie.
    EXPECT_EQ(r.ClipFolders("es"), (std::vector<std::string>{dir / "es", dir.path()}));
}

TEST(Recordings, ARecordingIsWrittenWholeAndToldThenRemovedAndTold) {
    test::TempDir dir;
    // This folder does not exist yet, so the first Save has to make it and those below it.
    Recordings r(dir / "recordings");
    Committed committed;
    std::vector<std::string> told;
    committed.Listen([&](const std::string& path) { told.push_back(path); });
    std::vector<float> samples = {0.1f, -0.2f, 0.3f};
    ASSERT_EQ(r.Save("voice/words/cat.ogg", "en", samples, 22050, committed), "");
    const std::string file = dir / "recordings/en/voice/words/cat.wav";
    // Told once, with the path of the finished file and not that of the .part file, which must be
    // gone by the end.
    EXPECT_EQ(told, std::vector<std::string>{file});
    EXPECT_TRUE(r.Has("voice/words/cat.ogg", "en"));
    EXPECT_FALSE(r.Has("voice/words/cat.ogg", "fr"));
    EXPECT_EQ(Read(file), EncodeWav(samples, 22050));
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));

    // A redo replaces it whole.
    samples = {0.5f};
    // The second take is shorter, so any rest of the first one left in the file would show in the
    // comparison.
    ASSERT_EQ(r.Save("voice/words/cat.ogg", "en", samples, 22050, committed), "");
    EXPECT_EQ(Read(file), EncodeWav(samples, 22050));

    ASSERT_EQ(r.Remove("voice/words/cat.ogg", "en", committed), "");
    EXPECT_FALSE(r.Has("voice/words/cat.ogg", "en"));
    // One call each for the save, the redo and the removal.
    EXPECT_EQ(told.size(), 3u);
}

TEST(Recordings, AFolderInTheWayIsToldNotThrown) {
    test::TempDir dir;
    // A plain file of that name keeps the folder from being made, so Save has to fail. The failure
    // must come back as text; an exception would end the test.
    std::ofstream(dir / "recordings") << "a file where the folder would be";
    Recordings r(dir / "recordings");
    EXPECT_NE(r.Save("name:sam", "en", std::vector<float>(10), 44100, Committed{}), "");
}

}  // namespace
}  // namespace zorva
