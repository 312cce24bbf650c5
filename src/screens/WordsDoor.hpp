// The main menu's way in to "My words", shown only when the family has word lists. As
// the menu opens it ends any list being played; with lists it shows the way in on the
// stages' panel, moving the bonus way in up to make room, and places the lists' panel
// (WordsMenu). Without lists the menu is the shipped one, object for object.
#pragma once

#include <string>

#include "engine/Controls.hpp"
#include "screens/MenuManagerScript.hpp"

namespace zorva {

class WordsMenu;

class WordsDoor : public Component {
  public:
    Ref<Object> door;  // the way in, laid out hidden; its picture shows the first list's
    Ref<Object> room;  // what moves aside for the door: the bonus way in
    Vec2 roomAt;       // where it stands while the door is shown
    Ref<MenuManagerScript> manager;
    Ref<MenuScript> home;  // the panel the lists' panel goes back to
    std::string panel = "parts/WordsPanel.scene";
    Vec2 panelAt;  // where the panel's part is placed

    void OnLoad() override;

    void Open();  // the way in's tap

    WordsMenu* menu() const;

    static void Bind(ClassBuilder<WordsDoor>& b);

  private:
    Ref<Object> placed_;
};

}  // namespace zorva
