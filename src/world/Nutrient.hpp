#pragma once

#include "world/NutrientKinds.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class Cell;

// One collectable particle and its digestion. A nutrient belongs to exactly one list, which owns
// it: the field's, or the list of the one cell that absorbed it.
class Nutrient {
  public:
    // A fresh nutrient of the kind, its picture of size with its corner at position.
    Nutrient(NutrientKind kind, sf::Vector2f position, sf::Vector2i size);

    // Runs the digestion timer down by frameTime (ms); an attach-mode nutrient only while at
    // least cellsRequired cells hold it. Sets digested once the time is at or below zero.
    void update(double frameTime);

    // Releases the first entry equal to cell, clearing the cell's link; a cell that is not listed
    // is left alone.
    void detach(Cell* cell);

    // Clears the link of every attached cell and empties the list: the nutrient is about to go,
    // and the cells may hold on to another one.
    void releaseAll();

    // The area its picture covers.
    sf::FloatRect area() const;
    // The contact test of a travelling cell whose picture covers body: strict overlap.
    bool touches(const sf::FloatRect& body) const;

    NutrientKind kind;
    sf::Vector2f position;            // its picture's top-left corner
    sf::Vector2i size;                // its picture's
    std::uint32_t pieces;             // the kind's: 1 pays ATP; more breaks up into that many
    Digestion digestion;              // the kind's
    std::vector<Cell*> attachedCells; // not owned; always empty when absorbed
    double timeLeft;                  // ms of digestion still to run; may end below zero
    bool digested = false;            // never cleared
    std::uint32_t cellsRequired;      // the kind's: cells needed for an attached one's digestion
    // Carried and put in its place on the cell by a digestion pass. One swallowed in this step
    // has not been yet: it shows nowhere until the next.
    bool inSlot = false;

    // Its state, every field above in a fixed order, for a digest of the world.
    template <typename Visit>
    void visitState(Visit&& visit) const {
        visit(kind), visit(position), visit(size), visit(pieces), visit(digestion);
        visit(timeLeft), visit(digested), visit(cellsRequired), visit(inSlot);
        visit(attachedCells);
    }
};

// A nutrient of the kind at position, its picture of size.
std::unique_ptr<Nutrient> makeNutrient(NutrientKind kind, sf::Vector2f position, sf::Vector2i size);
