/*
 * Runs one nutrient's digestion clock and keeps its links with the cells holding it two-sided:
 * when an entry leaves attachedCells, that cell's attachedTo and attached are cleared in the same
 * call. update only marks the nutrient digested; acting on it is left to the caller.
 */
#include "world/Nutrient.hpp"

#include "assets/HitTests.hpp"
#include "world/Cell.hpp"

#include <algorithm>
#include <utility>

Nutrient::Nutrient(NutrientKind kind, sf::Vector2f position, sf::Vector2i size)
    : kind(kind), position(position), size(size), pieces(rulesOf(kind).pieces),
      digestion(rulesOf(kind).digestion), timeLeft(rulesOf(kind).digestMs),
      cellsRequired(rulesOf(kind).cellsRequired) {}

void Nutrient::update(double frameTime) {
    if (digestion == Digestion::Attach && attachedCells.size() < cellsRequired) {
        return; // a lipid waits, keeping its time, until enough cells hold it
    }
    timeLeft -= frameTime;
    if (timeLeft <= 0.0) {
        digested = true;
    }
}

void Nutrient::detach(Cell* cell) {
    const auto entry = std::find(attachedCells.begin(), attachedCells.end(), cell);
    // An unlisted cell may be holding another nutrient, so its link must stay.
    if (entry == attachedCells.end()) {
        return;
    }
    cell->attachedTo = nullptr;
    cell->attached = false;
    attachedCells.erase(entry);
}

void Nutrient::releaseAll() {
    // Clearing the links first and the list afterwards avoids erasing entries while the loop walks
    // them.
    for (Cell* cell : attachedCells) {
        cell->attachedTo = nullptr;
        cell->attached = false;
    }
    attachedCells.clear();
}

sf::FloatRect Nutrient::area() const {
    return areaAt(position, size);
}

bool Nutrient::touches(const sf::FloatRect& body) const {
    return rectsOverlap(area(), body);
}

std::unique_ptr<Nutrient> makeNutrient(NutrientKind kind, sf::Vector2f position,
                                       sf::Vector2i size) {
    return std::make_unique<Nutrient>(kind, position, size);
}
