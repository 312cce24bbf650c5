/*
 * Fills the language buttons from the session's languages and stores the one tapped. Show takes a
 * copy of the child's id, name and settings, Look draws from that copy, and Choose reads the
 * settings again, writes them and has Look draw once more. Show must come first: Choose does
 * nothing while the child id is 0.
 */
#include "screens/LanguageView.hpp"

#include <string>

#include "engine/Engine.hpp"
#include "model/Language.hpp"
#include "model/Session.hpp"

namespace zorva {

namespace {
constexpr const char* kChosen = "pictures/buttons/button-green.png";
constexpr const char* kOther = "pictures/buttons/button-blue.png";
}  // namespace

void LanguageView::Show(const Child& child) {
    child_ = child.id;
    name_ = child.name;
    settings_ = child.settings;
    if (message) message->text.clear();
    Look();
}

void LanguageView::Look() {
    const Session& session = Session::Of(engine());
    const std::vector<Language>& languages = session.languages();
    for (size_t i = 0; i < choices.size(); ++i) {
        Object* button = choices[i].get();
        if (!button) continue;
        // Buttons beyond the installed languages are hidden: with 3 languages, choices 0 to 2 show
        // and the rest do not.
        button->SetShown(i < languages.size());
        if (i >= languages.size()) continue;
        if (auto* picture = button->Get<Picture>())
            picture->image = languages[i].code() == settings_.language ? kChosen : kOther;
        if (Object* label = button->FindChild("Label"))
            if (auto* text = label->Get<Text>()) text->text = languages[i].name();
    }
    if (title) title->text = Tr(engine(), "The language {name} plays in", {{"name", name_}});
    if (message && !session.fixedLanguage().empty())
        message->text = Tr(engine(), "This time the game plays in {language}: it was started so",
                           {{"language", session.language().name()}});
}

void LanguageView::Choose(size_t index) {
    Session& session = Session::Of(engine());
    Family* family = session.family();
    if (!family || child_ == 0 || index >= session.languages().size()) return;
    // From what the file holds now: the settings page may have changed it since.
    if (auto now = family->Find(child_)) settings_ = now->settings;
    ChildSettings changed = settings_;
    changed.language = session.languages()[index].code();
    try {
        family->SetSettings(child_, changed);
        // Reached only when SetSettings did not throw, so after a failed write the stored language
        // stays the green one.
        settings_ = changed;
        if (message) message->text.clear();
        session.FollowLanguage(engine());
    } catch (const std::exception& e) {
        if (message) message->text = Tr(engine(), "Not stored: {why}", {{"why", e.what()}});
    }
    Look();
}

void LanguageView::Bind(ClassBuilder<LanguageView>& b) {
    b.Field("choices", &LanguageView::choices)
        .Field("title", &LanguageView::title)
        .Field("message", &LanguageView::message);
    // The index is captured by value, so each operation keeps its own: Choose1 calls Choose(0) and
    // Choose8 calls Choose(7).
    for (size_t i = 0; i < kMostLanguages; ++i)
        b.Operation("Choose" + std::to_string(i + 1),
                    std::function<void(LanguageView&)>([i](LanguageView& v) { v.Choose(i); }));
}

}  // namespace zorva
