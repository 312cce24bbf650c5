/*
 * Turns the text of a scene into a SceneDoc that holds its objects, their components and values,
 * and its bindings, in the order written. After a check of the size limits, Statement reads the
 * start of each line and hands it to the method for that kind of statement, which adds to the
 * document. What a 'key = value', component or '->' line applies to depends on the lines above it,
 * kept in open_, instance_, block_ and keys_, so the order of lines matters. The first error
 * throws SceneError, so a caller gets a whole document or none. Names are checked here for their
 * form alone: no class is looked up and no placed file is opened.
 */
#include "engine/SceneText.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <unordered_map>
#include <utility>

namespace zorva {

namespace {

std::string Located(const std::string& file, int line, const std::string& field,
                    const std::string& message) {
    std::string out = file + ":" + std::to_string(line) + ": ";
    if (!field.empty()) out += field + ": ";
    return out + message;
}

// ASCII only: the <cctype> functions are undefined for negative chars.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Names in paths may hold '-' and start with a digit. IsIdentifier is stricter, so "2d-board" can
// be an object's name but not a class or a key.
bool IsSegmentChar(char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '-'; }
// '\n' is left out on purpose: it ends a statement and has to go through NewLine to be counted.
// '\r' is a space, so files with CRLF line ends parse the same.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool IsIdentifier(std::string_view s) {
    if (s.empty() || IsDigit(s[0])) return false;
    for (char c : s)
        if (!IsLetter(c) && !IsDigit(c) && c != '_') return false;
    return true;
}

// A byte as it may appear in a message: control characters as \xNN, the rest as they are
// (bytes from 0x80 up are most likely UTF-8 text).
std::string Shown(char c) {
    // Where char is signed, bytes from 0x80 up are negative and would look like control characters
    // without this cast. The two hex digits come from the high and low four bits: 0x1B gives
    // "\x1B".
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u != 0x7f) return std::string(1, c);
    static const char kHex[] = "0123456789ABCDEF";
    return {'\\', 'x', kHex[u >> 4], kHex[u & 15]};
}

// A lone "-" is not an integer: nothing is left once the sign is taken off.
bool IsInteger(std::string_view s) {
    if (!s.empty() && s[0] == '-') s.remove_prefix(1);
    if (s.empty()) return false;
    for (char c : s)
        if (!IsDigit(c)) return false;
    return true;
}

bool IsNumber(const SceneValue& v) {
    return v.kind == SceneValue::Kind::Int || v.kind == SceneValue::Kind::Float;
}

// Recursive descent over one text, with pos_ as the only read position. Methods that read leave
// pos_ just after what they took. A Parser serves one Run, which moves the document out.
class Parser {
  public:
    Parser(std::string_view text, const std::string& file) : text_(text) { doc_.file = file; }

    SceneDoc Run() {
        // Must come before any parsing: the loops below rely on it to bound the length of the text
        // and of each line.
        CheckLimits();
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;  // a byte order mark from an editor
        while (!AtEnd()) {
            SkipSpaces();
            if (AtEnd()) break;
            if (Peek() == '\n') {
                NewLine();
            } else if (Peek() == '#') {
                SkipComment();
            } else {
                Statement();
            }
        }
        // The move is written out because doc_ is a member, which a plain return would copy.
        return std::move(doc_);
    }

  private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    // Callers check AtEnd() first: a NUL byte in the file is just another character.
    char Peek(size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }
    bool At(char c) const { return !AtEnd() && text_[pos_] == c; }
    bool AtLineEnd() const { return AtEnd() || At('\n') || At('#'); }
    void NewLine() {
        ++pos_;
        ++line_;
    }

    // The line is passed in, not taken from line_, because EndStatement may already have moved on
    // to the next line when a statement is found to be bad. The field comes from field_, so that
    // must be set or cleared before anything can fail.
    [[noreturn]] void Fail(int line, const std::string& message) const {
        throw SceneError(doc_.file, line, field_, message);
    }

    void CheckLimits() const {
        if (text_.size() > kSceneMaxFileBytes) {
            // Line ends are counted only up to the first byte past the limit, so the message names
            // the place where the file becomes too large and the rest is not scanned.
            std::string_view head = text_.substr(0, kSceneMaxFileBytes + 1);
            int line = 1;
            for (char c : head)
                line += c == '\n';
            Fail(line,
                 "the file is larger than " + std::to_string(kSceneMaxFileBytes >> 20) + " MiB");
        }
        int line = 1;
        size_t start = 0;
        // Runs to p == size, one past the last byte, so a last line without '\n' is measured too.
        // The length leaves out the '\n' but counts a '\r' before it.
        for (size_t p = 0; p <= text_.size(); ++p) {
            if (p < text_.size() && text_[p] != '\n') continue;
            if (p - start > kSceneMaxLineBytes)
                Fail(line,
                     "the line is longer than " + std::to_string(kSceneMaxLineBytes) + " bytes");
            ++line;
            start = p + 1;
        }
    }

    // What the parser found at the current position, quoted for a message.
    std::string Found() const {
        if (AtEnd()) return "the end of the file";
        if (At('\n')) return "the end of the line";
        std::string out = "'";
        // Shows one word of at most 20 bytes. The first byte is shown even when it is a space, so
        // the quotes are not left empty.
        for (size_t p = pos_; p < text_.size() && p < pos_ + 20; ++p) {
            char c = text_[p];
            if (c == '\n' || (p > pos_ && IsSpace(c))) break;
            out += Shown(c);
        }
        return out + "'";
    }

    void SkipSpaces() {
        while (!AtEnd() && IsSpace(Peek()))
            ++pos_;
    }
    void SkipComment() {
        if (!At('#')) return;
        while (!AtEnd() && !At('\n'))
            ++pos_;
    }
    // Inside brackets newlines and comments are blanks too. Returns whether a line ended.
    bool SkipBlanks() {
        bool crossed = false;
        for (;;) {
            SkipSpaces();
            if (At('\n')) {
                NewLine();
                crossed = true;
            } else if (At('#')) {
                SkipComment();
            } else {
                return crossed;
            }
        }
    }
    // Ends every statement: only blanks and a comment may follow on the line. It also takes the
    // newline, so line_ afterwards belongs to the next line, and callers that still have checks to
    // make use the line they saved. `hint` is added to the end of the message.
    void EndStatement(const std::string& after, const std::string& hint = "") {
        SkipSpaces();
        SkipComment();
        if (AtEnd()) return;
        if (At('\n')) return NewLine();
        Fail(line_, "unexpected " + Found() + " after " + after + hint);
    }

    std::string ReadWhile(bool (*accept)(char)) {
        size_t start = pos_;
        while (!AtEnd() && accept(Peek()))
            ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    // Stops before "->", so "B->T" reads as a binding's two paths.
    std::string ReadSegment() {
        // May return an empty string without failing; each caller decides whether that is an
        // error.
        size_t start = pos_;
        while (!AtEnd() && IsSegmentChar(Peek()) && !(At('-') && Peek(1) == '>'))
            ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    // Segments of [A-Za-z0-9_-] joined by '/'.
    std::string ReadPath(const std::string& what) {
        std::string path;
        for (;;) {
            std::string segment = ReadSegment();
            if (segment.empty()) {
                // An empty segment at the start means there is no path at all. Later it means that
                // a '/' was read with nothing after it, as in "Menu/" or "Menu//Quit".
                if (path.empty()) Fail(line_, "expected " + what + ", found " + Found());
                Fail(line_, "the path '" + path + "' ends in '/' or has an empty part");
            }
            path += segment;
            if (!At('/')) return path;
            path += '/';
            ++pos_;
        }
    }

    // A scene file named by an instance: parts of [A-Za-z0-9_.-] joined by '/', ending
    // in .scene, inside the scenes folder.
    std::string ReadSceneFile() {
        size_t start = pos_;
        // Takes every character that could belong to the name first and judges it afterwards, so
        // the messages can quote the whole name.
        while (!AtEnd() && (IsSegmentChar(Peek()) || At('.') || At('/')))
            ++pos_;
        std::string file(text_.substr(start, pos_ - start));
        if (file.empty())
            Fail(line_, "expected a scene file such as parts/Button.scene, found " + Found());
        constexpr std::string_view kExtension = ".scene";
        // The name needs something before the extension in its last part: ".scene" fails the size
        // test, and "parts/.scene" fails because a '/' stands just before the extension.
        bool named =
            file.size() > kExtension.size() &&
            file.compare(file.size() - kExtension.size(), kExtension.size(), kExtension) == 0 &&
            file[file.size() - kExtension.size() - 1] != '/';
        if (!named) Fail(line_, "'" + file + "' is not a scene file name (NAME.scene)");
        // Checks each part between slashes. "/a.scene" has an empty first part, and "../a.scene"
        // is refused for its "..".
        for (size_t from = 0;;) {
            size_t slash = file.find('/', from);
            std::string_view part = std::string_view(file).substr(
                from, slash == std::string::npos ? slash : slash - from);
            if (part.empty() || part == "." || part == "..")
                Fail(line_, "'" + file +
                                "': a scene file is named from the scenes folder, without empty, "
                                "'.' or '..' parts");
            if (slash == std::string::npos) return file;
            from = slash + 1;
        }
    }

    static bool IsKeyword(std::string_view word) {
        return word == "object" || word == "component" || word == "bind" || word == "include";
    }

    // A line that reads like the next statement, seen while still inside a list.
    bool LooksLikeStatement() const {
        // Only looks ahead: pos_ stays where it is, so the caller can go on reading the item if
        // this is false.
        size_t p = pos_;
        size_t start = p;
        while (p < text_.size() && IsSegmentChar(text_[p]))
            ++p;
        std::string_view word = text_.substr(start, p - start);
        if (word.empty()) return false;
        size_t afterWord = p;
        // An instance's key may name a path and a class: "Label/Text.text = ...".
        while (p < text_.size() && (IsSegmentChar(text_[p]) || text_[p] == '/' || text_[p] == '.'))
            ++p;
        while (p < text_.size() && IsSpace(text_[p]))
            ++p;
        if (p < text_.size() && text_[p] == '=') return true;
        // A keyword counts only if a blank and another word follow. In a list, "object Menu" on a
        // new line reads as a statement, while "object," is an item that happens to have that
        // name.
        return IsKeyword(word) && p > afterWord && p < text_.size() && IsSegmentChar(text_[p]);
    }

    // Tells the statements apart by what follows the first word: '=' makes it a key and "->" a
    // rebinding, and only then is the word looked up as a keyword. So "object = 1" sets a field
    // named object. Each call either moves past its line or throws, which is what ends the loop in
    // Run.
    void Statement() {
        int line = line_;
        field_.clear();
        if (At('-') && Peek(1) == '>') return Rebind("", line);  // the instance's own root
        std::string word = ReadSegment();
        size_t wordEnd = pos_;
        // In an instance's lines a key may go on with a path and a class: "Label/Text.text".
        std::string key = word;
        while (!word.empty() && (At('/') || At('.'))) {
            // Joins the parts without judging them: "A//B" or "A." gets through here and is
            // refused later by IsInstanceKey or IsPath.
            key += text_[pos_++];
            key += ReadSegment();
        }
        SkipSpaces();
        if (word.empty())
            Fail(line,
                 "expected object, component, bind, include or 'key = value', found " + Found());
        if (At('=')) {
            ++pos_;
            return Field(key, line);
        }
        if (At('-') && Peek(1) == '>') return Rebind(key, line);
        if (key != word) {
            // Neither a key nor a rebinding, so the longer key is given up and reading resumes
            // after the first word. "object/Menu" then fails below for the missing space, and
            // "Label/Text" for the missing '='.
            pos_ = wordEnd;
            SkipSpaces();
        }
        if (!IsKeyword(word))
            Fail(line, "expected '=' after '" + word +
                           "' (or a line starting with object, component, bind or include)");
        if (AtLineEnd()) {
            const char* what = word == "object"      ? "a path"
                               : word == "component" ? "a class name"
                               : word == "include"   ? "a scene file"
                                                     : "a button path";
            Fail(line, word + " needs " + what);
        }
        if (pos_ == wordEnd) Fail(line, "expected a space after '" + word + "'");
        if (word == "object") return Object(line);
        if (word == "component") return Component(line);
        if (word == "include") return Include(line);
        Bind(line);
    }

    // Whether `path` may lie inside an instance declared above, so that only placing
    // the instance can tell whether it exists.
    bool MayBeInsideAnInstance(const std::string& path) const {
        // After an include the parent check is off for the rest of the file, because the names
        // that the include brings in are not known here.
        if (included_) return true;
        // The '/' after the prefix matters: with an instance "Menu", the path "Menu/Quit" may lie
        // inside it but "MenuBar/Quit" does not. The instance's own path needs no match, as it is
        // in declared_.
        for (const std::string& instance : instances_)
            if (path.size() > instance.size() && path.compare(0, instance.size(), instance) == 0 &&
                path[instance.size()] == '/')
                return true;
        return false;
    }

    // Starts a new object block. Adding to doc_.objects may move the earlier objects, so both
    // callers set open_ and instance_ again right after this call; block_ is set here. None of the
    // three may go on pointing at an older object.
    SceneObjectDecl& Open(std::string path, std::string instance, int line) {
        SceneObjectDecl& object = doc_.objects.emplace_back();
        object.path = std::move(path);
        object.instance = std::move(instance);
        object.line = line;
        object.file = doc_.file;
        block_ = &object.properties;
        keys_.clear();
        return object;
    }

    void Object(int line) {
        std::string path = ReadPath("an object path");
        SkipSpaces();
        std::string instance;
        if (At('=')) {
            ++pos_;
            SkipSpaces();
            instance = ReadSceneFile();
        }
        EndStatement(instance.empty() ? "the object path" : "the scene file");
        // Covers the paths written in this file. A clash with an object inside a placed file
        // cannot be seen here.
        if (auto seen = declared_.find(path); seen != declared_.end())
            Fail(line, "the object '" + path + "' is declared twice (first on line " +
                           std::to_string(seen->second) + ")");
        if (size_t slash = path.rfind('/'); slash != std::string::npos) {
            std::string parent = path.substr(0, slash);
            // Looking at the direct parent is enough, because the parent's own line went through
            // the same check: "A/B/C" needs "A/B", and that line needed "A".
            if (!declared_.count(parent) && !MayBeInsideAnInstance(parent))
                Fail(line, "the parent '" + parent + "' must be declared above its children");
        }
        // Has to come before Open, which moves `path` away; the same goes for instances_ on the
        // next line.
        declared_.emplace(path, line);
        if (!instance.empty()) instances_.push_back(path);
        SceneObjectDecl& object = Open(std::move(path), std::move(instance), line);
        open_ = &object;
        // Asks the new object, not the local `instance`, which has been moved from by now.
        instance_ = object.instance.empty() ? nullptr : &object;
    }

    void Include(int line) {
        std::string file = ReadSceneFile();
        EndStatement("the scene file");
        included_ = true;
        // Its objects are its file's: components are added with an object line of their own.
        open_ = nullptr;
        // An include is kept as an object with an empty path. It is not put in declared_, so a
        // scene may have several includes, and the empty path is how Field and Rebind know it.
        instance_ = &Open("", std::move(file), line);
    }

    void Component(int line) {
        if (!IsSegmentChar(Peek())) Fail(line, "expected a class name, found " + Found());
        // Reads '-' as well, though a class name may not hold it, so that "My-Class" is reported
        // whole and not as "My" followed by something unexpected.
        std::string className = ReadWhile(IsSegmentChar);
        if (!IsIdentifier(className))
            Fail(line, "'" + className +
                           "' is not a class name (letters, digits and _, not starting with a "
                           "digit)");
        EndStatement("the class name");
        if (!open_)
            Fail(line,
                 "a component must follow an object line (a bind or include line ends the "
                 "object)");
        SceneComponentDecl& component = open_->components.emplace_back();
        component.className = std::move(className);
        component.line = line;
        component.file = doc_.file;
        // From here on values go to this component. For an instance this ends the lines that
        // change its own keys, but instance_ stays set, so '->' lines are still taken. Clearing
        // keys_ lets two components set a field of the same name.
        block_ = &component.fields;
        keys_.clear();
    }

    // "-> TARGET.Operation" or "-> TARGET.Operation(ARGUMENT)", after the button.
    void BindingTail(SceneBindingDecl& binding) {
        SkipSpaces();
        if (!At('-') || Peek(1) != '>')
            Fail(line_, "expected '->' after the button path, found " + Found());
        pos_ += 2;
        SkipSpaces();
        // ReadPath stops at '.', which no path segment may hold, so the dot cleanly parts the
        // target from the operation.
        binding.target = ReadPath("a target path");
        if (!At('.')) Fail(line_, "expected '.Operation' after the target path, found " + Found());
        ++pos_;
        if (AtEnd() || !IsSegmentChar(Peek()))
            Fail(line_, "expected an operation name after '.', found " + Found());
        binding.operation = ReadWhile(IsSegmentChar);
        if (!IsIdentifier(binding.operation))
            Fail(line_, "'" + binding.operation +
                            "' is not an operation name (letters, digits and _, not starting "
                            "with a digit)");
        SkipSpaces();
        if (At('(')) {
            ++pos_;
            SkipSpaces();
            binding.argument = ReadPath("an object path as the argument");
            SkipSpaces();
            if (!At(')')) Fail(line_, "expected ')' after the argument, found " + Found());
            ++pos_;
        }
        EndStatement("the binding");
    }

    void Bind(int line) {
        SceneBindingDecl binding;
        binding.line = line;
        binding.file = doc_.file;
        binding.button = ReadPath("a button path");
        BindingTail(binding);
        doc_.bindings.push_back(std::move(binding));
        // A binding belongs to the scene and not to an object, so it closes the open block: a
        // value, component or '->' line after it is refused until a new object or include line
        // comes, though an include still takes no components.
        open_ = nullptr;
        instance_ = nullptr;
        block_ = nullptr;
        keys_.clear();
    }

    // "BUTTON -> TARGET.Operation" in an instance's lines: BUTTON's new bindings.
    void Rebind(const std::string& button, int line) {
        field_ = "bind";
        if (!instance_)
            Fail(line,
                 "a line 'BUTTON -> TARGET.Operation' changes the bindings of an instance: "
                 "write it under 'object PATH = FILE' or 'include FILE' (else use bind)");
        if (button.find('.') != std::string::npos || !IsPath(button))
            Fail(line, "'" + button + "' is not a button path");
        if (button.empty() && instance_->path.empty())
            Fail(line, "an include has no object of its own: name the button's path");
        // The reference stays good through BindingTail, which adds nothing to rebinds. If the tail
        // is bad, the exception throws the half-filled entry away with the whole document.
        SceneBindingDecl& binding = instance_->rebinds.emplace_back();
        binding.line = line;
        binding.file = doc_.file;
        binding.button = button;
        BindingTail(binding);
        field_.clear();
    }

    // Segments of [A-Za-z0-9_-] joined by '/'; empty is the instance's root.
    static bool IsPath(std::string_view path) {
        if (path.empty()) return true;
        // Goes round once more after the last slash, so "A/" is caught by its empty last part.
        for (size_t from = 0;;) {
            size_t slash = path.find('/', from);
            std::string_view part = path.substr(
                from, slash == std::string_view::npos ? std::string_view::npos : slash - from);
            if (part.empty() || !std::all_of(part.begin(), part.end(), IsSegmentChar)) return false;
            if (slash == std::string_view::npos) return true;
            from = slash + 1;
        }
    }

    // An instance's key: [PATH/]property or [PATH/]Class.field.
    static bool IsInstanceKey(std::string_view key) {
        size_t slash = key.rfind('/');
        std::string_view path = slash == std::string_view::npos ? "" : key.substr(0, slash);
        std::string_view last = slash == std::string_view::npos ? key : key.substr(slash + 1);
        // Only the last part may have a dot, and only one. "Label/Text.text" gives the path
        // "Label", the class "Text" and the field "text"; "A.b/c" fails in IsPath, and "a.b.c"
        // because "b.c" is not an identifier.
        size_t dot = last.find('.');
        if (dot == std::string_view::npos) return IsPath(path) && IsIdentifier(last);
        return IsPath(path) && IsIdentifier(last.substr(0, dot)) &&
               IsIdentifier(last.substr(dot + 1));
    }

    void Field(const std::string& key, int line) {
        field_ = key;
        // True only while block_ is still the instance's own property list. A component line moves
        // block_ on, and after that keys with a path or a class are refused.
        bool changesAnInstance = instance_ && block_ == &instance_->properties;
        if (key.find_first_of("/.") != std::string::npos) {
            if (!changesAnInstance)
                Fail(line,
                     "a key with a path or a class changes an instance: write it under "
                     "'object PATH = FILE' or 'include FILE', before any component line");
            if (!IsInstanceKey(key))
                Fail(line,
                     "not a valid key: [PATH/]name or [PATH/]Class.field, names of "
                     "letters, digits and _ not starting with a digit");
        } else if (!IsIdentifier(key)) {
            Fail(line, "not a valid key (letters, digits and _, not starting with a digit)");
        }
        if (!block_) Fail(line, "a value must follow an object or component line");
        // "position" and "Text.text" both mean the placed root, which an include does not have;
        // "Quit/position" names an object and passes.
        if (changesAnInstance && instance_->path.empty() && key.find('/') == std::string::npos)
            Fail(line,
                 "an include has no object of its own: start the key with an object's "
                 "path, as in Quit/position");
        // The same key counts as set twice only within one block. Keys are compared as written.
        if (auto [seen, added] = keys_.emplace(key, line); !added)
            Fail(line, "set twice (first on line " + std::to_string(seen->second) + ")");
        SkipSpaces();
        if (AtLineEnd()) Fail(line, "missing a value after '='");
        SceneValue value = TopValue();
        SkipSpaces();
        // "name = hello world": the author most likely meant a text.
        bool wordFollows =
            !AtEnd() && (IsSegmentChar(Peek()) || static_cast<unsigned char>(Peek()) >= 0x80);
        // The hint appears only when an unquoted word is followed by another word or by a byte of
        // non-ASCII text, which ends a word early. The test is made before EndStatement, which
        // moves pos_.
        EndStatement("the value", value.kind == SceneValue::Kind::Ref && wordFollows
                                      ? " (text goes in double quotes)"
                                      : "");
        block_->push_back(SceneField{key, std::move(value), line, doc_.file, {}});
        field_.clear();
    }

    // A value, or numbers joined by commas into a tuple.
    SceneValue TopValue() {
        // One number alone stays a plain number; a comma turns it into the first item, so "3, 4"
        // is a tuple of two. A tuple has to end on its line, and a comma at the end is an error,
        // unlike in a list.
        SceneValue first = Value(false);
        SkipSpaces();
        if (!At(',')) return first;
        if (!IsNumber(first))
            Fail(line_, "only numbers can be joined by commas; put a list in [ ]");
        SceneValue tuple;
        tuple.kind = SceneValue::Kind::Tuple;
        tuple.line = first.line;
        tuple.items.push_back(std::move(first));
        while (At(',')) {
            ++pos_;
            SkipSpaces();
            if (AtLineEnd()) Fail(line_, "expected a number after ','");
            SceneValue item = Value(false);
            if (!IsNumber(item))
                Fail(item.line, "a tuple holds only numbers, found " + item.Describe());
            tuple.items.push_back(std::move(item));
            SkipSpaces();
        }
        return tuple;
    }

    SceneValue Value(bool inList) {
        if (At('"')) return String();
        if (At('[')) {
            if (inList) Fail(line_, "a list cannot hold another list");
            return List();
        }
        if (!AtEnd() && (IsDigit(Peek()) || Peek() == '-' || Peek() == '.')) return NumberOrWord();
        if (!AtEnd() && IsSegmentChar(Peek())) return Word();
        Fail(line_, "expected a value, found " + Found());
    }

    // Finds the end of the longest number in p without moving pos_, then decides. If the text is
    // not a number, Word can start again from the same place.
    SceneValue NumberOrWord() {
        size_t p = pos_;
        auto digitsFrom = [&](size_t q) {
            while (q < text_.size() && IsDigit(text_[q]))
                ++q;
            return q;
        };
        if (text_[p] == '-') ++p;
        size_t intEnd = digitsFrom(p);
        bool hasInt = intEnd > p;
        bool isFloat = false;
        p = intEnd;
        if (p < text_.size() && text_[p] == '.') {
            size_t fracEnd = digitsFrom(p + 1);
            // Digits on one side of the dot are enough: "5." and "-.5" are numbers, a lone "." is
            // not. An exponent counts only if it has digits, so in "1.5e" p stays at the 'e' and
            // the number is refused below as malformed.
            if (hasInt || fracEnd > p + 1) {
                isFloat = true;
                p = fracEnd;
                if (p < text_.size() && (text_[p] == 'e' || text_[p] == 'E')) {
                    size_t q = p + 1;
                    if (q < text_.size() && (text_[q] == '+' || text_[q] == '-')) ++q;
                    size_t expEnd = digitsFrom(q);
                    if (expEnd > q) p = expEnd;
                }
            }
        }
        bool joined =
            p < text_.size() && (IsSegmentChar(text_[p]) || text_[p] == '/' || text_[p] == '.');
        // No path holds a dot, so text stuck to a decimal number cannot be a path and is an error.
        // "1.2.3" stops after "1.2" and is quoted whole.
        if (isFloat && joined) {
            size_t q = p;
            while (q < text_.size() && (IsSegmentChar(text_[q]) || text_[q] == '.' ||
                                        text_[q] == '/' || text_[q] == '+'))
                ++q;
            Fail(line_, "malformed number '" + std::string(text_.substr(pos_, q - pos_)) + "'");
        }
        // "1e5" could be read as an object's name, so it is refused with advice and not quietly
        // taken for a path. If the name goes on, as in "1e5x" or "1e5/A", it is left to Word.
        if (hasInt && !isFloat && p < text_.size() && (text_[p] == 'e' || text_[p] == 'E')) {
            size_t q = p + 1;
            if (q < text_.size() && (text_[q] == '+' || text_[q] == '-')) ++q;
            size_t expEnd = digitsFrom(q);
            bool ends = expEnd == text_.size() || !(IsSegmentChar(text_[expEnd]) ||
                                                    text_[expEnd] == '/' || text_[expEnd] == '.');
            if (expEnd > q && ends)
                Fail(line_, "malformed number '" + std::string(text_.substr(pos_, expEnd - pos_)) +
                                "': an exponent needs a decimal point, as in 1.0e5");
        }
        if (!(hasInt || isFloat) || joined) return Word();  // "-x", "2d/Board": a path

        SceneValue v;
        v.line = line_;
        const char* first = text_.data() + pos_;
        const char* last = text_.data() + p;
        std::errc ec;
        if (isFloat) {
            v.kind = SceneValue::Kind::Float;
            // from_chars takes a begin and an end, so the text needs no terminating NUL, and it
            // does not depend on the locale. The scan above has already fixed the form, so an
            // error here means a number out of range, such as 1.0e999.
            ec = std::from_chars(first, last, v.f).ec;
        } else {
            v.kind = SceneValue::Kind::Int;
            ec = std::from_chars(first, last, v.i).ec;
        }
        if (ec != std::errc())
            Fail(line_, "value out of range: " + std::string(first, last) +
                            (isFloat ? "" : " (beyond 64-bit integers)"));
        pos_ = p;
        return v;
    }

    // A path, or true / false / null.
    SceneValue Word() {
        SceneValue v;
        v.line = line_;
        v.s = ReadPath("a value");
        if (v.s == "true" || v.s == "false") {
            v.kind = SceneValue::Kind::Bool;
            v.b = v.s == "true";
            v.s.clear();
        } else if (v.s == "null") {
            v.kind = SceneValue::Kind::Null;
            v.s.clear();
        } else if (IsInteger(v.s.substr(0, v.s.find('/')))) {
            // Reached for text such as "2/Board", where the first part is a bare number, with or
            // without a minus. "2d/Board" is a path. Only the whole words true, false and null are
            // special, so "true/A" is a path too.
            Fail(line_, "an object path cannot start with a number: " + v.s);
        } else {
            v.kind = SceneValue::Kind::Ref;
        }
        return v;
    }

    SceneValue String() {
        SceneValue v;
        v.kind = SceneValue::Kind::String;
        v.line = line_;
        ++pos_;
        for (;;) {
            // A string cannot run over a line end; "\n" is written for that. The error names the
            // line where the string began. A '#' inside the quotes is ordinary text.
            if (AtEnd() || At('\n')) Fail(v.line, "unterminated string: add the closing \"");
            char c = text_[pos_++];
            if (c == '"') return v;
            if (c != '\\') {
                v.s += c;
                continue;
            }
            // A backslash as the last character of the line needs a check of its own, since the
            // next read would take the newline without counting it or run past the end.
            if (AtEnd() || At('\n')) Fail(v.line, "unterminated string: add the closing \"");
            char e = text_[pos_++];
            switch (e) {
                case '"':
                case '\\':
                    v.s += e;
                    break;
                case 'n':
                    v.s += '\n';
                    break;
                case 't':
                    v.s += '\t';
                    break;
                default:
                    Fail(v.line, "unknown escape \\" + Shown(e) +
                                     " in a string (\\\" \\\\ \\n \\t are known)");
            }
        }
    }

    SceneValue List() {
        SceneValue list;
        list.kind = SceneValue::Kind::List;
        list.line = line_;
        ++pos_;
        auto unterminated = [&] { Fail(list.line, "unterminated list: add the closing ]"); };
        for (;;) {
            // SkipBlanks has to stay on the left: it does the skipping, and a statement is looked
            // for only after a line end. This way a forgotten ']' is reported at the line of the
            // '[' and not somewhere further down.
            if (SkipBlanks() && LooksLikeStatement()) unterminated();
            if (AtEnd()) unterminated();
            if (At(']')) break;
            // Tested after the ']' check, so a full list may still end in a comma.
            if (list.items.size() == kSceneMaxListItems)
                Fail(list.line,
                     "a list holds at most " + std::to_string(kSceneMaxListItems) + " items");
            // Value and not TopValue: commas part the items here, so "[1, 2]" is a list of two
            // numbers and not a list with one tuple.
            list.items.push_back(Value(true));
            if (SkipBlanks() && LooksLikeStatement()) unterminated();
            if (AtEnd()) unterminated();
            if (At(']')) break;
            if (!At(',')) Fail(line_, "expected ',' or ']' in the list, found " + Found());
            ++pos_;
        }
        ++pos_;
        return list;
    }

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
    SceneDoc doc_;
    // Empty outside 'key = value' and '->' lines; Statement clears it at the start of each line.
    std::string field_;                              // the key being parsed, named in errors
    // Points at the newest object in doc_, or is null after a bind or include line.
    SceneObjectDecl* open_ = nullptr;                // the object that takes component lines
    // Points at the newest object if that is an instance or an include, otherwise null. Unlike
    // block_, it outlasts component lines.
    SceneObjectDecl* instance_ = nullptr;            // the instance that takes '->' lines
    // Null before the first object and after a bind line, where a value has nothing to belong to.
    std::vector<SceneField>* block_ = nullptr;       // where key = value lines go
    std::unordered_map<std::string, int> keys_;      // keys in block_ -> line
    std::unordered_map<std::string, int> declared_;  // object paths -> line
    std::vector<std::string> instances_;             // paths of the instances declared so far
    bool included_ = false;                          // an include may hold any path
};

}  // namespace

double SceneValue::Number() const {
    // A double holds whole numbers exactly only up to 2^53: 9007199254740993 comes out as
    // 9007199254740992. Read `i` where the exact integer matters.
    if (kind == Kind::Int) return static_cast<double>(i);
    if (kind == Kind::Float) return f;
    // NaN is not equal to anything, itself included, so callers should look at the kind or use
    // std::isnan, not ==.
    return std::numeric_limits<double>::quiet_NaN();
}

std::string SceneValue::Describe() const {
    switch (kind) {
        case Kind::Int:
            return "an integer";
        case Kind::Float:
            return "a decimal number";
        case Kind::Bool:
            return "true or false";
        case Kind::Null:
            return "null";
        case Kind::String:
            return "a text in quotes";
        case Kind::Ref:
            return "an object path";
        case Kind::List:
            return "a list";
        case Kind::Tuple:
            return "a tuple of " + std::to_string(items.size()) + " numbers";
    }
    return "a value";
}

// The base class is built first, so Located still reads `file` and `field` before the lines below
// move them away.
SceneError::SceneError(std::string file, int line, std::string field, const std::string& message)
    : std::runtime_error(Located(file, line, field, message)),
      file_(std::move(file)),
      line_(line),
      field_(std::move(field)),
      message_(message) {}

SceneDoc ParseSceneText(std::string_view text, const std::string& file) {
    return Parser(text, file).Run();
}

}  // namespace zorva
