#include "world/Colony.hpp"

#include "app/Game.hpp"
#include "assets/GameAssets.hpp"
#include "world/FieldPlacement.hpp"

#include <cstdlib>

namespace {
constexpr int lifeRangeSeconds = 50;
constexpr int shortestLifeSeconds = 50;
constexpr double expiredDaughterLifeSeconds = 10.0;
constexpr float daughterGapPx = 10.0f;

int randomLife() {
    return std::rand() % lifeRangeSeconds + shortestLifeSeconds;
}

void startDivision(Game& game, std::size_t index) {
    const Cell& cell = *game.cells[index];
    game.cues.push_back(cell.expired ? Cue::Expiry : Cue::Division);
    Animation division = game.divisionTemplate;
    division.position = cell.getPosition();
    division.cellExpired = cell.expired;
    // The parent's own place is always free for one daughter; a second one only below the cap.
    division.daughters = colonySize(game) < colonyCap ? 2 : 1;
    game.divisions.push_back(std::move(division));
    removeCell(game, index);
}

void completeDivision(Game& game, const Animation& division) {
    const int drawn = randomLife();
    const double life = division.cellExpired ? expiredDaughterLifeSeconds : drawn;
    if (division.daughters >= 1) {
        addCell(game, division.position, life);
    }
    if (division.daughters >= 2) {
        const sf::Vector2u size = textureOf(*game.registry, key::cell1).getSize();
        const sf::Vector2f& corner = division.position;
        addCell(game,
                {corner.x + static_cast<float>(size.x / 2) + daughterGapPx,
                 corner.y + static_cast<float>(size.y / 2) + daughterGapPx},
                life);
    }
}
} // namespace

std::size_t colonySize(const Game& game) {
    std::size_t size = game.cells.size();
    for (const Animation& division : game.divisions) {
        size += static_cast<std::size_t>(division.daughters);
    }
    return size;
}

void addCell(Game& game, const sf::Vector2f& position, double lifeSeconds) {
    const sf::Texture& normal = textureOf(*game.registry, key::cell1);
    sf::Sprite sprite(normal);
    sprite.setPosition(position);
    game.cells.push_back(std::make_unique<Cell>(
        sprite, &normal, &textureOf(*game.registry, key::cellSelected), lifeSeconds));
}

void placeFirstCell(Game& game) {
    const sf::Vector2u size = textureOf(*game.registry, key::cell1).getSize();
    const sf::Vector2f corner = randomCornerInField(sf::Vector2i(size), 0);
    const int life = randomLife();
    addCell(game, corner, life);
}

void removeCell(Game& game, std::size_t index) {
    Cell& cell = *game.cells[index];
    if (cell.attachedTo) {
        cell.attachedTo->detach(&cell);
    }
    if (cell.touchingBoss && game.boss) {
        --game.boss->touchingCells;
        cell.touchingBoss = false;
    }
    if (game.targetCell == &cell) {
        game.targetCell = nullptr; // the menu has nothing left to act on
    }
    game.cells.erase(game.cells.begin() + static_cast<std::ptrdiff_t>(index));
}

void updateColony(Game& game, double frameTime) {
    const double upkeep = frameTime / 1000.0; // 1 ATP per second per cell
    for (std::size_t i = 0; i < game.cells.size();) {
        Cell& cell = *game.cells[i];
        game.atp -= upkeep;
        if (cell.life <= 0.0 && !cell.expired && !cell.dividing) {
            cell.expired = true;
            cell.dividing = true;
        }
        if (cell.dividing) {
            startDivision(game, i); // the cell behind moves into place i and is visited next
        } else {
            ++i;
        }
    }
}

void updateCells(Game& game, double frameTime) {
    for (const auto& cell : game.cells) {
        cell->update(frameTime, game);
    }
}

void drawCells(Game& game) {
    for (const auto& cell : game.cells) {
        cell->draw(game);
    }
}

void drawDivisions(Game& game) {
    for (const Animation& division : game.divisions) {
        if (!division.finished && !division.frames.empty()) {
            sf::Sprite sprite = division.getCurrentFrame().getSprite();
            sprite.setPosition(division.position);
            game.canvas.draw(sprite);
        }
    }
}

void updateDivisions(Game& game, double frameTime) {
    for (std::size_t i = 0; i < game.divisions.size();) {
        Animation& division = game.divisions[i];
        if (!division.finished) {
            division.play(frameTime, game.canvas);
            ++i;
            continue;
        }
        completeDivision(game, division);
        game.divisions.erase(game.divisions.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
