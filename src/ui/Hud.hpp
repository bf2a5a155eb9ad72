#pragma once

#include <cstdint>

class Game;

// Adds the whole 10 ms units of one frame: 16 ms add 1, 9 ms add nothing, 25 ms add 2. The score
// stops at its largest value instead of wrapping round after 414 days of play.
std::int32_t scoreAfterFrame(std::int32_t score, double frameTime);

// Raises "You don't have enough ATP !" beside the pointer for 1500 ms, on top of any others.
void showNotEnoughAtp(Game& game);

// The frame's score step: the score grows by frameTime while the play-through is not lost. A lost
// play-through's score is its result, and stands as the end screen shows it and as it was kept.
void countScore(Game& game, double frameTime);

// Draws the ATP, the open menu, the price while a cell is selected, the messages (each moved to
// the pointer, aged by frameTime and dropped once below 0 ms) and the score.
void drawHud(Game& game, double frameTime);
