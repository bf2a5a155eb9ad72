#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Cell;

enum class NutrientKind { Glucose1, Glucose2, Glucose3, Lipid1 };

constexpr std::array<NutrientKind, 4> nutrientKinds{NutrientKind::Glucose1, NutrientKind::Glucose2,
                                                    NutrientKind::Glucose3, NutrientKind::Lipid1};

// One collectable particle and its digestion. A nutrient belongs to exactly one list, which owns
// it: the field's, or the list of the one cell that absorbed it.
class Nutrient {
  public:
    static constexpr std::int32_t Absorb = 0; // a touching cell takes it in and carries it
    static constexpr std::int32_t Attach = 1; // touching cells hold on to it where it lies

    Nutrient(NutrientKind kind, sf::Vector2f position, sf::Vector2i size, std::uint32_t yield,
             std::int32_t mode, double time, std::uint32_t cellsRequired);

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
    std::uint32_t yield;              // 1 pays ATP; more breaks up into that many smaller ones
    std::int32_t mode;                // Absorb or Attach
    std::vector<Cell*> attachedCells; // not owned; always empty in absorb mode
    double timeLeft;                  // ms of digestion still to run; may end below zero
    bool digested = false;            // never cleared
    std::uint32_t cellsRequired;      // attach mode: cells needed for digestion to run
    // Carried and put in its place on the cell by a digestion pass. One swallowed in this step
    // has not been yet: it shows nowhere until the next.
    bool inSlot = false;
};

// The kinds differ only in their constants. Each is sliced into a plain Nutrient as it is made,
// so every nutrient is stored and destroyed as exactly that.
struct Glucose1 : Nutrient {
    Glucose1(sf::Vector2f position, sf::Vector2i size);
};
struct Glucose2 : Nutrient {
    Glucose2(sf::Vector2f position, sf::Vector2i size);
};
struct Glucose3 : Nutrient {
    Glucose3(sf::Vector2f position, sf::Vector2i size);
};
struct Lipid1 : Nutrient {
    Lipid1(sf::Vector2f position, sf::Vector2i size);
};

// What a small glucose pays once digested; the larger ones break into that many small ones.
constexpr double glucoseAtp = 30.0;

// The ATP a swallowed nutrient of the kind pays once it and all it breaks into are digested: 30,
// 90 and 210 for the three glucose; nothing for a lipid, which no cell swallows.
double atpWorthOf(NutrientKind kind);

// The registry key of the kind's image.
const char* textureKeyOf(NutrientKind kind);

// A nutrient of the kind at position, its picture of size.
std::unique_ptr<Nutrient> makeNutrient(NutrientKind kind, sf::Vector2f position, sf::Vector2i size);
