/*
 * Switches panels by closing the current one before opening the next, so that currentMenu names
 * the panel last told to open.
 */
#include "screens/MenuManagerScript.hpp"

#include "engine/Engine.hpp"

namespace zorva {

void MenuManagerScript::OnStart() { ShowMenu(currentMenu.get()); }

void MenuManagerScript::ShowMenu(MenuScript* menu) {
    if (!menu) {
        engine().Log("MenuManagerScript on " + object().Path() + ": no menu panel to show");
        return;
    }
    // On start both are the same panel: it is closed, then opened, and ends open.
    if (MenuScript* open = currentMenu.get()) open->SetOpen(false);
    currentMenu = Ref<MenuScript>(menu);
    menu->SetOpen(true);
}

void MenuManagerScript::Bind(ClassBuilder<MenuManagerScript>& b) {
    b.Field("currentMenu", &MenuManagerScript::currentMenu)
        .Operation("ShowMenu", &MenuManagerScript::ShowMenu);
}

}  // namespace zorva
