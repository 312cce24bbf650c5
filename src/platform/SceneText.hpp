// The scene text format: a syntax tree and its parser. The parser checks syntax
// and structure only (paths, keys, values, the object tree's order); the scene
// loader resolves class names, fields and paths against the registry.
// docs/scene-format.md describes the format for authors.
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

struct SceneField {
    std::string key;
    SceneValue value;
    int line = 0;
};

struct SceneComponentDecl {
    std::string className;
    std::vector<SceneField> fields;
    int line = 0;
};

struct SceneObjectDecl {
    std::string path;
    std::vector<SceneField> properties;
    std::vector<SceneComponentDecl> components;
    int line = 0;
};

struct SceneBindingDecl {
    std::string button, target, operation;
    std::optional<std::string> argument;
    int line = 0;
};

struct SceneDoc {
    std::string file;
    std::vector<SceneObjectDecl> objects;  // in file order: every parent before its children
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
