#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstdint>

// The one opponent: a still picture with a life bar. It loses life only while enough cells touch
// it at once, and marks out the field where no nutrient is ever placed.
class Boss {
  public:
    static constexpr std::int32_t fullLife = 100; // also the bar's width in pixels
    static constexpr std::uint32_t cellsToHurt = 20;
    static inline const sf::Vector2f corner{547.0f, 218.0f};

    Boss(sf::Vector2i size, std::uint32_t cellsNeeded) : size(size), cellsNeeded(cellsNeeded) {}

    // Where its picture stands: no nutrient is ever placed over it, and a cell that ends a step
    // over it counts.
    sf::FloatRect area() const;

    sf::Vector2i size;               // its picture's
    std::uint32_t touchingCells = 0; // cells whose latest contact test found them on the boss
    std::uint32_t cellsNeeded;       // touching cells from which it loses life
    std::int32_t life = fullLife;    // never raised; no lower bound

    // Its state, for a digest of the world: what changes. Its size and the cells it needs are
    // the world's shapes and constants.
    template <typename Visit>
    void visitState(Visit&& visit) const {
        visit(life), visit(touchingCells);
    }
};

// The frame's life step: with enough cells on it the boss loses frameTime / 100 points, the
// result truncated toward zero, so any frame of 1 to 99 ms costs it exactly one point. Whether
// it was hurt.
bool stepBossLife(Boss& boss, double frameTime);
