#pragma once

#include "draw/DrawBatch.hpp"

#include <SFML/Graphics/Sprite.hpp>

#include <cstdint>

// The one opponent: a still image with a life bar. It loses life only while enough cells touch
// it at once, and marks out the field where no nutrient is ever placed.
class Boss {
  public:
    static constexpr std::int32_t fullLife = 100; // also the bar's width in pixels

    // Both sprites come with their textures and positions set.
    Boss(sf::Sprite sprite, sf::Sprite lifeSprite, std::uint32_t cellsNeeded);

    sf::Sprite getSprite() const { return sprite; }

    // The boss, the bar's frame, and the red bar inside the frame with a 2 px margin at the top,
    // left and bottom, as wide as the life (nothing when the life is at or below zero).
    void draw(DrawBatch& target) const;

    sf::Sprite sprite;
    sf::Sprite lifeSprite;           // the frame of the life bar
    std::uint32_t touchingCells = 0; // cells whose latest contact test found them on the boss
    std::uint32_t cellsNeeded;       // touching cells from which it loses life
    std::int32_t life = fullLife;    // never raised; no lower bound
};

// The frame's life step: with enough cells on it the boss loses frameTime / 100 points, the
// result truncated toward zero, so any frame of 1 to 99 ms costs it exactly one point. Whether
// it was hurt.
bool stepBossLife(Boss& boss, double frameTime);
