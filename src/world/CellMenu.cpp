#include "world/CellMenu.hpp"

#include "assets/HitTests.hpp"
#include "world/Colony.hpp"
#include "world/FieldSize.hpp"
#include "world/World.hpp"

#include <algorithm>

namespace {
constexpr double divideNeedsMoreThanAtp = 15.0;
constexpr double divideCostAtp = 10.0;

void divide(World& world, Cell& cell, sf::Vector2i point) {
    if (cell.dividing) {
        return; // already paid for, and due to divide this frame
    }
    if (world.atp - divideNeedsMoreThanAtp > 0.0) {
        cell.dividing = true;
        world.atp -= divideCostAtp;
        world.noteSpent(divideCostAtp, point);
    } else {
        world.refuse(point);
    }
}

void remove(World& world, const Cell& cell) {
    const auto place =
        std::find_if(world.cells.begin(), world.cells.end(),
                     [&](const std::unique_ptr<Cell>& each) { return each.get() == &cell; });
    if (place != world.cells.end()) {
        removeCell(world, static_cast<std::size_t>(place - world.cells.begin()));
    }
}
} // namespace

void openCellMenu(World& world, sf::Vector2i point) {
    Cell* target = nullptr;
    for (const std::unique_ptr<Cell>& cell : world.cells) {
        if (!cell->expired && cell->contains(world.shapes.cellOutline, point)) {
            target = cell.get(); // where cells overlap, the last one in the list
        }
    }
    if (!target) {
        return;
    }
    CellMenu& menu = world.menu;
    menu.open = true;
    // Reopened on another cell, the menu shows no entry lit, so it must perform none either.
    menu.lit = MenuEntry::None;
    menu.openedAt = point;
    menu.target = target;
}

sf::Vector2i CellMenu::corner() const {
    return menuCornerFor(openedAt);
}

sf::IntRect CellMenu::divideArea() const {
    const sf::Vector2i at = corner();
    return {at.x, at.y, entryWidthPx, entryHeightPx};
}

sf::IntRect CellMenu::removeArea() const {
    const sf::Vector2i at = corner();
    return {at.x, at.y + entryHeightPx, entryWidthPx, entryHeightPx};
}

sf::Vector2i menuCornerFor(sf::Vector2i point) {
    // An entry takes the points right of and below its corner, up to its width and height: the
    // last of them must still be a pixel of the field, where the pointer can reach it.
    const int right = static_cast<int>(fieldWidth) - 1 - CellMenu::entryWidthPx;
    const int bottom = static_cast<int>(fieldHeight) - 1 - 2 * CellMenu::entryHeightPx;
    return {std::clamp(point.x, 0, right), std::clamp(point.y, 0, bottom)};
}

void lightMenuEntry(World& world, sf::Vector2i point) {
    CellMenu& menu = world.menu;
    if (pointInRect(menu.divideArea(), point)) {
        menu.lit = MenuEntry::Divide;
    } else if (pointInRect(menu.removeArea(), point)) {
        menu.lit = MenuEntry::Remove;
    }
}

void chooseMenuEntry(World& world, sf::Vector2i point) {
    CellMenu& menu = world.menu;
    // Null once the cell has divided, expired or been removed: then there is nothing to act on.
    if (Cell* target = menu.target) {
        if (menu.lit == MenuEntry::Divide) {
            divide(world, *target, point);
        } else if (menu.lit == MenuEntry::Remove) {
            remove(world, *target);
        }
    }
    menu.open = false;
    menu.lit = MenuEntry::None;
    menu.target = nullptr;
}
