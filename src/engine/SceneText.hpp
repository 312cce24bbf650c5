// The scene text format: a syntax tree and its parser. The parser checks syntax
// and structure only (paths, keys, values, the object tree's order); the scene
// loader places instances of other scene files and resolves class names, fields
// and paths against the registry. docs/scene-format.md describes the format for
// authors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorva {

// Inputs beyond these are load errors, so a broken or hostile file cannot exhaust memory.
inline constexpr size_t kSceneMaxFileBytes = size_t{4} << 20;
inline constexpr size_t kSceneMaxLineBytes = size_t{64} << 10;
inline constexpr size_t kSceneMaxListItems = 100000;
// Objects in one scene once its instances are placed: nested instances multiply.
inline constexpr size_t kSceneMaxObjects = 100000;

struct SceneValue {
    enum class Kind { Int, Float, Bool, Null, String, Ref, List, Tuple };
    Kind kind = Kind::Null;
    int64_t i = 0;
    double f = 0;
    bool b = false;
    std::string s;                  // String text, or Ref path
    std::vector<SceneValue> items;  // List elements or Tuple numbers
    int line = 0;

    double Number() const;         // Int or Float as double; NaN for any other kind
    std::string Describe() const;  // "an integer", "a list", ... for the loader's type errors
};

// Every piece knows the file and line it was written on: once instances are
// placed, one scene holds pieces of several files, and errors name the right one.
struct SceneField {
    std::string key;  // in an instance's lines it may name a path: "Label/Text.text"
    SceneValue value;
    int line = 0;
    std::string file;
    std::string label;  // the key as written, when placing an instance shortened it

    const std::string& written() const { return label.empty() ? key : label; }
};

struct SceneComponentDecl {
    std::string className;
    std::vector<SceneField> fields;
    int line = 0;
    std::string file;
};

struct SceneBindingDecl {
    std::string button, target, operation;  // in an instance's lines, button "" is its root
    std::optional<std::string> argument;
    int line = 0;
    std::string file;
};

// A plain object, or an instance: `object PATH = FILE` places the one top-level
// object of FILE (with everything under it) at PATH; `include FILE` places all of
// FILE's objects at the top of the scene (path empty). An instance's properties
// are the changes made to what it places; its components are added to its root.
struct SceneObjectDecl {
    std::string path;
    std::string instance;  // the scene file placed here, relative to the scenes folder
    std::vector<SceneField> properties;
    std::vector<SceneComponentDecl> components;
    // `BUTTON -> TARGET.Operation` lines of an instance: they replace BUTTON's bindings.
    std::vector<SceneBindingDecl> rebinds;
    int line = 0;
    std::string file;
};

struct SceneDoc {
    std::string file;
    // In file order: every parent before its children (or inside an instance before them).
    std::vector<SceneObjectDecl> objects;
    std::vector<SceneBindingDecl> bindings;
};

// A load error that names the file, the line and, where there is one, the field.
class SceneError : public std::runtime_error {
  public:
    // what(): "FILE:LINE: FIELD: MESSAGE", without "FIELD: " when field is empty.
    SceneError(std::string file, int line, std::string field, const std::string& message);

    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& field() const { return field_; }
    const std::string& message() const { return message_; }  // what() without the location

  private:
    std::string file_;
    int line_;
    std::string field_;
    std::string message_;
};

// `file` only labels errors and SceneDoc::file. Throws SceneError.
SceneDoc ParseSceneText(std::string_view text, const std::string& file);

}  // namespace zorva
