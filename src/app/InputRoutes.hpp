#pragma once

#include "ui/Overlay.hpp"

#include <SFML/Window/Mouse.hpp>

// What a press lands on besides the field: a corner button, or the guide's offer to watch a won
// game (on its last page, when there is one to show).
enum class Landing { Field, CornerButton, WonGameOffer };

// Where a mouse press goes.
enum class PressRoute {
    Nowhere,      // dropped
    CornerButton, // the button under it; never a command
    GuidePage,    // turns the guide's page (the last page's closes it)
    Resume,       // lifts the pause, and does nothing else
    World,        // a command for the world
    Restart,      // the lost play-through ends, and a fresh one follows
    WatchWonGame, // the guide gives way to the won game it offers
    EndWonGame,   // the won game played back gives way to the guide's last page again
};

// A left press on a corner button is the button's, over anything. Otherwise: the guide takes left
// presses to turn its page (or, on its offer, to show the won game) and drops the rest; the won
// game played back ends on a left or right press; paused, a left press resumes and a right press
// on a lost play-through restarts; playing, a lost play-through takes no left press and restarts
// on a right one. Every other left or right press is the world's; other buttons go nowhere.
PressRoute routePress(sf::Mouse::Button button, Landing landing, Overlay overlay, bool lost);

// Whether the pointer's moves are the world's: only while it plays and is not lost.
bool movesReachTheWorld(Overlay overlay, bool lost);
