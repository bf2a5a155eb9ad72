#include "ui/WorldPicture.hpp"

#include "assets/GameAssets.hpp"
#include "ui/Looks.hpp"
#include "world/WholeNumber.hpp"
#include "world/World.hpp"

#include <SFML/Graphics/Sprite.hpp>

#include <algorithm>

namespace {
constexpr float barMarginPx = 2.0f;

void drawImage(Looks& looks, const char* imageKey, sf::Vector2f corner) {
    sf::Sprite sprite(looks.image(imageKey));
    sprite.setPosition(corner);
    looks.canvas.draw(sprite);
}

void drawBoss(const Boss& boss, Looks& looks) {
    drawImage(looks, key::boss, Boss::corner);
    drawImage(looks, key::lifeBoss, lifeBarCorner);
    // Past zero the bar stays empty rather than growing out of its frame to the left.
    const sf::Vector2f corner = lifeBarCorner + sf::Vector2f(barMarginPx, barMarginPx);
    const float height =
        static_cast<float>(looks.image(key::lifeBoss).getSize().y) - 2.0f * barMarginPx;
    looks.canvas.fill({corner.x, corner.y, static_cast<float>(std::max(boss.life, 0)), height},
                      sf::Color::Red);
}

void drawCell(const Cell& cell, Looks& looks) {
    // What it carries lies under it; one swallowed in this step shows nowhere yet.
    for (const auto& carried : cell.absorbed) {
        if (carried->inSlot) {
            drawImage(looks, textureKeyOf(carried->kind), carried->position);
        }
    }
    const sf::Vector2f p = cell.getPosition();
    drawImage(looks, cell.selected ? key::cellSelected : key::cell1, p);
    // The number's corner at the cell's middle, halved in whole pixels.
    looks.lifeLabels.draw(
        looks.canvas, truncatedWhole(cell.life),
        {p.x + static_cast<float>(cell.size.x / 2), p.y + static_cast<float>(cell.size.y / 2)});
}
} // namespace

void drawWorld(const World& world, Looks& looks) {
    // The field is opaque: copying it costs less than blending it, and looks the same.
    looks.canvas.draw(sf::Sprite(looks.image(key::background)), sf::BlendNone);
    drawBoss(world.boss, looks);
    for (const auto& cell : world.cells) {
        drawCell(*cell, looks);
    }
    for (const auto& nutrient : world.nutrients) {
        drawImage(looks, textureKeyOf(nutrient->kind), nutrient->position);
    }
    for (const Animation& division : world.divisions) {
        if (!division.frames.empty()) {
            drawImage(looks, division.frames[static_cast<std::size_t>(division.shown)].image,
                      division.position);
        }
    }
}
