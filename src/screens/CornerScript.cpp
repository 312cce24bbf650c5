/*
 * Runs the parents' corner: a strip of chips that chooses a child, and tabs whose pages show that
 * child or the family's lists and voices. Changes made by Add or on the child's page come back
 * through Refresh, which rebuilds the strip from the household and calls Select; Select hands the
 * child to the pages and calls Open for the page already in view. selected_ and page_ carry the
 * choice across these calls, while standing_ holds the family's trouble so that it outlasts the
 * pages' own messages.
 */
#include "screens/CornerScript.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/SceneLoader.hpp"
#include "model/Language.hpp"
#include "model/Session.hpp"
#include "screens/ChildButton.hpp"
#include "screens/ChildView.hpp"
#include "screens/FamilyControl.hpp"
#include "screens/LanguageView.hpp"
#include "screens/LevelControl.hpp"
#include "screens/ListsView.hpp"
#include "screens/NameKeyboard.hpp"
#include "screens/ProgressView.hpp"
#include "screens/SettingsView.hpp"
#include "screens/VoicesView.hpp"

namespace zorva {

namespace {
constexpr Color kChosenChip = Color::White();
constexpr Color kOtherChip{1, 1, 1, 0.5f};
constexpr const char* kOpenTab = "pictures/buttons/button-orange.png";
constexpr const char* kOtherTab = "pictures/buttons/button-blue.png";

// The first picture no child has yet, so a new child's button differs from the others'.
std::string FreeAvatar(const std::vector<Child>& children) {
    for (const std::string& a : Family::Avatars())
        if (std::none_of(children.begin(), children.end(),
                         [&](const Child& c) { return c.avatar == a; }))
            return a;
    // Once every picture is taken they repeat by count: with eight pictures and eight children, 8
    // % 8 = 0 gives the ninth child the first one.
    return Family::Avatars()[children.size() % Family::Avatars().size()];
}
}  // namespace

void CornerScript::OnStart() {
    if (!Session::Of(engine()).household()) {
        // Kept in standing_ as well as shown, so that turning to another page does not wipe it.
        standing_ = Tr(engine(), "No family to show");
        Notify(standing_);
        return;
    }
    standing_ = Session::Of(engine()).household()->problem();
    Notify(standing_);
    // No child is named here, so Refresh lands on the one playing, or on the first in the list.
    Refresh(std::nullopt);
}

void CornerScript::OnFrame() {
    for (const std::string& path : engine().input().dropped) {
        if (!lists) {
            Notify(Tr(engine(), "Word lists cannot be made here"));
            continue;
        }
        // The page first: opening another page takes its messages away.
        Open(Page::Lists);
        // When several files are dropped at once, Open sees no change of page from the second on,
        // so it does not clear what an earlier import said.
        lists->Import(path);
    }
}

// Rebuilds the strip and settles which child is selected: `select` if given, otherwise the last
// one chosen, then the child playing, then the first. A given id that is not in the list skips the
// last choice and goes straight to the child playing.
void CornerScript::Refresh(std::optional<int64_t> select) {
    auto* family = Session::Of(engine()).household();
    if (!family || !strip) return;
    for (auto& c : chips_)
        if (c) c->Remove();
    chips_.clear();
    auto children = family->Children();
    for (const Child& c : children) {
        Object& made = PlacePart(engine(), chip, *strip, strip->position, [&](Object& button) {
            button.SetName("Child" + std::to_string(c.id));
            // The callback makes the chip select its child instead of starting play, and also
            // keeps it from saying the name. Select only retints the chips and does not rebuild
            // them, so the button whose tap is being handled stays in place.
            if (auto* b = button.Get<ChildButton>())
                b->Show(c, [this](const Child& picked) { Select(picked); });
        });
        chips_.emplace_back(&made);
    }
    if (add) add->SetShown(children.size() < kMostChildren);
    // The fallback to children.front() below needs at least one child; with none, the pages keep
    // what they last showed.
    if (children.empty()) return;
    auto shown = std::find_if(children.begin(), children.end(), [&](const Child& c) {
        // -1 serves as "no choice", so the search falls through to the child playing.
        return c.id == select.value_or(selected_.value_or(-1));
    });
    if (shown == children.end()) {
        auto current = family->Current();
        shown = std::find_if(children.begin(), children.end(),
                             [&](const Child& c) { return current && c.id == current->id; });
    }
    Select(shown == children.end() ? children.front() : *shown);
}

// Hands the child to the four views that take one, whether or not their page is in view, so a tab
// turned to later is already filled. Lists and voices take no child and are read in Open instead.
void CornerScript::Select(const Child& chosen) {
    selected_ = chosen.id;
    // Chips already being removed are passed over; the others are tinted by the child each one
    // holds.
    for (auto& c : chips_)
        if (c && !c->removing())
            if (auto* p = c->Get<Picture>())
                p->tint = c->Get<ChildButton>()->child().id == chosen.id ? kChosenChip : kOtherChip;
    if (progress) progress->Show(chosen);
    if (settings) settings->Show(chosen);
    if (child) child->Show(chosen);
    if (language) language->Show(chosen);
    // With the same page this clears no messages, but it still sets which page and tab are shown,
    // which is how the first page appears at the start.
    Open(page_);
}

void CornerScript::Open(Page page) {
    if (page != page_) {
        // What the last page said was about that page; the family's trouble stays.
        Notify(standing_);
        if (lists) lists->Say("");
        if (settings && settings->message) settings->message->text.clear();
        // Runs on any change of page, not just on leaving the voices page.
        if (voices) {
            voices->Cancel();
            voices->Say("");
        }
    }
    // The pages show what the file holds now: one page may have changed what another shows.
    if (page != page_ && selected_)
        if (Family* family = Session::Of(engine()).family())
            if (auto now = family->Find(*selected_)) {
                if (settings) settings->Show(*now);
                if (language) language->Show(*now);
            }
    // Set only now, because both tests above compare with the page being left.
    page_ = page;
    if (progressPage) progressPage->SetShown(page == Page::Progress);
    if (settingsPage) settingsPage->SetShown(page == Page::Settings);
    if (childPage) childPage->SetShown(page == Page::Child);
    if (languagePage) languagePage->SetShown(page == Page::Language);
    if (languageTab) languageTab->image = page == Page::Language ? kOpenTab : kOtherTab;
    if (progressTab) progressTab->image = page == Page::Progress ? kOpenTab : kOtherTab;
    if (settingsTab) settingsTab->image = page == Page::Settings ? kOpenTab : kOtherTab;
    if (childTab) childTab->image = page == Page::Child ? kOpenTab : kOtherTab;
    if (listsTab) listsTab->image = page == Page::Lists ? kOpenTab : kOtherTab;
    if (voicesTab) voicesTab->image = page == Page::Voices ? kOpenTab : kOtherTab;
    // page_ already equals page here, so only the old shown state tells an opening page from a
    // repeated call. It has to be read before SetShown changes it.
    bool showVoices = voicesPage && !voicesPage->shownSelf() && page == Page::Voices;
    if (voicesPage) voicesPage->SetShown(page == Page::Voices);
    // Read afresh too: a child or a list may have come or gone.
    if (showVoices && voices) voices->Show();
    // A repeated call while the lists are open, as when Select runs, gives false, so choosing
    // another child does not load them again.
    bool showLists = listsPage && !listsPage->shownSelf() && page == Page::Lists;
    if (listsPage) listsPage->SetShown(page == Page::Lists);
    // Read afresh when the page opens: a list may have come from the command line.
    if (showLists && lists) lists->Show();
}

void CornerScript::ShowProgress() { Open(Page::Progress); }
void CornerScript::ShowSettings() { Open(Page::Settings); }
void CornerScript::ShowChild() { Open(Page::Child); }
void CornerScript::ShowLists() { Open(Page::Lists); }
void CornerScript::ShowVoices() { Open(Page::Voices); }
void CornerScript::ShowLanguage() { Open(Page::Language); }

void CornerScript::Home() { engine().LoadScene(std::string(kMainMenuScene)); }

// Only opens the keyboard; the child is made in the callback, once a name is handed over.
void CornerScript::Add() {
    Family* family = Session::Of(engine()).family();
    if (!keyboard || !family) {
        Notify(Tr(engine(), "The list of children cannot be opened"));
        return;
    }
    keyboard->Open(Tr(engine(), "The new child's name"), "",
                   [this](const std::string& name) -> std::optional<std::string> {
                       // Looked up again rather than captured, so the callback does not rely on a
                       // pointer from when the keyboard opened.
                       Family* f = Session::Of(engine()).family();
                       if (!f) return Tr(engine(), "The list of children cannot be opened");
                       // Counted again for the typed name, since Refresh hides the add button only
                       // by the count it saw when it ran.
                       if (f->Children().size() >= kMostChildren)
                           return Tr(engine(), "There is no room for more children");
                       try {
                           Child made = f->Add(name, FreeAvatar(f->Children()));
                           // Passing the new id selects the new child, so the child page opened
                           // next already shows it.
                           Refresh(made.id);
                           // Comes before Notify: a change of page puts standing_ back in the
                           // notice and would wipe the message.
                           Open(Page::Child);
                           Notify(Tr(engine(), "{name} was added: tap a picture for {name}",
                                     {{"name", made.name}}));
                       } catch (const std::exception& e) {
                           // A name the family refuses by throwing goes back to the keyboard as
                           // text; nullopt means the child was added.
                           return e.what();
                       }
                       return std::nullopt;
                   });
}

// Replaces the whole notice, so an empty text, such as standing_ when there is no trouble, clears
// it.
void CornerScript::Notify(const std::string& text) {
    if (notice) notice->text = text;
}

void CornerScript::Bind(ClassBuilder<CornerScript>& b) {
    // The views, tabs and other references may be left empty: the methods above test each one
    // before using it.
    b.Field("chip", &CornerScript::chip)
        .Field("strip", &CornerScript::strip)
        .Field("add", &CornerScript::add)
        .Field("progressPage", &CornerScript::progressPage)
        .Field("settingsPage", &CornerScript::settingsPage)
        .Field("childPage", &CornerScript::childPage)
        .Field("listsPage", &CornerScript::listsPage)
        .Field("voicesPage", &CornerScript::voicesPage)
        .Field("languagePage", &CornerScript::languagePage)
        .Field("languageTab", &CornerScript::languageTab)
        .Field("language", &CornerScript::language)
        .Field("progressTab", &CornerScript::progressTab)
        .Field("settingsTab", &CornerScript::settingsTab)
        .Field("childTab", &CornerScript::childTab)
        .Field("listsTab", &CornerScript::listsTab)
        .Field("voicesTab", &CornerScript::voicesTab)
        .Field("progress", &CornerScript::progress)
        .Field("settings", &CornerScript::settings)
        .Field("child", &CornerScript::child)
        .Field("lists", &CornerScript::lists)
        .Field("voices", &CornerScript::voices)
        .Field("keyboard", &CornerScript::keyboard)
        .Field("notice", &CornerScript::notice);
    b.Operation("Home", &CornerScript::Home)
        .Operation("Add", &CornerScript::Add)
        .Operation("ShowProgress", &CornerScript::ShowProgress)
        .Operation("ShowSettings", &CornerScript::ShowSettings)
        .Operation("ShowChild", &CornerScript::ShowChild)
        .Operation("ShowLists", &CornerScript::ShowLists)
        .Operation("ShowVoices", &CornerScript::ShowVoices)
        .Operation("ShowLanguage", &CornerScript::ShowLanguage);
}

}  // namespace zorva
