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
    // Shown, not heard:
    BrokenUp,    // a medium or large glucose broke up inside a cell
    LipidBroken, // a lipid broke into glucose in the field
    Spent,       // an order or a division paid ATP
};

constexpr std::size_t cueCount = 11;

// One thing that happened in a step, where it happened, in the field's coordinates: the cell's or
// the nutrient's corner, or the pointer's point for a refusal or an order.
struct Note {
    Note(Cue cue, sf::Vector2f where, double amount = 0.0, sf::Vector2f grain = {},
         sf::Vector2f velocity = {})
        : cue(cue), where(where), amount(amount), grain(grain), velocity(velocity) {}

    Cue cue;
    sf::Vector2f where;
    // What the screen shows of it, and nothing reads for a rule: the ATP paid or spent; for a
    // grain that paid or broke up inside a cell, its own place then and its cell's speed (px per
    // ms), with which it goes on for the moment it is shown.
    double amount;
    sf::Vector2f grain;
    sf::Vector2f velocity;
};

// The notes of one step, in the order things happened.
using Notes = std::vector<Note>;
