#pragma once

class Game;

// The player's left-button commands while the menu is closed and the game is not lost.

// Pointer moved: with a cell selected, prices a move to the pointer at 1 ATP per 5 px from the
// cell's corner (the last selected cell in the list sets it) and shows the price beside the
// pointer. With none selected, price and text keep their values.
void priceMove(Game& game);

// Left press: sends every selected cell to the pointer for one payment of the current price, or,
// if ATP would not stay above 0, refuses each with a message and selects the first cell under
// the pointer instead. With no cell selected it only selects.
void orderOrSelect(Game& game);
