// The on-screen keyboard of the parents' corner for a name or a word: big letter keys (the
// game's letter tiles, made under `keys` when the panel first shows), a space, a delete
// key, OK and Cancel; a physical keyboard types into it too, and its Enter is OK while no
// button has the focus. A message goes once the name changes. A child's name starts each
// word with a capital; a list's word is lower case, without spaces. OK hands what was
// typed to whoever opened the keyboard, which says what was wrong with it or lets the
// panel close.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Controls.hpp"
#include "engine/Object.hpp"
#include "model/Family.hpp"

namespace zorva {

class NameKeyboard : public Component {
  public:
    Ref<Object> panel;  // laid out hidden; shown while a name is typed
    Ref<Object> keys;   // a grid inside the panel
    Ref<Text> title, field, message;
    Ref<Object> space;  // the space key, hidden where a space cannot be typed

    // What may be typed: a child's name unless told otherwise.
    struct Typing {
        size_t most = Family::kMostNameLetters;
        bool capitals = true;  // each word starts with a capital
        bool spaces = true;
        std::string full;  // said when a letter past `most` is typed; nothing if empty
    };
    static Typing ChildName() { return {}; }

    // What OK does with the name: nothing if it was taken, else why not.
    using Done = std::function<std::optional<std::string>(const std::string& name)>;
    void Open(const std::string& heading, const std::string& name, Done done,
              Typing typing = ChildName());
    bool open() const { return panel && panel->shownSelf(); }
    const std::string& name() const { return name_; }
    // A message under the field, from whoever opened the keyboard.
    void Say(const std::string& text);

    void OnFrame() override;

    void Type(Picture* key);  // the key's object is named by its letter
    void Space();
    void Delete();
    void Ok();
    void Cancel();

    static void Bind(ClassBuilder<NameKeyboard>& b);

  private:
    void MakeKeys();
    void Add(const std::string& letter);
    void Changed();  // the name changed: the message goes, the field shows the name
    void Look();

    std::string name_;
    Done done_;
    Typing typing_;
    uint64_t opens_ = 0;  // how many times it was opened: OK's work may open it again
    bool made_ = false;
    bool fresh_ = false;  // opened since its last frame
};

}  // namespace zorva
