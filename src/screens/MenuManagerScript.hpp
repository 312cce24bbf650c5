// Keeps one menu panel open: showing a panel closes the one open before.
#pragma once

#include "screens/MenuScript.hpp"

namespace zorva {

class MenuManagerScript : public Component {
  public:
    Ref<MenuScript> currentMenu;  // the open panel; the scene names the first one

    void OnStart() override;

    void ShowMenu(MenuScript* menu);

    static void Bind(ClassBuilder<MenuManagerScript>& b);
};

}  // namespace zorva
