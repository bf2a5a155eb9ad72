#pragma once

#include <SFML/Window/Mouse.hpp>

// What stands between the player and the world, one at a time: nothing, the pause veil, or the
// guide. It decides where input goes, and whether time moves the world.
enum class Overlay { None, Paused, Guide };

// Where a mouse press goes.
enum class PressRoute {
    Nowhere,      // dropped
    CornerButton, // the button under it; never a command
    GuidePage,    // turns the guide's page (the last page's closes it)
    Resume,       // lifts the pause, and does nothing else
    World,        // a command for the world
    Restart,      // the lost play-through ends, and a fresh one follows
};

// A left press on a corner button is the button's, over anything. Otherwise: the guide takes left
// presses to turn its page and drops the rest; paused, a left press resumes and a right press on a
// lost play-through restarts; playing, a lost play-through takes no left press and restarts on a
// right one. Every other left or right press is the world's; other buttons go nowhere.
PressRoute routePress(sf::Mouse::Button button, bool onCornerButton, Overlay overlay, bool lost);

// Whether the pointer's moves are the world's: only while it plays and is not lost.
bool movesReachTheWorld(Overlay overlay, bool lost);
