#include "world/Colony.hpp"

#include "world/FieldPlacement.hpp"
#include "world/FieldSize.hpp"
#include "world/World.hpp"

namespace {
constexpr int lifeRangeSeconds = longestLifeSeconds - shortestLifeSeconds + 1;
constexpr double expiredDaughterLifeSeconds = 10.0;
constexpr float daughterGapPx = 10.0f;

int randomLife(Random& random) {
    return random.next() % lifeRangeSeconds + shortestLifeSeconds;
}

void startDivision(World& world, std::size_t index) {
    const Cell& cell = *world.cells[index];
    world.note(cell.expired ? Cue::Expiry : Cue::Division, cell.getPosition());
    Division division;
    division.position = cell.getPosition();
    division.cellExpired = cell.expired;
    // The parent's own place is always free for one daughter; a second one only below the cap.
    division.daughters = colonySize(world) < colonyCap ? 2 : 1;
    world.divisions.push_back(std::move(division));
    removeCell(world, index);
}

void completeDivision(World& world, const Division& division) {
    const int drawn = randomLife(world.random);
    const double life = division.cellExpired ? expiredDaughterLifeSeconds : drawn;
    if (division.daughters >= 1) {
        addCell(world, division.position, life);
        world.cells.back()->bornOfExpiry = division.cellExpired;
    }
    if (division.daughters >= 2) {
        addCell(world, secondDaughterCorner(division.position, world.shapes.cell), life);
        world.cells.back()->bornOfExpiry = division.cellExpired;
    }
}
} // namespace

sf::Vector2f secondDaughterCorner(sf::Vector2f parentCorner, sf::Vector2i cellSize) {
    // Halved as unsigned sizes, as the pictures' own sizes are.
    const sf::Vector2u size(cellSize);
    const sf::Vector2f half(static_cast<float>(size.x / 2), static_cast<float>(size.y / 2));
    const sf::Vector2f corner = parentCorner + half + sf::Vector2f(daughterGapPx, daughterGapPx);
    // A daughter beyond the right or bottom edge would be out of the player's reach for good, and
    // so would all its line: it takes the nearest place whose middle lies on the field.
    // Where it stands on the field already, its corner is the one it always had, to the bit.
    const auto onField = [](float corner, float half, unsigned side) {
        const float middle = corner + half;
        return middle < 0.0f                       ? -half
               : middle > static_cast<float>(side) ? static_cast<float>(side) - half
                                                   : corner;
    };
    return {onField(corner.x, half.x, fieldWidth), onField(corner.y, half.y, fieldHeight)};
}

std::size_t colonySize(const World& world) {
    std::size_t size = world.cells.size();
    for (const Division& division : world.divisions) {
        size += static_cast<std::size_t>(division.daughters);
    }
    return size;
}

void addCell(World& world, const sf::Vector2f& position, double lifeSeconds) {
    world.cells.push_back(std::make_unique<Cell>(position, world.shapes.cell, lifeSeconds));
}

void placeFirstCell(World& world) {
    const sf::Vector2f corner = randomCornerInField(world.random, world.shapes.cell, 0);
    const int life = randomLife(world.random);
    addCell(world, corner, life);
}

void removeCell(World& world, std::size_t index) {
    Cell& cell = *world.cells[index];
    if (cell.attachedTo) {
        cell.attachedTo->detach(&cell);
    }
    if (cell.touchingBoss) {
        --world.boss.touchingCells;
        cell.touchingBoss = false;
    }
    if (world.menu.target == &cell) {
        world.menu.target = nullptr; // the menu has nothing left to act on
    }
    world.cells.erase(world.cells.begin() + static_cast<std::ptrdiff_t>(index));
}

void updateColony(World& world, double frameTime) {
    const double upkeep = frameTime / 1000.0; // 1 ATP per second per cell
    for (std::size_t i = 0; i < world.cells.size();) {
        Cell& cell = *world.cells[i];
        world.atp -= upkeep;
        if (cell.life <= 0.0 && !cell.expired && !cell.dividing) {
            cell.expired = true;
            cell.dividing = true;
        }
        if (cell.dividing) {
            startDivision(world, i); // the cell behind moves into place i and is visited next
        } else {
            ++i;
        }
    }
}

void updateCells(World& world, double frameTime) {
    for (const auto& cell : world.cells) {
        cell->update(frameTime, world);
    }
}

void updateDivisions(World& world, double frameTime) {
    for (std::size_t i = 0; i < world.divisions.size();) {
        Division& division = world.divisions[i];
        if (!division.finished) {
            division.advance(frameTime);
            ++i;
            continue;
        }
        completeDivision(world, division);
        world.divisions.erase(world.divisions.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
