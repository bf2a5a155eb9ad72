#pragma once

class Game;

// The two-entry pop-up over a cell: divide it for ATP, or remove it. It stays bound to the cell
// it was opened on (Game::targetCell), which removeCell unbinds if the cell leaves the game first.

// Right press: opens the menu at the pointer on the last cell under it that has not expired,
// with no entry highlighted. Over no cell, nothing changes, and an open menu stays as it was.
void openCellMenu(Game& game);

// Pointer moved while the menu is open: highlights the entry under the pointer. Off both entries
// the last highlight stays, and stays the one a left press performs.
void highlightMenuEntry(Game& game);

// Left press while the menu is open, wherever the pointer is: performs the highlighted entry on
// the target cell if it is still in the game, then closes the menu. Dividing asks for more than
// 15 ATP and charges 10, or raises the refusal message; removing is free.
void chooseMenuEntry(Game& game);
