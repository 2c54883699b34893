/*
 * Gives a menu its name and MENU_TAG on construction.
 */
#include "framework/ui/knUILayoutableMenu.h"

#include "framework/ui/knScenix.h"

knUILayoutableMenu::knUILayoutableMenu(std::string name) {
    setName(std::move(name));
    setTag(knScenix::MENU_TAG);
}
