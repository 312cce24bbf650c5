#include "screens/NameKeyboard.hpp"

#include <cctype>

#include "engine/Engine.hpp"
#include "model/Family.hpp"

namespace zorva {

void NameKeyboard::Open(const std::string& heading, const std::string& name, Done done,
                        Typing typing) {
    if (!panel) {
        engine().LogOnce("the name keyboard has no panel");
        return;
    }
    MakeKeys();
    name_ = name;
    ++opens_;
    done_ = std::move(done);
    typing_ = std::move(typing);
    if (title) title->text = heading;
    if (message) message->text.clear();
    if (space) space->SetShown(typing_.spaces);
    panel->SetShown(true);
    Look();
}

void NameKeyboard::MakeKeys() {
    if (made_ || !keys) return;
    made_ = true;
    const OperationInfo* type = classInfo().FindOperation("Type");
    for (char l = 'a'; l <= 'z'; ++l) {
        Object& key = engine().CreateObject(std::string(1, l), keys.get());
        key.Add<LayoutRect>();  // the grid gives it its cell's size
        auto& picture = key.Add<Picture>();
        picture.image = std::string("pictures/letters/") + l + ".png";
        auto& button = key.Add<Button>();
        button.bindings.push_back({Ref<Component>(this), type, Ref<Component>(&picture)});
    }
}

void NameKeyboard::OnFrame() {
    if (!open()) return;
    // Letters typed on a physical keyboard; its focus keys reach the panel's buttons.
    for (char c : engine().input().typed)
        if (std::isalpha(static_cast<unsigned char>(c)))
            Add(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (int i = 0; i < engine().input().erased; ++i)
        Delete();
}

void NameKeyboard::Add(char letter) {
    if (name_.size() >= typing_.most) {
        if (message && !typing_.full.empty()) message->text = typing_.full;
        return;
    }
    bool first = name_.empty() || name_.back() == ' ';
    name_ += first && typing_.capitals
                 ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))
                 : letter;
    Look();
}

void NameKeyboard::Type(Picture* key) {
    if (!key || key->object().name().size() != 1) return;
    Add(key->object().name()[0]);
}

void NameKeyboard::Space() {
    if (typing_.spaces && !name_.empty() && name_.back() != ' ' && name_.size() < typing_.most)
        name_ += ' ';
    Look();
}

void NameKeyboard::Delete() {
    if (!name_.empty()) name_.pop_back();
    Look();
}

void NameKeyboard::Ok() {
    if (!open()) return;
    std::string name = name_;
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    // A copy: what it does may open the keyboard again for something else.
    Done done = done_;
    uint64_t opened = opens_;
    std::optional<std::string> wrong = done ? done(name) : std::nullopt;
    if (wrong) {
        Say(*wrong);
        return;
    }
    // Opened again for the next thing to type: that stays open.
    if (opens_ == opened) Cancel();
}

void NameKeyboard::Say(const std::string& text) {
    if (message) message->text = text;
}

void NameKeyboard::Cancel() {
    done_ = nullptr;
    if (panel) panel->SetShown(false);
}

void NameKeyboard::Look() {
    // The bar shows where the next letter goes.
    if (field) field->text = name_ + "|";
}

void NameKeyboard::Bind(ClassBuilder<NameKeyboard>& b) {
    b.Field("panel", &NameKeyboard::panel)
        .Field("keys", &NameKeyboard::keys)
        .Field("title", &NameKeyboard::title)
        .Field("field", &NameKeyboard::field)
        .Field("message", &NameKeyboard::message)
        .Field("space", &NameKeyboard::space);
    b.Operation("Type", &NameKeyboard::Type)
        .Operation("Space", &NameKeyboard::Space)
        .Operation("Delete", &NameKeyboard::Delete)
        .Operation("Ok", &NameKeyboard::Ok)
        .Operation("Cancel", &NameKeyboard::Cancel);
}

}  // namespace zorva
