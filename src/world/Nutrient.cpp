#include "world/Nutrient.hpp"

#include "assets/GameAssets.hpp"
#include "assets/HitTests.hpp"
#include "world/Cell.hpp"

#include <algorithm>
#include <utility>

namespace {
constexpr double glucose1DigestMs = 1000.0;
constexpr double glucose2DigestMs = 2000.0;
constexpr double glucose3DigestMs = 5000.0;
constexpr double lipid1DigestMs = 5000.0;
} // namespace

Nutrient::Nutrient(NutrientKind kind, sf::Vector2f position, sf::Vector2i size, std::uint32_t yield,
                   std::int32_t mode, double time, std::uint32_t cellsRequired)
    : kind(kind), position(position), size(size), yield(yield), mode(mode), timeLeft(time),
      cellsRequired(cellsRequired) {}

void Nutrient::update(double frameTime) {
    if (mode == Attach && attachedCells.size() < cellsRequired) {
        return; // a lipid waits, keeping its time, until enough cells hold it
    }
    timeLeft -= frameTime;
    if (timeLeft <= 0.0) {
        digested = true;
    }
}

void Nutrient::detach(Cell* cell) {
    const auto entry = std::find(attachedCells.begin(), attachedCells.end(), cell);
    if (entry == attachedCells.end()) {
        return;
    }
    cell->attachedTo = nullptr;
    cell->attached = false;
    attachedCells.erase(entry);
}

void Nutrient::releaseAll() {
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

double atpWorthOf(NutrientKind kind) {
    // A glucose pays once, or breaks into small ones that each pay once.
    const Nutrient made = *makeNutrient(kind, {}, {});
    return made.mode == Nutrient::Absorb ? glucoseAtp * made.yield : 0.0;
}

Glucose1::Glucose1(sf::Vector2f position, sf::Vector2i size)
    : Nutrient(NutrientKind::Glucose1, position, size, 1, Absorb, glucose1DigestMs, 1) {}
Glucose2::Glucose2(sf::Vector2f position, sf::Vector2i size)
    : Nutrient(NutrientKind::Glucose2, position, size, 3, Absorb, glucose2DigestMs, 2) {}
Glucose3::Glucose3(sf::Vector2f position, sf::Vector2i size)
    : Nutrient(NutrientKind::Glucose3, position, size, 7, Absorb, glucose3DigestMs, 3) {}
Lipid1::Lipid1(sf::Vector2f position, sf::Vector2i size)
    : Nutrient(NutrientKind::Lipid1, position, size, 6, Attach, lipid1DigestMs, 5) {}

const char* textureKeyOf(NutrientKind kind) {
    switch (kind) {
    case NutrientKind::Glucose1:
        return key::glucose1;
    case NutrientKind::Glucose2:
        return key::glucose2;
    case NutrientKind::Glucose3:
        return key::glucose3;
    case NutrientKind::Lipid1:
        break;
    }
    return key::lipid1;
}

std::unique_ptr<Nutrient> makeNutrient(NutrientKind kind, sf::Vector2f position,
                                       sf::Vector2i size) {
    // Copying the kind into a plain Nutrient keeps destruction through Nutrient sound without a
    // virtual destructor; the kinds add no data, so nothing is lost.
    switch (kind) {
    case NutrientKind::Glucose1:
        return std::make_unique<Nutrient>(Glucose1(position, size));
    case NutrientKind::Glucose2:
        return std::make_unique<Nutrient>(Glucose2(position, size));
    case NutrientKind::Glucose3:
        return std::make_unique<Nutrient>(Glucose3(position, size));
    case NutrientKind::Lipid1:
        break;
    }
    return std::make_unique<Nutrient>(Lipid1(position, size));
}
