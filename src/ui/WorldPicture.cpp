#include "ui/WorldPicture.hpp"

#include "assets/GameAssets.hpp"
#include "ui/LifeWarning.hpp"
#include "ui/Looks.hpp"
#include "ui/Marks.hpp"
#include "ui/NutrientImages.hpp"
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
            drawImage(looks, imageOf(carried->kind), carried->position);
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
    // One plate for every cell, as wide as two digits and centred on its middle: a single digit
    // reads as easily as two, and the eye finds the number where it always is.
    const sf::FloatRect widest = labels.inkOf(88);
    const sf::Vector2f plate(std::round(widest.width + 2 * numberPlateSidePx),
                             std::round(widest.height + 2 * numberPlateEndPx));
    const sf::Vector2f plateCorner(std::round(middle.x - plate.x / 2.f),
                                   std::round(middle.y - plate.y / 2.f));
    looks.canvas.fill({plateCorner.x, plateCorner.y, plate.x, plate.y}, numberPlateColour);
    // The number's ink centred on the plate, its corner on a whole pixel of the field.
    const sf::FloatRect ink = labels.inkOf(number);
    const sf::Vector2f corner(
        std::round(plateCorner.x + plate.x / 2.f - ink.left - ink.width / 2.f),
        std::round(plateCorner.y + plate.y / 2.f - ink.top - ink.height / 2.f));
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
        drawImage(looks, imageOf(nutrient->kind), nutrient->position);
    }
    static_assert(divisionFrameImages.size() == divisionFrameCount);
    for (const Division& division : world.divisions) {
        drawImage(looks, divisionFrameImages[static_cast<std::size_t>(division.shown)],
                  division.position);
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
