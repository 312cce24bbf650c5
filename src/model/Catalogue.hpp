// A language's texts: the lines the game shows a parent or a child, looked up by their
// English, from a gettext catalogue (messages.po; docs/languages.md). An entry is
//
//   #. a comment for the translator          (comments: any line starting with #)
//   msgctxt "spoken"                          (optional: the same English in another use)
//   msgid "Remove {name}?"                    (the English, the key it is looked up by)
//   msgstr "Remove {name}?"                   (the text shown; "" leaves the English)
//
// Strings may run on over lines of "..." and hold the escapes \n \t \r \" \\. A text's
// placeholders are {name}s, filled when it is shown; a translation keeps the same ones.
// An entry marked "#, fuzzy" is not used, as gettext does. The header (msgid "") may
// name the charset, which must be UTF-8. Plural forms are refused: the game's few texts
// that depend on a count come as two entries, one for one and one for more.
//
// The file comes from outside: it is read up to kLargestFile, and anything malformed is
// refused with the file and line.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorva {

// "FILE:LINE: what is wrong".
class CatalogueError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Catalogue {
  public:
    static constexpr size_t kLargestFile = 1024 * 1024;

    // The value of one placeholder: {name} in a text becomes `value`.
    struct Value {
        std::string_view name;
        std::string_view value;
    };

    Catalogue() = default;  // no texts: each is its English

    // Throws CatalogueError.
    static Catalogue Parse(std::string_view text, const std::string& file);
    // Nothing if no file is there; throws CatalogueError for one that cannot be read.
    static std::optional<Catalogue> Read(const std::string& path);

    // The text for that English (in that context, if not empty); null where the
    // catalogue leaves it untranslated.
    const std::string* Find(std::string_view english, std::string_view context = {}) const;
    // A field of the header ("Language"); empty if it has none.
    std::string Header(std::string_view field) const;
    size_t size() const { return texts_.size(); }
    // Every translated text, by its English (after its context and '\4', if it has one).
    const std::map<std::string, std::string, std::less<>>& texts() const { return texts_; }

    // The text with each {name} of `values` filled in, in one pass: what is filled in is
    // never read for placeholders. A {name} with no value stays as it is.
    // A spoken line (msgctxt "spoken"): its English and the clip that says it, from the
    // entry's comment "#. said by data/voice/lines/welcome.ogg" (empty without one).
    struct Spoken {
        std::string english;
        std::string clip;
    };
    // In the catalogue's order.
    const std::vector<Spoken>& spoken() const { return spoken_; }

    static std::string Fill(std::string_view text, std::initializer_list<Value> values);

  private:
    std::map<std::string, std::string, std::less<>> texts_;  // by context '\4' English
    std::map<std::string, std::string, std::less<>> header_;
    std::vector<Spoken> spoken_;
};

}  // namespace zorva
