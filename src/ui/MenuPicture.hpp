#pragma once

#include "world/CellMenu.hpp"

#include <SFML/System/Vector2.hpp>

#include <optional>
#include <string>

class Looks;

// The cell's menu as the screen shows it: its two entries' plates, the lit one light, with what
// each does written on it, dark on the lit plate and light on the dark ones; and beside it what
// a division gives and the cell's life, which the menu covers.

constexpr const char* divideWords = "Divide \u00b7 10 ATP";
constexpr const char* removeWords = "Remove \u00b7 free";
constexpr unsigned menuWordsPx = 15;

// The plates with their words, the menu's corner at corner; lit is the entry a click performs
// (CellMenu's entries: 0 none, 1 divide, 2 remove).
void drawMenuEntries(Looks& looks, sf::Vector2i corner, MenuEntry lit);

// "life 51 s \u00b7 two cells of 50\u201399 s" in UTF-8: the target's life when it is still in
// the world, and what dividing it gives (one cell at the colony's cap).
std::string menuCaption(std::optional<double> lifeSeconds, bool twoDaughters);

// The caption beside the menu's first entry: right of the menu, or left of it where the field
// ends too soon; on a dark backing.
void drawMenuCaption(Looks& looks, sf::Vector2i corner, const std::string& caption);
