#include "screens/NameKeyboard.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/Layout.hpp"
#include "model/Family.hpp"
#include "model/Language.hpp"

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
    fresh_ = true;
    Look();
}

void NameKeyboard::MakeKeys() {
    if (made_ || !keys) return;
    made_ = true;
    const OperationInfo* type = classInfo().FindOperation("Type");
    const std::vector<Alphabet::Letter>& letters = LanguageOf(engine()).alphabet().letters();
    // A key a letter, however many the alphabet has, in the keys' place.
    auto* grid = keys->Get<GridLayout>();
    auto* place = keys->Get<LayoutRect>();
    if (grid && place) FitGrid(*grid, place->size, letters.size());
    for (const Alphabet::Letter& l : letters) {
        Object& key = engine().CreateObject(l.small, keys.get());
        key.Add<LayoutRect>();  // the grid gives it its cell's size
        auto& picture = key.Add<Picture>();
        picture.image = "pictures/letters/" + l.name + ".png";
        auto& button = key.Add<Button>();
        button.bindings.push_back({Ref<Component>(this), type, Ref<Component>(&picture)});
    }
}

void NameKeyboard::OnFrame() {
    // The Enter that opened the keyboard, through a focused button, is not its OK.
    bool fresh = fresh_;
    fresh_ = false;
    if (!open()) return;
    // Letters typed on a physical keyboard; its focus keys reach the panel's buttons.
    for (const std::string& letter : LanguageOf(engine()).alphabet().Typed(engine().input().typed))
        Add(letter);
    for (int i = 0; i < engine().input().erased; ++i)
        Delete();
    // Enter with no button focused is OK; on a focused button it pressed that button.
    const auto& pressed = engine().input().focusKeys;
    if (!fresh && open() && !engine().focused() &&
        std::find(pressed.begin(), pressed.end(), FocusKey::Enter) != pressed.end())
        Ok();
}

void NameKeyboard::Add(const std::string& letter) {
    const Alphabet& alphabet = LanguageOf(engine()).alphabet();
    if (alphabet.Split(name_).size() >= typing_.most) {
        if (message && !typing_.full.empty()) message->text = typing_.full;
        return;
    }
    bool first = name_.empty() || name_.back() == ' ';
    name_ += first && typing_.capitals ? alphabet.Capital(letter) : letter;
    Changed();
}

void NameKeyboard::Type(Picture* key) {
    if (!key || !LanguageOf(engine()).alphabet().Contains(key->object().name())) return;
    Add(key->object().name());
}

void NameKeyboard::Space() {
    if (typing_.spaces && !name_.empty() && name_.back() != ' ' &&
        LanguageOf(engine()).alphabet().Split(name_).size() < typing_.most) {
        name_ += ' ';
        Changed();
    }
    Look();
}

void NameKeyboard::Delete() {
    if (!name_.empty()) {
        name_.resize(name_.size() - LanguageOf(engine()).alphabet().Split(name_).back().size());
        Changed();
    }
    Look();
}

void NameKeyboard::Ok() {
    if (!open()) return;
    // Trailing spaces are cut from a copy, so a refused name stays on screen as typed.
    std::string name = name_;
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    // A copy: what it does may open the keyboard again for something else.
    Done done = done_;
    // If `opens_` is 3 here and the callback calls Open, it becomes 4 and the new entry is not
    // cancelled below.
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

// Drops the callback without calling it; Ok also closes through here.
void NameKeyboard::Cancel() {
    done_ = nullptr;
    if (panel) panel->SetShown(false);
}

void NameKeyboard::Changed() {
    // What the message said was about the name as it was.
    if (message) message->text.clear();
    Look();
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
