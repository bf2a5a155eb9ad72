#pragma once

#include <cstddef>

// What happened in the world or on the screen that a player may want to hear. The world and the
// interface only note these in the game's list; the frame hands the list to the audio and clears
// it.
enum class Cue {
    Swallow,  // a travelling cell swallowed glucose
    AtpPaid,  // digested glucose paid out ATP
    Division, // a division started, chosen from the menu
    Expiry,   // a cell's life ran out, and it divides
    Refusal,  // an order was refused for want of ATP
    BossHurt, // the boss lost life this frame
    Won,      // the boss was beaten
    Lost,     // the ATP ran out
};

constexpr std::size_t cueCount = 8;
