/*
 * Turns a child record into a picture and a name on a button, and a tap into either a callback or
 * a choice of player. Show stores the child and the callback that the other methods read later;
 * whether the callback is set decides both what Pick does and whether the name is requested or
 * spoken. The clip is requested in Show and again in SayName, which speaks only if it is ready.
 */
#include "screens/ChildButton.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "model/Session.hpp"
#include "screens/FamilyControl.hpp"
#include "screens/LevelControl.hpp"

namespace zorva {

std::string AvatarPicture(const std::string& avatar) {
    // Only a picture the game has names a file: a name from elsewhere is never a path.
    const auto& avatars = Family::Avatars();
    bool known = std::find(avatars.begin(), avatars.end(), avatar) != avatars.end();
    // An unknown name falls back to the first avatar.
    return "pictures/avatars/" + (known ? avatar : avatars[0]) + ".png";
}

void ChildButton::Show(const Child& child, std::function<void(const Child&)> onPick) {
    child_ = child;
    onPick_ = std::move(onPick);
    if (avatar) avatar->image = AvatarPicture(child.avatar);
    if (label) label->text = child.name;
    // Spoken now, so that the name is ready by the time the child taps it.
    const ListVoice& voice = Session::Of(engine()).voice();
    Household* household = Session::Of(engine()).household();
    const std::string word = NameWord();
    if (!onPick_ && voice.request && household && !word.empty())
        voice.request(household->namesFolder(), word);
}

std::string NameWord(const Alphabet& alphabet, const std::string& name) {
    std::string word;
    for (const std::string& letter : alphabet.Split(alphabet.Lower(name))) {
        if (letter == " " || letter == "-" || letter == "'") continue;  // Anna-Lena, Mary Ann
        // One letter outside the alphabet gives up the whole word, rather than saying the name
        // with a gap.
        if (!alphabet.Contains(letter)) return "";
        word += letter;
    }
    return word;
}

std::string ChildButton::NameWord() const {
    return zorva::NameWord(LanguageOf(engine()).alphabet(), child_.name);
}

void ChildButton::SayName() {
    const ListVoice& voice = Session::Of(engine()).voice();
    Household* household = Session::Of(engine()).household();
    const std::string word = NameWord();
    if (onPick_ || !voice.request || !household || word.empty()) return;
    // Asking again also tells the clip's state; one that is not ready yet leaves the tap silent
    // instead of holding it up.
    if (voice.request(household->namesFolder(), word) == WordClipState::Ready)
        SayLine(engine(), "name:" + word);
}

void ChildButton::OnFrame() {
    const bool focused = engine().focused() == &object();
    // Speaks only on the frame the focus arrives; testing focused alone would repeat the name
    // every frame.
    if (focused && !focused_) SayName();
    focused_ = focused;
}

void ChildButton::Pick() {
    // Id 0 means that no child has been shown on the button.
    if (child_.id == 0) {
        engine().LogOnce("a child button without a child was tapped");
        return;
    }
    if (onPick_) {
        onPick_(child_);
        return;
    }
    if (!Session::Of(engine()).household()) {
        engine().LogOnce("no family to pick a child from");
        return;
    }
    SayName();
    Session::Of(engine()).household()->Choose(child_);
    engine().LoadScene(std::string(kMainMenuScene));
}

void ChildButton::Bind(ClassBuilder<ChildButton>& b) {
    b.Field("avatar", &ChildButton::avatar).Field("label", &ChildButton::label);
    b.Operation("Pick", &ChildButton::Pick);
}

}  // namespace zorva
