/*
 * Checks the scene text parser, the errors it throws, and how a started engine places scene files
 * inside other scene files. The parser tests compare a parsed tree, flattened to one string by the
 * Show overloads, with an expected string, or compare a caught SceneError's line, field and
 * message. Random and mutated text goes through CheckParsesOrFailsCleanly, which holds the result
 * to general rules because no exact result is known. The instance tests write real files through
 * PartsGame, which must be on disk before StartWith loads them, then look up objects by path and
 * bindings through TargetOf.
 */
#include "engine/SceneText.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "TestGame.hpp"
#include "engine/SceneLoader.hpp"

namespace zorva {
namespace {

using Kind = SceneValue::Kind;

// A compact text of a parsed value, so one table row states a whole shape.
std::string Show(const SceneValue& v) {
    // Calls Show again for each item and puts single spaces between them, so an empty list comes
    // out as [] and the tuple 1.5, -2 as (1.5f -2).
    auto joined = [&](const char* open, const char* close) {
        std::string out = open;
        for (size_t k = 0; k < v.items.size(); ++k)
            out += (k ? " " : "") + Show(v.items[k]);
        return out + close;
    };
    switch (v.kind) {
        case Kind::Int:
            return std::to_string(v.i);
        case Kind::Float: {
            char buf[40];
            // The f after %.17g is a literal letter that keeps floats apart from integers: 2.
            // shows as 2f, while the integer shows as 2. Seventeen significant digits identify a
            // double exactly, which is why -2.5E-2 is expected as -0.025000000000000001f. Even
            // with sign, point and a three-digit exponent the text stays under 30 characters, so
            // buf does not cut it.
            std::snprintf(buf, sizeof buf, "%.17gf", v.f);
            return buf;
        }
        case Kind::Bool:
            return v.b ? "true" : "false";
        case Kind::Null:
            return "null";
        case Kind::String: {
            std::string out = "\"";
            // Newline and tab turn back into escapes so that a shape stays on one line. Quotes and
            // backslashes are copied raw, so a backslash followed by a newline shows as two
            // backslashes and an n.
            for (char c : v.s)
                out += c == '\n' ? "\\n" : c == '\t' ? "\\t" : std::string(1, c);
            return out + "\"";
        }
        case Kind::Ref:
            // The mark keeps a reference apart from a word: true/x shows as @true/x. A value
            // cannot start with @ in scene text, as the rejected row x = @A checks, so the mark
            // cannot come from the source.
            return "@" + v.s;
        case Kind::List:
            return joined("[", "]");
        case Kind::Tuple:
            return joined("(", ")");
    }
    // Reached only when kind matches none of the cases, since each of them returns.
    return "?";
}

// Each field brings its own leading space, so the result can be appended straight after a path or
// class name and an empty block adds nothing. Keys are not split: Label/Text.text shows as one
// key.
std::string Show(const std::vector<SceneField>& fields) {
    std::string out;
    for (const SceneField& f : fields)
        out += " " + f.key + "=" + Show(f.value);
    return out;
}

// A line that starts with -> has an empty button, which leaves nothing before the arrow; that is
// why one expected shape has two spaces in "|  -> A.Go". Without an argument the parentheses are
// dropped too.
std::string Show(const SceneBindingDecl& b) {
    std::string out = b.button + " -> " + b.target + "." + b.operation;
    return b.argument ? out + "(" + *b.argument + ")" : out;
}

// Output is grouped by kind, not by source order: an object's properties, then its components in
// braces, then its rebinds after bars, and the scene's own bindings after the last object. A bind
// line written first in the text is therefore expected last in the shape.
std::string Show(const SceneDoc& doc) {
    std::string out;
    for (const SceneObjectDecl& o : doc.objects) {
        // Path and instance together tell three forms apart: no instance is a plain object, an
        // instance with a path is a placed file, and an instance with an empty path is an include.
        if (o.instance.empty())
            out += "object " + o.path;
        else
            out +=
                o.path.empty() ? "include " + o.instance : "object " + o.path + " = " + o.instance;
        out += Show(o.properties);
        for (const SceneComponentDecl& c : o.components)
            out += " {" + c.className + Show(c.fields) + "}";
        for (const SceneBindingDecl& b : o.rebinds)
            out += " | " + Show(b);
        out += "\n";
    }
    for (const SceneBindingDecl& b : doc.bindings)
        out += "bind " + Show(b) + "\n";
    return out;
}

// Uses one fixed file name, so tests that check the file in a document or an error call
// ParseSceneText themselves.
SceneDoc Parse(const std::string& text) { return ParseSceneText(text, "test.scene"); }

// The shape must equal the output of Show exactly, including the newline that ends each object or
// bind line. An empty shape means that no objects and no bindings were parsed.
struct ValidCase {
    const char* name;
    std::string text;
    std::string shape;
};

TEST(SceneTextTest, ParsesValidSnippets) {
    // Several rows sit on a boundary between value kinds: 1e5x and 2d/Board begin like numbers but
    // are references, and -x is one too. When editing the byte order mark row, note that a C++ \x
    // escape takes in all hex digits after it: \xBF ends before the o of object, but would swallow
    // the b of bind.
    const ValidCase cases[] = {
        {"empty and comments", "\n  # only a comment\n\n", ""},
        {"nested paths, odd segments", "object A\nobject A/b-2\nobject A/b-2/_3\nobject 7",
         "object A\nobject A/b-2\nobject A/b-2/_3\nobject 7\n"},
        {"indentation, CRLF and a byte order mark",
         "\xEF\xBB\xBFobject A\r\n\t\tx = 1\r\n   component C\r\n y = 2 \r\n",
         "object A x=1 {C y=2}\n"},
        {"integers at the int64 edges",
         "object A\na = 0\nb = -7\nc = 9223372036854775807\nd = -9223372036854775808",
         "object A a=0 b=-7 c=9223372036854775807 d=-9223372036854775808\n"},
        {"float forms", "object A\na = 1.5\nb = -.5\nc = 2.\nd = 1.0e3\ne = -2.5E-2\nf = 3.e+1",
         "object A a=1.5f b=-0.5f c=2f d=1000f e=-0.025000000000000001f f=30f\n"},
        {"booleans and null", "object A\na = true\nb = false\nc = null",
         "object A a=true b=false c=null\n"},
        {"strings keep # and unescape",
         "object A\na = \"x # y\"  # a comment\nb = \"q\\\"\\\\\\n\\t\"\nc = \"\"\nd = "
         "\"caf\xC3\xA9\"",
         "object A a=\"x # y\" b=\"q\"\\\\n\\t\" c=\"\" d=\"caf\xC3\xA9\"\n"},
        {"references, including ones that only start with a digit or look like words",
         "object A\na = Level/Word/c\nb = 2d/Board\nc = true/x\nd = -x\ne = 1e5x",
         "object A a=@Level/Word/c b=@2d/Board c=@true/x d=@-x e=@1e5x\n"},
        {"tuples", "object A\np = 1.5, -2\ntint = 0,0 , 0,1  # rgba",
         "object A p=(1.5f -2) tint=(0 0 0 1)\n"},
        {"lists: empty, trailing comma, mixed scalars",
         "object A\na = []\nb = [ 1 , ]\nc = [1, 2.5, true, null, \"s\", P/q]",
         "object A a=[] b=[1] c=[1 2.5f true null \"s\" @P/q]\n"},
        {"a list over several lines with comments",
         "object A\nstates = [  # the states\n  \"Closed\",\n\n  # half way\n  \"Open\",\n]\nn = 1",
         "object A states=[\"Closed\" \"Open\"] n=1\n"},
        {"keywords as keys", "object A\nobject = 1\ncomponent C\nbind = 2\ncomponent=3",
         "object A object=1 {C bind=2 component=3}\n"},
        {"a key may repeat across blocks, a class across components",
         "object A\nx = 1\ncomponent C\nx = 2\ncomponent C\nx = 3\nobject B\nx = 4",
         "object A x=1 {C x=2} {C x=3}\nobject B x=4\n"},
        {"bindings with and without an argument, before their objects",
         "bind Canvas/Next -> Level.Next\nbind  B->T.Show( P/q )  # go\nobject Canvas",
         "object Canvas\nbind Canvas/Next -> Level.Next\nbind B -> T.Show(P/q)\n"},
        {"an instance: its changes by path and class, new bindings, an added component and a "
         "child inside it",
         "object A\nobject A/B = parts/Button-2.scene\n  position = 1, 2\n  Label/Text.text = "
         "\"Go\"\n  Picture.image = \"x\"\n  -> A.Go\n  In/Deep->A.Stop(A)\n  component C\n    y "
         "= 1\nobject A/B/In/Deep/Extra",
         "object A\nobject A/B = parts/Button-2.scene position=(1 2) Label/Text.text=\"Go\" "
         "Picture.image=\"x\" {C y=1} |  -> A.Go | In/Deep -> A.Stop(A)\nobject "
         "A/B/In/Deep/Extra\n"},
        {"an include, changed by paths from the top, and objects placed in it",
         "include LevelTemplate.scene  # the whole scene\n  Level/LevelControl.Stage = \"A\"\n"
         "  EndPanel/Next -> Level.Results\nobject Word/l0 = parts/Letter.scene\n  name = \"c\"\n"
         "include = 1",
         "include LevelTemplate.scene Level/LevelControl.Stage=\"A\" | EndPanel/Next -> "
         "Level.Results\nobject Word/l0 = parts/Letter.scene name=\"c\" include=1\n"},
    };
    // The catch sits inside the loop, so a row that throws is reported under its own name and the
    // remaining rows still run.
    for (const ValidCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            EXPECT_EQ(Show(Parse(c.text)), c.shape);
        } catch (const SceneError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// Lines count from 1. The field is empty when the error belongs to no key, and the fragment only
// has to occur somewhere in the message. An empty fragment would match any message, so each row
// needs a real one.
struct InvalidCase {
    std::string text;
    int line;
    std::string field;
    std::string fragment;
};

TEST(SceneTextTest, RejectsInvalidSnippetsNamingLineAndField) {
    const InvalidCase cases[] = {
        // structure
        {"# top\nx = 1", 2, "x", "must follow an object"},
        {"component C", 1, "", "must follow an object"},
        {"object A\nbind B -> A.Go\nx = 1", 3, "x", "must follow an object"},
        {"object A\nbind B -> A.Go\ncomponent C", 3, "", "must follow an object"},
        {"object A\nobject A/B/C", 2, "", "parent 'A/B'"},
        {"object A\nobject B\nobject A", 3, "", "declared twice (first on line 1)"},
        {"object A\nx = 1\ncomponent C\nx = 2\n\nx = 3", 6, "x", "set twice (first on line 4)"},
        {"object A\nx = 1\nx = 2", 3, "x", "set twice"},
        {"objct A", 1, "", "expected '=' after 'objct'"},
        {"object A\n  \"x\" = 1", 2, "", "expected object, component, bind"},
        // names and paths
        {"object", 1, "", "object needs a path"},
        {"object A/", 1, "", "empty part"},
        {"object A//B", 1, "", "empty part"},
        {"object A B", 1, "", "unexpected 'B'"},
        {"object/A", 1, "", "expected a space after 'object'"},
        {"object A\n1x = 1", 2, "1x", "not a valid key"},
        {"object A\nkey-x = 1", 2, "key-x", "not a valid key"},
        {"object A\ncomponent 9Lives", 2, "", "not a class name"},
        {"object A\ncomponent C D", 2, "", "unexpected 'D'"},
        // values
        {"object A\nx =", 2, "x", "missing a value"},
        {"object A\nx = 9223372036854775808", 2, "x", "value out of range"},
        {"object A\nx = -9223372036854775809", 2, "x", "value out of range"},
        {"object A\nx = 1.0e999", 2, "x", "value out of range: 1.0e999"},
        {"object A\nx = 1.5.2", 2, "x", "malformed number '1.5.2'"},
        {"object A\nx = 1.5e", 2, "x", "malformed number"},
        {"object A\nx = 1e-5", 2, "x", "malformed number '1e-5': an exponent needs"},
        {"object A\nx = 2E+3 # big", 2, "x", "malformed number '2E+3'"},
        {"object A\nx = 5/Board", 2, "x", "cannot start with a number"},
        {"object A\nx = 1 2", 2, "x", "unexpected '2' after the value"},
        {"object A\nname = hello world", 2, "name", "text goes in double quotes"},
        {"object A\nname = hello, world", 2, "name", "only numbers can be joined"},
        {"object A\nx = \"abc", 2, "x", "unterminated string"},
        {"object A\nx = \"a\\\nb\"", 2, "x", "unterminated string"},
        {"object A\nx = \"a\\qb\"", 2, "x", "unknown escape \\q"},
        {"object A\nx = [\n  \"a\",\n  \"b,\n]", 4, "x", "unterminated string"},
        {"object A\nx = [1,\n 2", 2, "x", "unterminated list"},
        {"object A\nx = [\n  \"a\",\n  \"b\"\ncomponent C", 2, "x", "unterminated list"},
        {"object A\nx = [\n  1,\ny = 2", 2, "x", "unterminated list"},
        {"object A\nx = [1\n 2]", 3, "x", "expected ',' or ']'"},
        {"object A\nx = [1,,2]", 2, "x", "expected a value, found ',"},
        {"object A\nx = [[1]]", 2, "x", "cannot hold another list"},
        {"object A\nx = [(1, 2)]", 2, "x", "expected a value, found '("},
        {"object A\nx = 1, \"a\"", 2, "x", "a tuple holds only numbers, found a text"},
        {"object A\nx = 1, 2,", 2, "x", "expected a number after ','"},
        {"object A\nx = \"a\", \"b\"", 2, "x", "only numbers can be joined by commas"},
        {"object A\nx = [1], 2", 2, "x", "only numbers"},
        {"object A\nx = @A", 2, "x", "expected a value, found '@A'"},
        {"object A\nx = \x01", 2, "x", "found '\\x01'"},
        // bindings
        {"bind", 1, "", "bind needs a button path"},
        {"bind B T.Go", 1, "", "expected '->'"},
        {"bind B -> T", 1, "", "expected '.Operation'"},
        {"bind B -> T.", 1, "", "expected an operation name"},
        {"bind B -> T.9go", 1, "", "not an operation name"},
        {"bind B -> T.Go(", 1, "", "expected an object path as the argument"},
        {"bind B -> T.Go(A B)", 1, "", "expected ')'"},
        {"bind B -> T.Go(A) x", 1, "", "unexpected 'x' after the binding"},
        // instances
        {"object A =", 1, "", "expected a scene file"},
        {"include", 1, "", "include needs a scene file"},
        {"object A = parts/B", 1, "", "not a scene file name"},
        {"object A = parts/.scene", 1, "", "not a scene file name"},
        {"object A = ../B.scene", 1, "", "without empty, '.' or '..' parts"},
        {"object A = /B.scene", 1, "", "without empty, '.' or '..' parts"},
        {"object A = B.scene x", 1, "", "unexpected 'x' after the scene file"},
        {"object A/B = B.scene", 1, "", "parent 'A'"},
        {"object A\nLabel/x = 1", 2, "Label/x", "changes an instance"},
        {"object A\nText.x = 1", 2, "Text.x", "changes an instance"},
        {"object A = B.scene\ncomponent C\nLabel/x = 1", 3, "Label/x", "before any component line"},
        {"object A = B.scene\nLabel//x = 1", 2, "Label//x", "not a valid key"},
        {"object A = B.scene\nText.9x = 1", 2, "Text.9x", "not a valid key"},
        {"object A = B.scene\nA.B.c = 1", 2, "A.B.c", "not a valid key"},
        {"object A = B.scene\nText.x = 1\nText.x = 2", 3, "Text.x", "set twice"},
        {"include B.scene\nposition = 1, 2", 2, "position", "include has no object of its own"},
        {"include B.scene\nText.text = 1", 2, "Text.text", "include has no object of its own"},
        {"include B.scene\ncomponent C", 2, "", "must follow an object"},
        {"object A\nB -> A.Go", 2, "bind", "changes the bindings of an instance"},
        {"object A = B.scene\nbind A -> A.Go\nB -> A.Go", 3, "bind", "changes the bindings"},
        {"include B.scene\n-> A.Go", 2, "bind", "name the button's path"},
        {"object A = B.scene\nA.b -> A.Go", 2, "bind", "not a button path"},
        {"object A = B.scene\nB -> A", 2, "bind", "expected '.Operation'"},
    };
    // A snippet that parses is recorded with ADD_FAILURE, which does not leave the test, so one
    // wrongly accepted row does not hide the others.
    for (const InvalidCase& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Parse(c.text);
            ADD_FAILURE() << "parsed without an error";
        } catch (const SceneError& e) {
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_EQ(e.field(), c.field) << e.what();
            EXPECT_NE(e.message().find(c.fragment), std::string::npos) << e.what();
        }
    }
}

TEST(SceneTextTest, ErrorTextNamesFileLineAndField) {
    // The text is built as file:line: field: message, and an empty field drops out together with
    // its colon, as the second check shows.
    EXPECT_STREQ(SceneError("a.scene", 3, "time", "bad").what(), "a.scene:3: time: bad");
    EXPECT_STREQ(SceneError("a.scene", 3, "", "bad").what(), "a.scene:3: bad");
    try {
        ParseSceneText("object A\nx = [1 2]", "levels/one.scene");
        FAIL();
    } catch (const SceneError& e) {
        EXPECT_EQ(e.file(), "levels/one.scene");
        // rfind with position 0 can match only at the start, so this is a prefix test; the message
        // may go on after the quoted part.
        EXPECT_EQ(std::string(e.what()).rfind("levels/one.scene:2: x: expected ',' or ']'", 0), 0u)
            << e.what();
    }
}

const char* const kLevelScene = R"(# The level scene.
object Level
  tag = Untagged
  position = 0, 0
  component LevelControllerScript
    word = [Level/Word/c, Level/Word/a, Level/Word/t]
    wordAudio = ["voice/cat.ogg", "voice/c.ogg", "voice/a.ogg", "voice/t.ogg"]
    time = 1
    duration = 2.0
    canvas = Canvas/EndPanel
    firstLetter = null
  component AudioPlayer
object Level/Word
object Level/Word/o2
  name = "o"
  shown = false
  component Sprite
    tint = 0, 0, 0, 1
    collider = true
    states = [
      "Closed",
      "Open",
    ]
bind Canvas/EndPanel/Next -> Level.Next
bind Menu/Buttons/Play -> Menu.ShowMenu(Menu/Panels/Levels)
)";

TEST(SceneTextTest, ParsesTheLevelSceneWithLines) {
    // Parsing alone does not look up references: Canvas and Menu are never declared in this scene,
    // and the bare word Untagged simply becomes a reference.
    SceneDoc doc = ParseSceneText(kLevelScene, "level.scene");
    EXPECT_EQ(doc.file, "level.scene");
    EXPECT_EQ(Show(doc),
              "object Level tag=@Untagged position=(0 0)"
              " {LevelControllerScript word=[@Level/Word/c @Level/Word/a @Level/Word/t]"
              " wordAudio=[\"voice/cat.ogg\" \"voice/c.ogg\" \"voice/a.ogg\" \"voice/t.ogg\"]"
              " time=1 duration=2f canvas=@Canvas/EndPanel firstLetter=null} {AudioPlayer}\n"
              "object Level/Word\n"
              "object Level/Word/o2 name=\"o\" shown=false"
              " {Sprite tint=(0 0 0 1) collider=true states=[\"Closed\" \"Open\"]}\n"
              "bind Canvas/EndPanel/Next -> Level.Next\n"
              "bind Menu/Buttons/Play -> Menu.ShowMenu(Menu/Panels/Levels)\n");

    // ASSERT stops the test here on a wrong count, because the lines below index into the vector.
    ASSERT_EQ(doc.objects.size(), 3u);
    const SceneObjectDecl& level = doc.objects[0];
    EXPECT_EQ(level.line, 2);
    EXPECT_EQ(level.properties[1].line, 4);
    EXPECT_EQ(level.properties[1].value.items[1].line, 4);
    EXPECT_EQ(level.components[0].line, 5);
    // Field 3 is duration, after word, wordAudio and time. It is written as 2.0 and read back
    // through Number().
    EXPECT_EQ(level.components[0].fields[3].value.Number(), 2.0);
    EXPECT_EQ(level.components[1].line, 12);
    EXPECT_EQ(doc.objects[1].line, 13);
    // A list over several lines keeps two kinds of position: the field and the list value have the
    // line of the opening bracket, 20, and the items have their own, 21 and 22.
    const SceneField& states = doc.objects[2].components[0].fields[2];
    EXPECT_EQ(states.line, 20);
    EXPECT_EQ(states.value.line, 20);
    EXPECT_EQ(states.value.items[0].line, 21);
    EXPECT_EQ(states.value.items[1].line, 22);
    ASSERT_EQ(doc.bindings.size(), 2u);
    EXPECT_EQ(doc.bindings[0].line, 24);
    EXPECT_FALSE(doc.bindings[0].argument.has_value());
    EXPECT_EQ(doc.bindings[1].line, 25);
}

TEST(SceneTextTest, EnforcesSizeLimitsAtTheirBoundaries) {
    const std::string head = "object A\n";
    // Gives the line of the error, or 0 when the text parses. Zero cannot be mistaken for an
    // error, since lines count from 1.
    auto errorLine = [](const std::string& text) {
        try {
            Parse(text);
            return 0;
        } catch (const SceneError& e) {
            return e.line();
        }
    };

    std::string longLine = "#" + std::string(kSceneMaxLineBytes - 1, 'x');
    EXPECT_EQ(errorLine(head + longLine + "\n"), 0);
    EXPECT_EQ(errorLine(head + longLine + "x\n"), 2);

    std::string list = "x = [\n";
    for (size_t k = 0; k < kSceneMaxListItems; ++k)
        list += "7,\n";
    SceneDoc doc = Parse(head + list + "]");
    EXPECT_EQ(doc.objects[0].properties[0].value.items.size(), kSceneMaxListItems);
    EXPECT_EQ(errorLine(head + list + "8]"), 2);

    // The loop adds whole comment lines until the size reaches or passes the limit. Cutting to one
    // byte less and adding a newline then gives exactly kSceneMaxFileBytes, ending in a finished
    // line.
    std::string big = head;
    while (big.size() < kSceneMaxFileBytes)
        big += "#" + std::string(1000, 'x') + "\n";
    big.resize(kSceneMaxFileBytes - 1);
    big += '\n';
    EXPECT_EQ(errorLine(big), 0);
    // As big ends in a newline, the extra # starts a new line, whose number is one more than the
    // count of newlines.
    int extraLine = 1 + static_cast<int>(std::count(big.begin(), big.end(), '\n'));
    EXPECT_EQ(errorLine(big + "#"), extraLine);
}

// Whatever the bytes, parsing either succeeds with a consistent tree or throws SceneError
// pointing into the file.
void CheckParsesOrFailsCleanly(const std::string& text) {
    // The highest line number an error may name. Text without a newline has one line, and a final
    // newline opens one more, empty line.
    int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    try {
        SceneDoc doc = Parse(text);
        std::set<std::string> seen;
        // Paths inside an instance are known only once it is placed.
        std::vector<std::string> instances;
        bool included = false;
        // Tells whether a path may exist without being declared in this text. After an include
        // this holds for any path, as the included file's objects are unknown here. Otherwise the
        // path must lie below an instance, and the added slash keeps an instance A/B from vouching
        // for A/Bc.
        auto insideAnInstance = [&](const std::string& path) {
            return included || std::any_of(instances.begin(), instances.end(),
                                           [&](auto& i) { return path.rfind(i + "/", 0) == 0; });
        };
        int lastLine = 0;
        for (const SceneObjectDecl& o : doc.objects) {
            if (!o.instance.empty()) {
                if (o.path.empty()) included = true;
                instances.push_back(o.path);
            }
            // Objects are kept in source order and each starts on a line of its own, so their
            // lines must strictly rise. This runs before includes are skipped, so it covers them
            // too.
            EXPECT_GT(o.line, lastLine);
            lastLine = o.line;
            if (o.path.empty()) continue;
            size_t slash = o.path.rfind('/');
            if (slash != std::string::npos) {
                std::string parent = o.path.substr(0, slash);
                // Only objects already passed are in seen, so a parent has to come before its
                // child. An instance at A/B cannot excuse its own missing parent, because A does
                // not begin with A/B/.
                EXPECT_TRUE(seen.count(parent) || insideAnInstance(parent)) << o.path;
            }
            // insert reports false in second when the path is already present, which makes this
            // the check against duplicates.
            EXPECT_TRUE(seen.insert(o.path).second) << o.path;
        }
        for (const SceneBindingDecl& b : doc.bindings)
            EXPECT_LE(b.line, lines);
    } catch (const SceneError& e) {
        // Errors must point into the text even when the fault is something missing at its end,
        // such as a closing bracket.
        EXPECT_GE(e.line(), 1) << e.what();
        EXPECT_LE(e.line(), lines) << e.what();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "unexpected exception: " << e.what();
    }
}

TEST(SceneTextTest, SurvivesRandomAndMutatedInput) {
    // The fixed seed makes each run with the same standard library try the same inputs, so a
    // failure can be repeated. All random choices draw from this one generator, so adding a draw
    // changes every input after it.
    std::mt19937 rng(20240611);
    // Gives a number from 0 to n - 1. n must not be 0, because n - 1 would wrap round to the
    // largest size_t.
    auto below = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    const std::string syntax = "object component bind -> = , . ( ) [ ] \" \\ # / - 0 9 e . \n\t";
    // One draw in three gives any byte, including zero and bytes outside ASCII. The others pick a
    // character from syntax, so the noise often comes close to real scene text and gets further
    // into the parser.
    auto randomByte = [&]() -> char {
        if (below(3) == 0) return static_cast<char>(below(256));
        return syntax[below(syntax.size())];
    };

    for (int round = 0; round < 2000; ++round) {
        std::string text(below(120), ' ');
        for (char& c : text)
            c = randomByte();
        SCOPED_TRACE(text);
        CheckParsesOrFailsCleanly(text);
    }

    // Starting from a valid scene and making one to four small edits reaches deeper states than
    // pure noise, such as faults inside lists, tuples and bindings.
    const std::string base = kLevelScene;
    for (int round = 0; round < 4000; ++round) {
        std::string text = base;
        for (size_t edits = 1 + below(4); edits > 0; --edits) {
            // at may equal the text's size, which erase and insert accept as the end. len is at
            // most 11 and never runs past the end.
            size_t at = below(text.size() + 1);
            size_t len = std::min(below(12), text.size() - at);
            switch (below(4)) {
                case 0:
                    text.erase(at, len);
                    break;
                case 1:
                    text.insert(at, 1, randomByte());
                    break;
                case 2:
                    // Overwriting needs an existing character, so the end position is left out.
                    if (at < text.size()) text[at] = randomByte();
                    break;
                case 3:
                    // Copies a piece from elsewhere in the text, which can produce repeated keys
                    // or objects. below needs text that is not empty; four edits remove at most 44
                    // bytes, far fewer than the base has.
                    text.insert(at, text.substr(below(text.size()), len));
                    break;
            }
        }
        SCOPED_TRACE(text);
        CheckParsesOrFailsCleanly(text);
    }
}

// Instances: scene files placed by other scene files.

// A card laid out at (10, 20): a button that plays its own sound, and a label.
constexpr const char* kCard = R"(object Card
  position = 10, 20
  component LayoutRect
    size = 100, 50
  component Button
object Card/Label
  position = 10, 10
  component Text
    text = "card"
    fontSize = 20
object Card/Sound
  component AudioPlayer
bind Card -> Card/Sound.Play
)";

// A game whose data folder holds scene files and the card part.
struct PartsGame : test::TestGame {
    // Written on construction, so each test can place parts/Card.scene without creating it.
    PartsGame() { Write("parts/Card.scene", kCard); }
    // The file name is relative to the scenes folder and may contain folders, which are created
    // when missing. Writing the same name again replaces the contents.
    void Write(const std::string& file, const std::string& text) {
        std::filesystem::path path = data / ("scenes/" + file);
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the engine can read the file.
        std::ofstream(path) << text;
    }
    // Describes the single binding of a button as target path and operation. For any other number
    // it returns a text such as "2 bindings", so a comparison fails with the count and an empty
    // vector is never indexed.
    std::string TargetOf(const std::string& button) {
        const std::vector<Binding>& bindings = Get<Button>(button).bindings;
        if (bindings.size() != 1) return std::to_string(bindings.size()) + " bindings";
        return bindings[0].target->object().Path() + "." + bindings[0].operation->name;
    }
};

TEST(SceneInstances, ChangesReachTheRootAndObjectsInsideAndPlacingMovesTheWhole) {
    PartsGame game;
    // Second changes its root, the root's component, and objects inside, and also gains a child
    // below the card's Label. Third is renamed by its name property, so the checks find it as
    // Menu/Last.
    game.Write("Menu.scene", R"(object Menu
object Menu/First = parts/Card.scene
object Menu/Second = parts/Card.scene
  position = 110, 220
  LayoutRect.size = 120, 60
  Label/Text.text = "second"
  Label/Text.fontSize = 30
  Sound/shown = false
object Menu/Second/Label/Badge
  component Text
object Menu/Third = parts/Card.scene
  name = "Last"
  Label/position = 0, 0
  -> Menu/First/Sound.Stop
)");
    game.engine.StartWith("Menu");

    // First has no changes, so its values must still be those of the card file. This shows that
    // changes to Second do not leak into another instance of the same file.
    EXPECT_EQ(game.Obj("Menu/First").position, (Vec2{10, 20}));
    EXPECT_EQ(game.Get<Text>("Menu/First/Label").text, "card");
    EXPECT_EQ(game.Get<LayoutRect>("Menu/Second").size, (Vec2{120, 60}));
    EXPECT_EQ(game.Get<Text>("Menu/Second/Label").text, "second");
    EXPECT_EQ(game.Get<Text>("Menu/Second/Label").fontSize, 30);
    EXPECT_EQ(game.Get<Text>("Menu/First/Label").fontSize, 20);
    EXPECT_FALSE(game.Obj("Menu/Second/Sound").shownSelf());
    EXPECT_NE(game.engine.Find("Menu/Second/Label/Badge"), nullptr);
    // The root moved by (100, 200), and all inside it with it; a position set inside stays.
    EXPECT_EQ(game.Obj("Menu/Second").position, (Vec2{110, 220}));
    // The root went from (10, 20) to (110, 220), so Label goes from (10, 10) to (110, 210).
    // Positions inside an instance are thus absolute, not relative to the root.
    EXPECT_EQ(game.Obj("Menu/Second/Label").position, (Vec2{110, 210}));
    EXPECT_EQ(game.Obj("Menu/Second/Sound").position, (Vec2{100, 200}));
    EXPECT_EQ(game.Obj("Menu/Last/Label").position, (Vec2{0, 0}));
    // Each card's binding names its own sound; new bindings name paths of the scene.
    EXPECT_EQ(game.TargetOf("Menu/First"), "Menu/First/Sound.Play");
    EXPECT_EQ(game.TargetOf("Menu/Second"), "Menu/Second/Sound.Play");
    // The line starting with -> replaces the button's binding from the card. If it were added
    // instead, TargetOf would return "2 bindings".
    EXPECT_EQ(game.TargetOf("Menu/Last"), "Menu/First/Sound.Stop");
}

TEST(SceneInstances, InstancesNestAndAnIncludePlacesAWholeFile) {
    PartsGame game;
    game.Write("parts/Row.scene", R"(object Row
object Row/Left = parts/Card.scene
  Label/Text.text = "left"
object Row/Right = parts/Card.scene
  position = 60, 20
)");
    // A placed file's root takes the new path, so Row becomes Top and changes start below it, as
    // in Left/Label. An include keeps the file's own paths, so its change has to start with Card.
    game.Write("Board.scene", R"(object Top = parts/Row.scene
  position = 5, 5
  Left/Label/Text.fontSize = 40
include parts/Card.scene
  Card/Label/Text.text = "included"
)");
    game.engine.StartWith("Board");

    // Row sets the text and Board the font size of the same Text component, and both must survive:
    // an outer change adds to the inner ones.
    EXPECT_EQ(game.Get<Text>("Top/Left/Label").text, "left");
    EXPECT_EQ(game.Get<Text>("Top/Left/Label").fontSize, 40);
    // Row sets Right to (60, 20). Row has no position of its own, so placing it at (5, 5) moves
    // everything inside by (5, 5), which gives (65, 25).
    EXPECT_EQ(game.Obj("Top/Right").position, (Vec2{65, 25}));
    // Two moves add up: Row shifts the card by (50, 0), taking Label from (10, 10) to (60, 10),
    // and Board's (5, 5) then gives (65, 15).
    EXPECT_EQ(game.Obj("Top/Right/Label").position, (Vec2{65, 15}));
    EXPECT_EQ(game.TargetOf("Top/Right"), "Top/Right/Sound.Play");
    EXPECT_EQ(game.Get<Text>("Card/Label").text, "included");
    EXPECT_EQ(game.TargetOf("Card"), "Card/Sound.Play");
}

struct BadPlacement {
    const char* name;
    std::string scene;  // Top.scene
    std::string part;   // parts/Part.scene, if any
    std::string file;   // the file the error names, from the scenes folder
    int line;
    std::string field;
    std::string fragment;
};

TEST(SceneInstances, BadInstancesNameTheirFileLineAndField) {
    // The error names the file that holds the faulty line, not always the scene being started: a
    // bad change is blamed on Top.scene, a bad field within the part on parts/Part.scene. A part's
    // bindings see only the part's own objects, so Elsewhere is not found although Top.scene
    // declares it. A part with two top-level objects is blamed on the line that places it.
    const BadPlacement cases[] = {
        {"a change of the wrong type",
         "object A = parts/Card.scene\n  Label/Text.fontSize = \"big\"", "", "Top.scene", 2,
         "Label/Text.fontSize", "expected an integer, found a text"},
        {"a field the class lacks", "object A = parts/Card.scene\n\n  Label/Text.size = 3", "",
         "Top.scene", 3, "Label/Text.size", "Text has no field size"},
        {"an object the instance lacks", "object A = parts/Card.scene\n  Labl/Text.text = \"x\"",
         "", "Top.scene", 2, "Labl/Text.text", "parts/Card.scene has no object Labl"},
        {"a component the object lacks",
         "object A = parts/Card.scene\n  Label/Picture.image = \"x\"", "", "Top.scene", 2,
         "Label/Picture.image", "Label has no Picture"},
        {"a property no object has", "object A = parts/Card.scene\n  Label/size = 1, 2", "",
         "Top.scene", 2, "Label/size", "unknown object property"},
        {"a rebinding of a button the instance lacks",
         "object A = parts/Card.scene\n  Nope -> A.Click", "", "Top.scene", 2, "bind",
         "has no object Nope"},
        {"a bad field in the part itself", "object A = parts/Part.scene",
         "object P\n  component Text\n    fontSize = \"x\"", "parts/Part.scene", 3, "fontSize",
         "expected an integer"},
        {"a path of the part outside it", "object Elsewhere\nobject A = parts/Part.scene",
         "object P\n  component Button\nbind P -> Elsewhere.Click", "parts/Part.scene", 3, "bind",
         "no object Elsewhere in parts/Part.scene"},
        {"an object declared again inside an instance",
         "object A = parts/Card.scene\nobject A/Label", "", "Top.scene", 2, "",
         "'A/Label' is declared twice"},
        {"a child of what the instance lacks", "object A = parts/Card.scene\nobject A/Nope/X", "",
         "Top.scene", 2, "", "neither declared above nor placed by an instance"},
        {"a missing file", "object A\nobject A/B = parts/Nope.scene", "", "Top.scene", 2, "",
         "no scene file parts/Nope.scene"},
        {"a file of two objects placed as one", "object A = parts/Part.scene", "object P\nobject Q",
         "Top.scene", 1, "", "holds 2 top-level objects"},
        {"a file that places itself", "object A = parts/Part.scene", "object P = parts/Part.scene",
         "parts/Part.scene", 1, "", "places itself: "},
        {"a scene that places itself", "object A\ninclude Top.scene", "", "Top.scene", 2, "",
         "places itself: "},
    };
    for (const BadPlacement& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each row keeps an engine that has failed to load from being used for the
        // next one.
        PartsGame game;
        game.Write("Top.scene", c.scene);
        if (!c.part.empty()) game.Write("parts/Part.scene", c.part);
        try {
            game.engine.StartWith("Top");
            ADD_FAILURE() << "loaded without an error";
        } catch (const SceneError& e) {
            EXPECT_EQ(e.file(), game.data / ("scenes/" + c.file)) << e.what();
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_EQ(e.field(), c.field) << e.what();
            EXPECT_NE(e.message().find(c.fragment), std::string::npos) << e.what();
        }
    }
}

TEST(SceneInstances, ACycleIsNamedAlongItsChain) {
    PartsGame game;
    game.Write("Top.scene", "object Top\nobject Top/A = parts/A.scene\n");
    game.Write("parts/A.scene", "object A\nobject A/B = parts/B.scene\n");
    game.Write("parts/B.scene", "# B holds A again\nobject B = parts/A.scene\n");
    try {
        game.engine.StartWith("Top");
        FAIL() << "loaded without an error";
    } catch (const SceneError& e) {
        EXPECT_EQ(e.file(), game.data / "scenes/parts/B.scene");
        EXPECT_EQ(e.line(), 2);
        // The chain gives the started scene by its full path and the placed files as they are
        // written in the scenes. It ends with the repeated file, so A appears twice. The / binds
        // tighter than +, so the path is built before the texts are joined.
        EXPECT_EQ(e.message(), "a scene file places itself: " + game.data / "scenes/Top.scene" +
                                   " -> parts/A.scene -> parts/B.scene -> parts/A.scene");
    }
}

}  // namespace
}  // namespace zorva
