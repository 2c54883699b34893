#pragma once

#include "game/menus/GMMainMenu.h"
#include "tests/support/GameDriver.h"

class Pack;

/// A GameDriver that finds its way about the main menu by touch, and lets each slide end before it goes on.
class MenuDriver : public GameDriver {
public:
    /// StartAsReturningPlayer, and a wait for all of home to have come.
    void StartAtHome(int nbCompleted = NB_OPENING_LEVELS, const std::function<void(SaveData&)>& edit = {});

    /// Waits for the menu to be on screen, with the navigation bar and the counter if it is to have them.
    void WaitForMenu();
    /// Long enough for a slide, a popup's tween or a spring-back.
    void Settle();

    /// Tap, then Settle.
    void Open(std::string_view path);
    /// "home", "classic", "daily" or "settings".
    void OpenTab(const std::string& name) { Open("navbar_" + name + "_off"); }

    /// Drags the pack list until that tile is about the middle of the screen, or the list ends.
    void ScrollTo(const Pack* pack);

    /// Throws when another screen is showing.
    GMMainMenu& Menu();
    Screen GetScreen() { return Menu().GetScreen(); }

    /// Of the middle of a node, or of the first label at or below it. Both throw when there is none.
    engine::Vec2 PlaceOf(std::string_view path);
    std::string TextOf(std::string_view path);
    /// The name of the sprite frame that a button shows.
    std::string PictureOf(std::string_view path);

private:
    engine::Node& _Require(std::string_view path);
};
