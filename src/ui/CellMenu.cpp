#include "ui/CellMenu.hpp"

#include "app/Game.hpp"
#include "assets/GameAssets.hpp"
#include "assets/HitTests.hpp"
#include "ui/Hud.hpp"
#include "world/Colony.hpp"

#include <algorithm>

namespace {
constexpr int entryWidthPx = 100;
constexpr int entryHeightPx = 37;
constexpr double divideNeedsMoreThanAtp = 15.0;
constexpr double divideCostAtp = 10.0;

enum MenuEntry { noEntry = 0, divideEntry = 1, removeEntry = 2 };

void showMenuImage(Game& game, const char* imageKey) {
    // The first image ever shown sets the texture rectangle; the others show through it.
    game.menuSprite.setTexture(textureOf(*game.registry, imageKey), false);
}

void divide(Game& game, Cell& cell) {
    if (cell.dividing) {
        return; // already paid for, and due to divide this frame
    }
    if (game.atp - divideNeedsMoreThanAtp > 0.0) {
        cell.dividing = true;
        game.atp -= divideCostAtp;
    } else {
        showNotEnoughAtp(game);
    }
}

void remove(Game& game, const Cell& cell) {
    const auto place =
        std::find_if(game.cells.begin(), game.cells.end(),
                     [&](const std::unique_ptr<Cell>& each) { return each.get() == &cell; });
    if (place != game.cells.end()) {
        removeCell(game, static_cast<std::size_t>(place - game.cells.begin()));
    }
}
} // namespace

void openCellMenu(Game& game) {
    const Outline* outline = game.registry->getOutline(key::cellOutline);
    if (!outline) {
        return;
    }
    const sf::Vector2i p = game.pointerPosition();
    Cell* target = nullptr;
    for (const std::unique_ptr<Cell>& cell : game.cells) {
        if (!cell->expired && cell->contains(*outline, p)) {
            target = cell.get(); // where cells overlap, the last one in the list
        }
    }
    if (!target) {
        return;
    }
    game.inMenu = true;
    showMenuImage(game, key::menu);
    // Reopened on another cell, the menu shows no highlight, so it must perform none either.
    game.menuHover = noEntry;
    game.menuSprite.setPosition(static_cast<float>(p.x), static_cast<float>(p.y));
    game.menuRectM = {p.x, p.y, entryWidthPx, entryHeightPx};
    game.menuRectA = {p.x, p.y + entryHeightPx, entryWidthPx, entryHeightPx};
    game.targetCell = target;
}

void highlightMenuEntry(Game& game) {
    const sf::Vector2i p = game.pointerPosition();
    if (pointInRect(game.menuRectM, p)) {
        showMenuImage(game, key::menuDivide);
        game.menuHover = divideEntry;
    } else if (pointInRect(game.menuRectA, p)) {
        showMenuImage(game, key::menuRemove);
        game.menuHover = removeEntry;
    }
}

void chooseMenuEntry(Game& game) {
    // Null once the cell has divided, expired or been removed: then there is nothing to act on.
    if (Cell* target = game.targetCell) {
        if (game.menuHover == divideEntry) {
            divide(game, *target);
        } else if (game.menuHover == removeEntry) {
            remove(game, *target);
        }
    }
    game.inMenu = false;
    game.menuHover = noEntry;
    game.targetCell = nullptr;
}
