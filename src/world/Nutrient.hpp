#pragma once

#include <SFML/Graphics/Sprite.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class Cell;

// One collectable particle: a sprite and its digestion. A nutrient belongs to exactly one list,
// which owns it: the field's, or the list of the one cell that absorbed it.
class Nutrient {
  public:
    static constexpr std::int32_t Absorb = 0; // a touching cell takes it in and carries it
    static constexpr std::int32_t Attach = 1; // touching cells hold on to it where it lies

    Nutrient(sf::Sprite sprite, std::uint32_t yield, std::int32_t mode, double time,
             std::uint32_t cellsRequired);

    sf::Sprite getSprite() const { return sprite; }

    // Runs the digestion timer down by frameTime (ms); an attach-mode nutrient only while at
    // least cellsRequired cells hold it. Sets digested once the time is at or below zero.
    void update(double frameTime);

    // Releases the first entry equal to cell, clearing the cell's link; a cell that is not listed
    // is left alone.
    void detach(Cell* cell);

    // Clears the link of every attached cell and empties the list: the nutrient is about to go,
    // and the cells may hold on to another one.
    void releaseAll();

    sf::Sprite sprite;                // its position is the nutrient's
    std::uint32_t yield;              // 1 pays ATP; more breaks up into that many smaller ones
    std::int32_t mode;                // Absorb or Attach
    std::vector<Cell*> attachedCells; // not owned; always empty in absorb mode
    double timeLeft;                  // ms of digestion still to run; may end below zero
    bool digested = false;            // never cleared
    std::uint32_t cellsRequired;      // attach mode: cells needed for digestion to run
};

// The kinds differ only in their constants. Each is sliced into a plain Nutrient as it is made,
// so every nutrient is stored and destroyed as exactly that.
struct Glucose1 : Nutrient {
    explicit Glucose1(sf::Sprite sprite);
};
struct Glucose2 : Nutrient {
    explicit Glucose2(sf::Sprite sprite);
};
struct Glucose3 : Nutrient {
    explicit Glucose3(sf::Sprite sprite);
};
struct Lipid1 : Nutrient {
    explicit Lipid1(sf::Sprite sprite);
};

enum class NutrientKind { Glucose1, Glucose2, Glucose3, Lipid1 };

// The registry key of the kind's image.
const char* textureKeyOf(NutrientKind kind);

// A nutrient of the kind, from a sprite that already carries the kind's texture and position.
std::unique_ptr<Nutrient> makeNutrient(NutrientKind kind, sf::Sprite sprite);
