/*
 * Turns a gettext catalogue into a map of translated texts, the header's fields and a list of
 * spoken lines, and answers lookups from them. Catalogue::Read passes a file's bytes to
 * Catalogue::Parse, whose Parser writes straight into the new catalogue's members. The parser
 * gathers one Entry at a time and stores it only when something after it begins or the text ends,
 * since a string may run on over later lines. Store and Find build the same key from context and
 * English, so the two must change together.
 */
#include "model/Catalogue.hpp"

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

#include "core/BoundedFile.hpp"
#include "core/Utf8.hpp"

namespace zorva {

namespace {

constexpr char kContextEnd = '\4';  // between a context and its English, as gettext keys them

// Only a-z and '_' make a name: "{}", "{Name}" and "{item2}" are plain text that a translation may
// change. Fill does not use this test; it matches whatever names it is given.
bool PlaceholderName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(),
                                        [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
}

// The {name}s of a text.
std::set<std::string, std::less<>> Placeholders(std::string_view text) {
    std::set<std::string, std::less<>> names;
    // The search goes on one past the opening brace, not past the closing one, so a stray brace
    // hides nothing: in "{ {name}" the piece " {name" is no name, but the brace at 2 then gives
    // "name".
    for (size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        std::string_view name = text.substr(open + 1, close - open - 1);
        if (PlaceholderName(name)) names.emplace(name);
    }
    return names;
}

std::string_view Trimmed(std::string_view s) {
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string_view::npos ? std::string_view() : s.substr(a, b - a + 1);
}

// The optionals tell a keyword not yet seen from one with an empty string: msgid "" is the header
// and msgstr "" is an untranslated text, while an unset one means the entry is incomplete.
struct Entry {
    bool fuzzy = false;
    std::optional<std::string> context, id, str;
    std::string clip;  // "#. said by data/CLIP": the clip that says a spoken line
    int idLine = 0, strLine = 0;
    bool Begun() const { return context || id; }
};

class Parser {
  public:
    // Keeps references only, so the file name and the three containers must outlive the parser.
    Parser(const std::string& file, std::map<std::string, std::string, std::less<>>& texts,
           std::map<std::string, std::string, std::less<>>& header,
           std::vector<Catalogue::Spoken>& spoken)
        : file_(file), texts_(texts), header_(header), spoken_(spoken) {}

    void Parse(std::string_view text) {
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // an editor's byte order mark
        Entry entry;
        // Points into `entry`, so after each reset of `entry` it must be set anew, or to null,
        // before the next quoted line is read.
        std::string* field = nullptr;  // the string a line of "..." runs on
        int number = 0;
        while (!text.empty()) {
            size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            // Without the npos case, end + 1 would wrap to 0 on a last line with no newline,
            // nothing would be removed and the loop would never end.
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            line_ = ++number;
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            line = Trimmed(line);
            if (line.empty()) continue;
            if (line[0] == '#') {
                // Comments and flags go before an entry: they end the one before.
                if (entry.str) {
                    // The finished entry is stored and cleared before this comment is read, so
                    // that a clip or fuzzy flag found here belongs to the entry that follows.
                    Finish(entry);
                    entry = {};
                } else if (entry.Begun()) {
                    Fail("a comment inside an entry: its msgstr is missing");
                }
                field = nullptr;
                if (constexpr std::string_view said = "#. said by data/"; line.starts_with(said)) {
                    std::string_view clip = line.substr(said.size());
                    entry.clip = clip.substr(0, clip.find_first_of(" \t"));
                }
                if (line.starts_with("#,")) {
                    std::string flags(line.substr(2));
                    // With commas made blanks, "#, fuzzy, c-format" falls into whole words; a
                    // longer flag that merely contains "fuzzy" does not count.
                    std::replace(flags.begin(), flags.end(), ',', ' ');
                    std::string_view rest(flags);
                    for (size_t at = 0; at < rest.size();) {
                        size_t from = rest.find_first_not_of(' ', at);
                        if (from == std::string_view::npos) break;
                        size_t to = std::min(rest.find(' ', from), rest.size());
                        if (rest.substr(from, to - from) == "fuzzy") entry.fuzzy = true;
                        at = to;
                    }
                }
                continue;
            }
            if (line[0] == '"') {
                if (!field) Fail("a string that continues no msgid, msgstr or msgctxt");
                *field += Quoted(line);
                continue;
            }
            // A keyword alone on its line leaves `rest` empty, which Quoted refuses. One with no
            // blank before its quote is refused as an unknown keyword.
            const size_t space = std::min(line.find_first_of(" \t"), line.size());
            const std::string_view keyword = line.substr(0, space);
            const std::string_view rest = line.substr(space);
            if (keyword == "msgid_plural" || keyword.starts_with("msgstr["))
                Fail("plural forms (" + std::string(keyword) + ") are not used by the game");
            if (keyword != "msgctxt" && keyword != "msgid" && keyword != "msgstr")
                Fail("\"" + std::string(keyword) + "\" is no keyword (msgctxt, msgid, msgstr)");
            // Entries need no blank line or comment between them. A msgstr is left out here so
            // that a second one reaches its own error below.
            if (keyword != "msgstr" && entry.str) {
                Finish(entry);
                entry = {};
            }
            if (keyword == "msgctxt") {
                if (entry.Begun()) Fail("msgctxt after the entry's msgctxt or msgid");
                entry.context = Quoted(rest);
                field = &*entry.context;
            } else if (keyword == "msgid") {
                if (entry.id) Fail("a second msgid before the first one's msgstr");
                entry.id = Quoted(rest);
                entry.idLine = line_;
                field = &*entry.id;
            } else {
                if (!entry.id) Fail("msgstr without its msgid");
                if (entry.str) Fail("a second msgstr for one msgid");
                entry.str = Quoted(rest);
                entry.strLine = line_;
                field = &*entry.str;
            }
        }
        // Nothing follows the last entry to finish it, so it is stored here. Comments alone at the
        // end leave nothing begun and are accepted.
        if (entry.str) {
            Finish(entry);
        } else if (entry.id) {
            line_ = entry.idLine;
            Fail("msgid without its msgstr");
        } else if (entry.context) {
            Fail("msgctxt without its msgid");
        }
    }

  private:
    // Never returns, so the code after a failed check may rely on what was checked, as `*field`
    // does after its null test.
    [[noreturn]] void Fail(const std::string& why) const {
        throw CatalogueError(file_ + ":" + std::to_string(line_) + ": " + why);
    }

    // A quoted string and nothing after it, its escapes read.
    std::string Quoted(std::string_view s) const {
        s = Trimmed(s);
        if (s.empty() || s[0] != '"') Fail("expected a string in double quotes");
        std::string out;
        size_t i = 1;
        for (;; ++i) {
            if (i >= s.size()) Fail("a string without its closing quote");
            const char c = s[i];
            if (c == '"') break;
            // The cast matters where char is signed: bytes of UTF-8 above 0x7F would be negative
            // and pass for control characters.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
                Fail("a control character in a string (write \\n for a new line)");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (++i >= s.size()) Fail("a string without its closing quote");
            // The two strings run in parallel: 'r' is at 4 in the first, and the carriage return
            // at 4 in the second. A new escape goes at the same place in both.
            static constexpr std::string_view kEscaped = "nt\"\\rabfv",
                                              kMeant = "\n\t\"\\\r\a\b\f\v";
            size_t which = kEscaped.find(s[i]);
            if (which == std::string_view::npos)
                Fail(std::string("unknown escape \\") + s[i] + " (\\n \\t \\r \\\" \\\\)");
            out += kMeant[which];
        }
        if (!Trimmed(s.substr(i + 1)).empty()) Fail("something after the string's closing quote");
        // Checked after the escapes are read, and for each quoted piece by itself, so a character
        // cannot be split between two lines.
        if (!ValidUtf8(out)) Fail("a string that is not UTF-8");
        return out;
    }

    // Finishes an entry, its problems told at its own lines.
    void Finish(const Entry& e) {
        // An entry may be finished while a later keyword's line is being read, and that line's
        // string can still fail; its error must name its own line.
        const int current = line_;
        Store(e);
        line_ = current;
    }

    // Needs both msgid and msgstr to be set, which Parse ensures by finishing an entry only once
    // its msgstr is there.
    void Store(const Entry& e) {
        line_ = e.idLine;
        if (e.id->empty()) {
            if (e.context) Fail("an empty msgid belongs to the header alone");
            if (headerLine_)
                Fail("a second header (first at line " + std::to_string(headerLine_) + ")");
            headerLine_ = e.idLine;
            ReadHeader(*e.str, e.strLine);
            return;
        }
        // An empty context is none: the game asks for a text in no context or a named one.
        std::string key =
            e.context && !e.context->empty() ? *e.context + kContextEnd + *e.id : *e.id;
        // Recorded before the untranslated and fuzzy ones are passed over, so a duplicate is
        // refused even if neither entry has a usable translation.
        auto [seen, fresh] = lines_.emplace(key, e.idLine);
        if (!fresh)
            Fail("\"" + *e.id + "\" is in the catalogue twice (first at line " +
                 std::to_string(seen->second) + ")");
        // Comes before the return below, so a spoken line is listed even when it has no
        // translation.
        if (e.context && *e.context == "spoken") spoken_.push_back({*e.id, e.clip});
        if (e.str->empty() || e.fuzzy) return;  // untranslated: the English stands
        line_ = e.strLine;
        // Compared as sets: a translation may reorder or repeat placeholders. One left out would
        // lose its value, and one added would be shown with its braces, as Fill finds no value for
        // it.
        const auto english = Placeholders(*e.id), shown = Placeholders(*e.str);
        for (const std::string& name : english)
            if (!shown.count(name)) Fail("the msgstr leaves out {" + name + "} of its msgid");
        for (const std::string& name : shown)
            if (!english.count(name))
                Fail("the msgstr has {" + name + "}, which its msgid has not");
        texts_[key] = *e.str;
    }

    // "Field: value" lines.
    void ReadHeader(std::string_view text, int line) {
        // Header lines are parted by \n escapes, not by lines of the file, so their errors all
        // name the line of the msgstr.
        line_ = line;
        while (!text.empty()) {
            size_t end = text.find('\n');
            std::string_view field = text.substr(0, end);
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            size_t colon = field.find(':');
            if (Trimmed(field).empty()) continue;
            if (colon == std::string_view::npos)
                Fail("a header line that is no \"Field: value\": " + std::string(field));
            // Only the first colon parts the field, so a value such as "10:30" stays whole. A
            // repeated field keeps its last value.
            header_[std::string(Trimmed(field.substr(0, colon)))] =
                std::string(Trimmed(field.substr(colon + 1)));
        }
        // A header that names no charset is accepted. Otherwise all that follows "charset=" is
        // compared in capitals: "utf-8" passes, but "UTF-8; x" does not.
        auto type = header_.find("Content-Type");
        if (type == header_.end()) return;
        size_t at = type->second.find("charset=");
        if (at == std::string::npos) return;
        std::string charset = type->second.substr(at + 8);
        std::transform(charset.begin(), charset.end(), charset.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (charset != "UTF-8")
            Fail("the catalogue's charset is " + type->second.substr(at + 8) +
                 ": it must be UTF-8");
    }

    const std::string& file_;
    std::map<std::string, std::string, std::less<>>& texts_;
    std::map<std::string, std::string, std::less<>>& header_;
    std::vector<Catalogue::Spoken>& spoken_;
    std::map<std::string, int, std::less<>> lines_;  // where each entry was
    int line_ = 0;
    int headerLine_ = 0;
};

}  // namespace

Catalogue Catalogue::Parse(std::string_view text, const std::string& file) {
    Catalogue catalogue;
    Parser(file, catalogue.texts_, catalogue.header_, catalogue.spoken_).Parse(text);
    return catalogue;
}

std::optional<Catalogue> Catalogue::Read(const std::string& path) {
    FileBytes read = ReadBoundedFile(path, kLargestFile);
    // A missing file is an ordinary answer, told apart from one that is there but cannot be read.
    if (read.missing) return std::nullopt;
    if (!read.bytes) throw CatalogueError(path + ": cannot read the catalogue: " + read.error);
    return Parse(*read.bytes, path);
}

// The pointer leads into the map, so it must not outlive this catalogue. A text missing in the
// named context is not looked for without one.
const std::string* Catalogue::Find(std::string_view english, std::string_view context) const {
    auto it = context.empty()
                  ? texts_.find(english)
                  : texts_.find(std::string(context) + kContextEnd + std::string(english));
    return it == texts_.end() ? nullptr : &it->second;
}

std::string Catalogue::Header(std::string_view field) const {
    auto it = header_.find(field);
    return it == header_.end() ? std::string() : it->second;
}

// In "Hi {name}!" the braces stand at 3 and 8, so the value is added and reading goes on at 9. If
// two values share a name, the later one is used.
std::string Catalogue::Fill(std::string_view text, std::initializer_list<Value> values) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        size_t open = text.find('{', at);
        if (open == std::string_view::npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, open - at);
        size_t close = text.find('}', open);
        const Value* value = nullptr;
        if (close != std::string_view::npos)
            for (const Value& v : values)
                if (v.name == text.substr(open + 1, close - open - 1)) value = &v;
        if (value) {
            out += value->value;
            at = close + 1;
        } else {
            // Only the brace is copied, so a placeholder inside an unmatched piece is still
            // filled: "{ {name}" with Ann gives "{ Ann".
            out += '{';
            at = open + 1;
        }
    }
    return out;
}

}  // namespace zorva
