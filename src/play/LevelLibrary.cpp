#include "play/LevelLibrary.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "platform/SceneLoader.hpp"

namespace zorva {

namespace {

constexpr size_t kMaxWordLength = 12;
constexpr size_t kMaxEntries = 1000;
constexpr float kLetterGap = 0.3f;  // world units between the word's letters
// Letters that fill the other-letter set up to the number of spawn points.
constexpr std::string_view kFillers = "bdgmprstnkhfl";

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "BL2S13" -> Bonus Level 2, level 13.
std::optional<std::pair<Stage, int>> ParseSceneName(const std::string& scene) {
    for (const StageRow& s : kStages) {
        if (scene.rfind(s.scenePrefix, 0) != 0) continue;
        std::string digits = scene.substr(s.scenePrefix.size());
        int n = 0;
        if (digits.empty() || digits[0] == '0' || !ParseNumber(digits, n)) continue;
        if (n >= 1 && n <= s.levelCount) return std::pair{s.stage, n};
    }
    return std::nullopt;
}

SceneValue Int(int64_t v) {
    SceneValue s;
    s.kind = SceneValue::Kind::Int;
    s.i = v;
    return s;
}
SceneValue Float(double v) {
    SceneValue s;
    s.kind = SceneValue::Kind::Float;
    s.f = v;
    return s;
}
SceneValue Text(std::string v) {
    SceneValue s;
    s.kind = SceneValue::Kind::String;
    s.s = std::move(v);
    return s;
}
SceneValue Path(std::string v) {
    SceneValue s;
    s.kind = SceneValue::Kind::Ref;
    s.s = std::move(v);
    return s;
}
SceneValue List(std::vector<SceneValue> items) {
    SceneValue s;
    s.kind = SceneValue::Kind::List;
    s.items = std::move(items);
    return s;
}

void Set(std::vector<SceneField>& fields, const std::string& key, SceneValue value, int line) {
    value.line = line;
    for (SceneField& f : fields)
        if (f.key == key) {
            f.value = std::move(value);
            return;
        }
    fields.push_back({key, std::move(value), line});
}

SceneComponentDecl* ComponentOf(SceneObjectDecl& object, const std::string& className) {
    for (auto& c : object.components)
        if (c.className == className) return &c;
    return nullptr;
}

// Every "{letter}" in the texts of a value replaced by the letter.
void Substitute(SceneValue& v, const std::string& letter) {
    if (v.kind == SceneValue::Kind::String)
        for (size_t at; (at = v.s.find("{letter}")) != std::string::npos;)
            v.s.replace(at, 8, letter);
    for (SceneValue& item : v.items)
        Substitute(item, letter);
}

std::string OtherLetters(const std::string& word, size_t atLeast) {
    std::string set;
    for (char c : word)
        if (std::string_view(kVowelSet).find(c) == std::string_view::npos &&
            set.find(c) == std::string::npos)
            set += c;
    for (char c : kFillers)
        if (set.size() < atLeast && set.find(c) == std::string::npos) set += c;
    return set;
}

}  // namespace

std::vector<WordEntry> ReadWordList(const std::string& text, const std::string& file) {
    std::vector<WordEntry> entries;
    std::set<std::string> seen;
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        auto words = Words(line);
        if (words.empty()) continue;
        auto fail = [&](const std::string& field, const std::string& why) {
            throw SceneError(file, lineNo, field, why);
        };
        if (words.size() < 11) fail("", "a level line is: SCENE WORD and nine gold times");
        WordEntry e;
        e.scene = words[0];
        e.word = words[1];
        e.line = lineNo;
        auto where = ParseSceneName(e.scene);
        if (!where) fail("scene", "not a level scene name: " + e.scene);
        e.stage = where->first;
        e.level = where->second;
        if (!seen.insert(e.scene).second) fail("scene", e.scene + " is listed twice");
        if (e.word.empty() || e.word.size() > kMaxWordLength ||
            !std::all_of(e.word.begin(), e.word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            fail("word", "words are 1 to 12 letters a to z");
        for (size_t g = 0; g < 9; ++g) {
            float v = 0;
            if (!ParseNumber(words[2 + g], v) || !(v > 0))
                fail("gold", "gold times are seconds above 0: " + words[2 + g]);
            e.gold[g] = v;
        }
        for (size_t d = 0; d < 3; ++d)
            if (!(e.gold[3 * d] <= e.gold[3 * d + 1] && e.gold[3 * d + 1] <= e.gold[3 * d + 2]))
                fail("gold", "gold times run three-star <= two-star <= one-star");
        for (size_t k = 11; k < words.size(); ++k) {
            const std::string& opt = words[k];
            if (opt.rfind("time=", 0) == 0 && ParseNumber(opt.substr(5), e.time) && e.time >= 0)
                continue;
            if (opt.rfind("duration=", 0) == 0 && ParseNumber(opt.substr(9), e.duration) &&
                e.duration > 0)
                continue;
            fail("option", "unknown option " + opt + " (time=N, duration=SECONDS)");
        }
        entries.push_back(std::move(e));
        if (entries.size() > kMaxEntries) fail("", "too many levels");
    }
    return entries;
}

SceneDoc MakeLevelScene(const SceneDoc& levelTemplate, const WordEntry& e, bool lastOfStage) {
    SceneDoc doc = levelTemplate;
    auto fail = [&](const std::string& why) { throw SceneError(doc.file, 0, "", why); };
    auto find = [&](const std::string& path) -> SceneObjectDecl* {
        for (auto& o : doc.objects)
            if (o.path == path) return &o;
        return nullptr;
    };
    auto prototypeAt = std::find_if(doc.objects.begin(), doc.objects.end(),
                                    [](auto& o) { return o.path == "LetterTemplate"; });
    if (prototypeAt == doc.objects.end()) fail("the level template has no LetterTemplate");
    SceneObjectDecl prototype = *prototypeAt;
    doc.objects.erase(prototypeAt);
    for (const char* parent : {"Word", "Vowels", "Letters", "Spawns", "Level"})
        if (!find(parent)) fail(std::string("the level template has no object ") + parent);
    size_t spawns = 0;
    for (auto& o : doc.objects)
        spawns += o.path.rfind("Spawns/", 0) == 0;

    // Where the prototype's picture is and how wide, for spacing the word.
    float width = 1;
    if (auto* sprite = ComponentOf(prototype, "Sprite"))
        for (auto& f : sprite->fields)
            if (f.key == "size" && f.value.kind == SceneValue::Kind::Tuple &&
                !f.value.items.empty())
                width = static_cast<float>(f.value.items[0].Number());
    auto center = [&](const std::string& parent) {
        for (auto& f : find(parent)->properties)
            if (f.key == "position" && f.value.items.size() == 2)
                return std::pair{f.value.items[0].Number(), f.value.items[1].Number()};
        return std::pair{0.0, 0.0};
    };

    auto addLetters = [&](const std::string& parent, const std::string& letters, bool word) {
        std::vector<SceneValue> paths;
        auto [cx, cy] = center(parent);
        for (size_t i = 0; i < letters.size(); ++i) {
            std::string letter(1, letters[i]);
            SceneObjectDecl o = prototype;
            o.path = parent + "/l" + std::to_string(i);
            for (auto& c : o.components)
                for (auto& f : c.fields)
                    Substitute(f.value, letter);
            Set(o.properties, "name", Text(letter), o.line);
            // Only the choice copies are tapped: a hidden word letter must not answer its gap.
            if (SceneComponentDecl* sprite = word ? ComponentOf(o, "Sprite") : nullptr) {
                SceneValue off;
                off.kind = SceneValue::Kind::Bool;
                off.b = false;
                Set(sprite->fields, "collider", off, sprite->line);
            }
            double x = word ? cx + (static_cast<double>(i) - (letters.size() - 1) / 2.0) *
                                       (width + kLetterGap)
                            : cx;
            SceneValue pos;
            pos.kind = SceneValue::Kind::Tuple;
            pos.items = {Float(x), Float(cy)};
            Set(o.properties, "position", pos, o.line);
            doc.objects.push_back(std::move(o));
            paths.push_back(Path(parent + "/l" + std::to_string(i)));
        }
        return paths;
    };
    // Children must follow their parents: the new letters go at the end.
    std::vector<SceneValue> word = addLetters("Word", e.word, true);
    std::vector<SceneValue> vowels = addLetters("Vowels", kVowelSet, false);
    std::vector<SceneValue> others =
        addLetters("Letters", OtherLetters(e.word, std::max<size_t>(spawns, 4)), false);

    SceneObjectDecl& level = *find("Level");
    SceneComponentDecl* def = ComponentOf(level, "LevelControllerScript");
    if (!def) fail("the level template's Level has no LevelControllerScript");
    int line = def->line;
    std::vector<SceneValue> clips{Text("voice/words/" + e.word + ".ogg")};
    for (char c : e.word)
        clips.push_back(Text(std::string("voice/letters/") + c + ".ogg"));
    Set(def->fields, "word", List(word), line);
    Set(def->fields, "vowels", List(vowels), line);
    Set(def->fields, "letters", List(others), line);
    Set(def->fields, "wordAudio", List(clips), line);
    Set(def->fields, "time", Int(e.time), line);
    Set(def->fields, "duration", Float(e.duration), line);
    Set(def->fields, "CurrentLevelNum", Int(e.level), line);
    const char* difficulty = "ENH";
    for (int d = 0; d < 3; ++d)
        for (int stars = 3; stars >= 1; --stars)
            Set(def->fields, "Star" + std::to_string(stars) + difficulty[d] + "GoldTime",
                Float(e.gold[3 * d + (3 - stars)]), line);
    if (SceneComponentDecl* flow = ComponentOf(level, "LevelControl")) {
        Set(flow->fields, "Stage", Text(std::string(Row(e.stage).scenePrefix)), flow->line);
        Set(flow->fields, "CurrentLevelNum", Int(e.level), flow->line);
        Set(flow->fields, "NextLevelNum", Int(e.level + 1), flow->line);
    }
    // The last level of a stage continues to the results screen.
    if (lastOfStage)
        for (auto& b : doc.bindings)
            if (b.target == "Level" && b.operation == "Next") b.operation = "Results";
    return doc;
}

void InstallLevelLibrary(Engine& engine, const std::string& dataDir) {
    struct Library {
        std::string dataDir;
        bool read = false;
        std::vector<WordEntry> entries;
        std::optional<SceneDoc> levelTemplate;
    };
    auto library = std::make_shared<Library>();
    library->dataDir = dataDir;
    engine.AddSceneSource([library](const std::string& name) -> std::optional<SceneDoc> {
        Library& lib = *library;
        if (!lib.read) {
            // Read once; a broken list is reported with every level it keeps from loading.
            lib.read = true;
            std::string file = lib.dataDir + "/words.txt";
            if (auto text = ReadSceneText(file)) lib.entries = ReadWordList(*text, file);
        }
        auto it = std::find_if(lib.entries.begin(), lib.entries.end(),
                               [&](const WordEntry& e) { return e.scene == name; });
        if (it == lib.entries.end()) return std::nullopt;
        if (!lib.levelTemplate) {
            std::string file = lib.dataDir + "/scenes/LevelTemplate.scene";
            auto text = ReadSceneText(file);
            if (!text) throw SceneError(file, 0, "", "no level template");
            lib.levelTemplate = ParseSceneText(*text, file);
        }
        bool last = it->level == Row(it->stage).levelCount;
        return MakeLevelScene(*lib.levelTemplate, *it, last);
    });
}

}  // namespace zorva
