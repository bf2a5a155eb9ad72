#include "ui/WorldPicture.hpp"

#include "assets/GameAssets.hpp"
#include "ui/LifeWarning.hpp"
#include "ui/Looks.hpp"
#include "ui/Marks.hpp"
#include "ui/Way.hpp"
#include "world/WholeNumber.hpp"
#include "world/World.hpp"

#include <SFML/Graphics/Sprite.hpp>

#include <algorithm>

namespace {
constexpr float barMarginPx = 2.0f;
// The dark plate under a cell's number: no art of the field ever touches a digit.
constexpr float numberPlateSidePx = 6.0f;
constexpr float numberPlateEndPx = 4.0f;
const sf::Color numberPlateColour(8, 20, 26, 235);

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

const char* lookOf(const Cell& cell) {
    return cell.selected ? key::cellSelected : cell.bornOfExpiry ? key::cellShortLived : key::cell1;
}

void drawCell(const Cell& cell, Looks& looks, double clockMs) {
    // What it carries lies under it; one swallowed in this step shows nowhere yet.
    for (const auto& carried : cell.absorbed) {
        if (carried->inSlot) {
            drawImage(looks, textureKeyOf(carried->kind), carried->position);
        }
    }
    const sf::Vector2f p = cell.getPosition();
    const LifeWarning warning = lifeWarningOf(cell.life);
    if (warning != LifeWarning::None) {
        sf::Sprite halo(looks.cellHalo);
        halo.setPosition(p - sf::Vector2f(haloReachPx, haloReachPx));
        halo.setColor(lifeHaloColour(warning, clockMs));
        looks.canvas.draw(halo);
    }
    drawImage(looks, lookOf(cell), p);
}
} // namespace

void drawCellNumber(Looks& looks, long long number, sf::Vector2f middle, sf::Color colour) {
    NumberLabels& labels = looks.lifeLabels;
    const sf::FloatRect ink = labels.inkOf(number);
    // The number's ink centred on the middle, its corner on a whole pixel of the field.
    const sf::Vector2f corner(std::round(middle.x - ink.left - ink.width / 2.f),
                              std::round(middle.y - ink.top - ink.height / 2.f));
    // At least as wide as two digits, so every cell's plate is one size and a single digit is
    // read as easily as two.
    const float width = std::max(ink.width, labels.inkOf(88).width) + 2 * numberPlateSidePx;
    const float inkMiddle = corner.x + ink.left + ink.width / 2.f;
    looks.canvas.fill({std::round(inkMiddle - width / 2.f), corner.y + ink.top - numberPlateEndPx,
                       std::round(width), ink.height + 2 * numberPlateEndPx},
                      numberPlateColour);
    labels.draw(looks.canvas, number, corner, colour);
}

void drawWorld(const World& world, Looks& looks, double clockMs) {
    // The field is opaque: copying it costs less than blending it, and looks the same.
    looks.canvas.draw(sf::Sprite(looks.image(key::background)), sf::BlendNone);
    drawBoss(world.boss, looks);
    for (const auto& cell : world.cells) {
        drawCell(*cell, looks, clockMs);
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
    if (const std::optional<Way> way = wayOf(world)) {
        drawWayOnField(*way, looks);
    }
    // Last of all, so that nothing on the field ever covers a cell's life.
    for (const auto& cell : world.cells) {
        const sf::Vector2f middle =
            cell->getPosition() + sf::Vector2f(static_cast<float>(cell->size.x / 2),
                                               static_cast<float>(cell->size.y / 2));
        drawCellNumber(looks, truncatedWhole(cell->life), middle,
                       lifeNumberColour(lifeWarningOf(cell->life)));
    }
}
