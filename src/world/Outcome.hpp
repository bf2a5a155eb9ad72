#pragma once

#include <cstdint>

class World;

// How a play-through ends, and what it counts.

// Wins the play-through once the boss's life is at or below 0; it stays won, and play goes on.
void testWon(World& world);

// Loses the play-through once ATP is at or below 0; it stays lost whatever ATP does later.
void testLost(World& world);

// Adds the whole 10 ms units of one frame: 16 ms add 1, 9 ms add nothing, 25 ms add 2. The score
// stops at its largest value instead of wrapping round after 414 days of play.
std::int32_t scoreAfterFrame(std::int32_t score, double frameTime);

// The frame's score step: the score grows by frameTime while the play-through is not lost. A lost
// play-through's score is its result, and stands as the end screen shows it and as it is kept.
void countScore(World& world, double frameTime);
