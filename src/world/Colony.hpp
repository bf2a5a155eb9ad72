#pragma once

#include <SFML/System/Vector2.hpp>

#include <cstddef>

class World;

// The colony as a whole: its first cell, upkeep, expiry, division, and the one way out of it.

// Live cells plus the daughters that running divisions will bring never pass this: a line of
// expired cells doubles every 11 seconds or so and would otherwise swamp memory and the frame.
constexpr std::size_t colonyCap = 1000;

// A new cell's life, drawn, in whole seconds: the first cell's, and a division's daughters' unless
// their parent had expired.
constexpr int shortestLifeSeconds = 50;
constexpr int longestLifeSeconds = 99;

// Live cells plus the daughters promised by running divisions.
std::size_t colonySize(const World& world);

// Appends a new resting, unselected cell at position.
void addCell(World& world, const sf::Vector2f& position, double lifeSeconds);

// The set-up's one cell, wholly inside the field: its corner drawn as randomCornerInField does,
// then a life of draw % 50 + 50 seconds.
void placeFirstCell(World& world);

// The only way a cell leaves the world. It lets go of its lipid, comes off the boss's count and
// unbinds the menu first, so none of them ever reaches a cell that is gone; then it is destroyed
// with what it carries.
void removeCell(World& world, std::size_t index);

// Each cell pays 1 ATP per second of frameTime; a cell at or below zero life expires; every cell
// that is expired or flagged to divide is replaced by a division animation at its corner.
void updateColony(World& world, double frameTime);

// Steps every cell, front to back. Cells neither join nor leave the list meanwhile.
void updateCells(World& world, double frameTime);

// Where a division's second daughter stands: half a cell and a small gap down and to the right of
// the first, or, where its middle would lie beyond the field, the nearest place whose middle lies
// on it (edges included), axis by axis.
sf::Vector2f secondDaughterCorner(sf::Vector2f parentCorner, sf::Vector2i cellSize);

// Plays the running division animations; one that finished in an earlier frame is replaced by its
// daughters: one at its corner, one at secondDaughterCorner. Their life is draw % 50 + 50 seconds
// (always drawn), or 10 seconds when the parent had expired.
void updateDivisions(World& world, double frameTime);
