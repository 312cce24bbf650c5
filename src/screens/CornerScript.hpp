// The parents' corner (reached through the main menu's ParentGate): the children along
// the top, one small button each (the part `chip`), with a button to add one; for the
// child chosen there, three pages: how the child is doing, the settings, and the name
// and picture; a fourth, the family's word lists, and a fifth, the grown-ups' own voice
// recorded for the game's clips. A file dropped on the window
// becomes a new word list; elsewhere in the game a drop does nothing, so a child cannot
// change the lists. Home goes back to the main menu.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Controls.hpp"
#include "engine/Object.hpp"
#include "model/Family.hpp"

namespace zorva {

class ProgressView;
class SettingsView;
class ChildView;
class NameKeyboard;
class ListsView;
class VoicesView;
class LanguageView;

// Past this many the corner offers no more: the children's buttons stay big enough.
inline constexpr size_t kMostChildren = 10;

class CornerScript : public Component {
  public:
    std::string chip = "parts/ChildChip.scene";
    Ref<Object> strip;  // a grid: the children's buttons are placed under it
    Ref<Object> add;    // the button that adds a child
    Ref<Object> progressPage, settingsPage, childPage, listsPage, languagePage, voicesPage;
    Ref<Picture> progressTab, settingsTab, childTab, listsTab, languageTab, voicesTab;
    Ref<ProgressView> progress;
    Ref<SettingsView> settings;
    Ref<ChildView> child;
    Ref<ListsView> lists;
    Ref<VoicesView> voices;
    Ref<LanguageView> language;
    Ref<NameKeyboard> keyboard;
    Ref<Text> notice;  // what happened (until another page opens), or what is wrong with the
                       // family's file

    void OnStart() override;
    void OnFrame() override;

    void Home();
    void Add();
    void ShowProgress();
    void ShowSettings();
    void ShowChild();
    void ShowLists();
    void ShowVoices();
    void ShowLanguage();

    // Makes the children's buttons again and shows the child `select` (or the one playing).
    void Refresh(std::optional<int64_t> select);
    void Select(const Child& chosen);
    void Notify(const std::string& text);
    std::optional<int64_t> selected() const { return selected_; }

    static void Bind(ClassBuilder<CornerScript>& b);

  private:
    enum class Page { Progress, Settings, Child, Lists, Language, Voices };
    void Open(Page page);

    std::vector<Ref<Object>> chips_;
    std::optional<int64_t> selected_;
    Page page_ = Page::Progress;
    std::string standing_;  // told for as long as the corner is open: the family's trouble
};

}  // namespace zorva
