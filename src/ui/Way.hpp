#pragma once

#include "world/Nutrient.hpp"

#include <SFML/System/Vector2.hpp>

#include <optional>
#include <string>
#include <vector>

class Looks;
class World;

// What a move to the pointer would be, shown while a cell is selected: a dotted line from each
// selected cell to the point the price was worked out for, a ring around each glucose the way
// would sweep, and beside the point the price and what those glucose pay, "cost 70 \u00b7 +30",
// in red when the price is the larger.
struct Way {
    std::vector<sf::Vector2f> from;     // the middles of the selected cells
    sf::Vector2i to;                    // the point priced
    std::vector<const Nutrient*> swept; // the glucose the way would sweep
    double price = 0.0;
    double gain = 0.0;
};

// The way while a cell is selected, a price has been worked out and the menu is closed; nothing
// otherwise.
std::optional<Way> wayOf(const World& world);

// "cost 70 \u00b7 +30" in UTF-8: the price truncated toward zero, and the gain.
std::string wayLabel(double price, double gain);

// Whether the move costs more than its way brings, in whole ATP as the label shows them.
bool costsMoreThanItBrings(double price, double gain);

// The line, the rings and the label's dark backing, over the field's things.
void drawWayOnField(const Way& way, Looks& looks);

// The label beside the point, at least 16 px in the field's pixels, over its backing; left of
// the point where the field ends too soon on its right.
void drawWayLabelBacking(Looks& looks, double price, double gain, sf::Vector2i point);
void drawWayLabel(Looks& looks, double price, double gain, sf::Vector2i point);

// The ring around a glucose of the kind lying at corner, as the way draws it.
void drawRing(Looks& looks, NutrientKind kind, sf::Vector2f corner);
