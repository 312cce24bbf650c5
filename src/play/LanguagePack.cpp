/*
 * Decides which languages can be played by holding each pack against the English one.
 * LoadLanguages reads the English word lengths once, then loads and checks the installed packs one
 * by one; CheckLanguagePack does the same check for a single pack. Both go through Check, which
 * throws at the first fault it meets. The exception's text is what LoadLanguages passes to the
 * log.
 */
#include "play/LanguagePack.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "engine/SceneLoader.hpp"
#include "engine/SceneText.hpp"
#include "play/LevelLibrary.hpp"

namespace zorva {

namespace {

// The error_code form makes a path that is missing or cannot be examined count as no file instead
// of throwing.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// The line of alphabet.txt a letter stands on, for a message; 0 if it cannot be found.
int LineOfLetter(const std::string& file, const std::string& small) {
    auto text = ReadSceneText(file);
    if (!text) return 0;
    std::istringstream in(*text);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before the line is looked at, so blank lines count too and the number matches
        // what an editor shows.
        ++n;
        std::istringstream fields(line);
        std::string first;
        if (fields >> first && first == small) return n;
    }
    return 0;
}

// The clips of the shipped voice every pack says in its own words: all but the words'
// and the letters', by their names in the data folder ("voice/guide/which-letter.ogg").
std::vector<std::string> SharedClips(const std::string& dataDir) {
    namespace fs = std::filesystem;
    std::vector<std::string> clips;
    std::error_code ec;
    const fs::path voice = fs::path(dataDir) / "voice";
    // A missing voice folder gives an end iterator at once, and an error on the way ends the walk
    // with the clips found so far.
    for (auto it = fs::recursive_directory_iterator(voice, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".ogg") continue;
        // Lexically: a data folder of links to the shipped one names its clips as its own.
        const std::string rel = it->path().lexically_relative(dataDir).generic_string();
        if (rel.rfind("voice/words/", 0) == 0 || rel.rfind("voice/letters/", 0) == 0) continue;
        clips.push_back(rel);
    }
    // Directory order is unspecified; sorting makes the first missing clip reported the same on
    // each run.
    std::sort(clips.begin(), clips.end());
    return clips;
}

// Each scene's English word length, which a bonus level's word in any language keeps.
std::map<std::string, size_t> EnglishLengths(const std::string& dataDir) {
    std::map<std::string, size_t> lengths;
    if (auto english = ReadSceneText(dataDir + "/" + Language::English().wordList())) {
        // A list that does not parse leaves the map empty, and the bonus words are then held only
        // to the 3 to 6 range in Check.
        try {
            for (const WordEntry& e : ReadWordList(*english, "words.txt"))
                lengths[e.scene] = e.word.size();
        } catch (const SceneError&) {
        }
    }
    return lengths;
}

// With files false only the word list is checked: word lengths, level numbers and that no level is
// left out. The map must be filled beforehand; it is read with operator[], but only for scenes it
// already holds, so it does not grow.
void Check(const std::string& dataDir, const Language& language, bool files,
           std::map<std::string, size_t>& englishLength) {
    // English is the measure for the others and passes unchecked.
    if (language.english()) return;
    const std::string pack = dataDir + "/" + language.folder();
    const std::string wordFile = dataDir + "/" + language.wordList();
    auto text = ReadSceneText(wordFile);
    if (!text)
        throw SceneError(wordFile, 0, "", "no such file: a language's words are its word list");
    const std::vector<WordEntry> words = ReadWordList(*text, wordFile, language.alphabet());

    // The stages as English has them: each scene once, each word as long as English's.
    std::set<std::string> scenes;
    for (const WordEntry& e : words) {
        scenes.insert(e.scene);
        // Counted in the pieces the alphabet splits the word into, not in bytes.
        const size_t length = language.alphabet().Split(e.word).size();
        size_t want = e.stage == Stage::Level1   ? 3
                      : e.stage == Stage::Level2 ? 4
                      : e.stage == Stage::Level3 ? 5
                                                 : 0;
        // Bonus stages have no fixed length and start at 0. A bonus scene whose English word has 5
        // letters wants 5 here; one unknown to the English list stays at 0, and 3 to 6 letters
        // pass.
        if (want == 0 && englishLength.count(e.scene)) want = englishLength[e.scene];
        if (want != 0 ? length != want : (length < 3 || length > 6))
            throw SceneError(wordFile, e.line, "word",
                             "the word of " + e.scene + " has " + std::to_string(length) +
                                 " letters, not " +
                                 (want ? std::to_string(want) : std::string("3 to 6")));
        if (e.level > Row(e.stage).levelCount)
            throw SceneError(wordFile, e.line, "scene", "no level " + e.scene + " is played");
        if (!files) continue;
        const std::string picture = e.picture ? *e.picture : "pictures/words/" + e.word + ".png";
        if (!IsFile(dataDir + "/" + picture))
            throw SceneError(wordFile, e.line, "picture", "no picture " + picture);
        // Clips are sought in the pack's own folder, while pictures come from the data folder that
        // all languages share. Without a clip name of its own, the word "sol" needs
        // voice/words/sol.ogg in the pack.
        const std::string clip = e.wordClip.empty() ? "voice/words/" + e.word + ".ogg" : e.wordClip;
        if (!IsFile(pack + "/" + clip))
            throw SceneError(wordFile, e.line, "word", "no clip " + language.folder() + "/" + clip);
    }
    // The loop above refuses levels beyond a stage's count; this one refuses gaps, so each level
    // from 1 to levelCount needs a line.
    for (Stage stage : {Stage::Level1, Stage::Level2, Stage::Level3, Stage::BLevel1, Stage::BLevel2,
                        Stage::BLevel3, Stage::BLevel4})
        for (int level = 1; level <= Row(stage).levelCount; ++level) {
            const std::string scene = std::string(Row(stage).scenePrefix) + std::to_string(level);
            if (!scenes.count(scene))
                throw SceneError(wordFile, 0, "scene", "no line for the level " + scene);
        }
    if (!files) return;

    const std::string alphabetFile = pack + "/alphabet.txt";
    for (const Alphabet::Letter& l : language.alphabet().letters()) {
        // The line number is looked up only on failure, by reading the file again, so a complete
        // pack does not pay for it.
        auto fail = [&](const std::string& what) {
            throw SceneError(alphabetFile, LineOfLetter(alphabetFile, l.small), "",
                             "the letter " + l.small + " has no " + what);
        };
        if (!IsFile(pack + "/" + l.clip)) fail("clip " + language.folder() + "/" + l.clip);
        for (const char* folder :
             {"pictures/letters/", "pictures/letters/glyph/", "pictures/letters/glyph-capital/"})
            if (!IsFile(dataDir + "/" + folder + l.name + ".png"))
                fail(std::string("picture ") + folder + l.name + ".png");
    }
    // The relative path stays the same: voice/guide/which-letter.ogg in the data folder must also
    // exist as voice/guide/which-letter.ogg inside the pack.
    for (const std::string& clip : SharedClips(dataDir))
        if (!IsFile(pack + "/" + clip))
            throw SceneError(pack, 0, "",
                             "no clip " + language.folder() + "/" + clip +
                                 ": a language says every line in its own words");
}

}  // namespace

void CheckLanguagePack(const std::string& dataDir, const Language& language, bool files) {
    std::map<std::string, size_t> englishLength = EnglishLengths(dataDir);
    Check(dataDir, language, files, englishLength);
}

std::vector<Language> LoadLanguages(const std::string& dataDir, bool files,
                                    const std::function<void(const std::string&)>& log) {
    std::vector<Language> languages;
    // Read once for every pack.
    std::map<std::string, size_t> englishLength = EnglishLengths(dataDir);
    for (const std::string& code : Language::Installed(dataDir)) {
        // The try sits inside the loop so that one faulty pack does not keep the remaining ones
        // from loading.
        try {
            Language language = Language::Load(dataDir, code);
            Check(dataDir, language, files, englishLength);
            languages.push_back(std::move(language));
        } catch (const std::exception& e) {
            if (code == Language::English().code()) {
                log(std::string("the texts of English cannot be read: ") + e.what() +
                    "; the built-in ones are shown");
                // English is not dropped on failure: the built-in texts take its place in the
                // list, at the same position.
                languages.push_back(Language::English());
            } else {
                log("the language \"" + code + "\" cannot be played: " + e.what() +
                    "; it is not offered");
            }
        }
    }
    return languages;
}

}  // namespace zorva
