#pragma once

#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <vector>

// What happened in the world that a player may want to hear or see. The world only notes these;
// the frame hands them to the sounds and to the screen after the world's step.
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

// One thing that happened in a step, where it happened, in the field's coordinates: the cell's or
// the nutrient's corner, or the pointer's point for a refusal.
struct Note {
    Cue cue;
    sf::Vector2f where;
};

// The notes of one step, in the order things happened.
using Notes = std::vector<Note>;
