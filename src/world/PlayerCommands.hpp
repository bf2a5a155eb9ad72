#pragma once

#include <SFML/System/Vector2.hpp>

class World;

// The player's pointer and left button while the menu is closed and the game is not lost.

// Pointer at point: with a cell selected, prices a move there at 1 ATP per 5 px from the cell's
// corner (the last selected cell in the list sets it) and shows the price beside the point. With
// none selected, price and tag keep their values.
void priceMove(World& world, sf::Vector2i point);

// Left press at point: sends every selected cell there for one payment of the current price, or,
// if ATP would not stay above 0, refuses each and selects the first cell under the point instead.
// With no cell selected it only selects.
void orderOrSelect(World& world, sf::Vector2i point);
