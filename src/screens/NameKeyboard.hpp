// The on-screen keyboard of the parents' corner for a child's name: big letter keys (the
// game's letter tiles, made under `keys` when the panel first shows), a space, a delete
// key, OK and Cancel; a physical keyboard types into it too. Each word starts with a
// capital. OK hands the name to whoever opened the keyboard, which says what was wrong
// with it or lets the panel close.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Controls.hpp"
#include "platform/Object.hpp"

namespace zorva {

class NameKeyboard : public Component {
  public:
    Ref<Object> panel;  // laid out hidden; shown while a name is typed
    Ref<Object> keys;   // a grid inside the panel
    Ref<Text> title, field, message;

    // What OK does with the name: nothing if it was taken, else why not.
    using Done = std::function<std::optional<std::string>(const std::string& name)>;
    void Open(const std::string& heading, const std::string& name, Done done);
    bool open() const { return panel && panel->shownSelf(); }
    const std::string& name() const { return name_; }

    void OnFrame() override;

    void Type(Picture* key);  // the key's object is named by its letter
    void Space();
    void Delete();
    void Ok();
    void Cancel();

    static void Bind(ClassBuilder<NameKeyboard>& b);

  private:
    void MakeKeys();
    void Add(char letter);
    void Look();

    std::string name_;
    Done done_;
    bool made_ = false;
};

}  // namespace zorva
