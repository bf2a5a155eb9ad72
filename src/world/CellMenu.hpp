#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

class Cell;
class World;

// The two-entry pop-up over a cell: divide it for ATP, or remove it. It stays bound to the cell it
// was opened on, which removeCell unbinds if the cell leaves the world first. Which entry is lit
// is part of the rules: it is the one a left click performs, wherever that click lands.
// The menu's entries, and none for a menu with nothing lit.
enum class MenuEntry : int { None = 0, Divide = 1, Remove = 2 };

struct CellMenu {
    static constexpr int entryWidthPx = 100;
    static constexpr int entryHeightPx = 37;

    // Where it stands: at the point it was opened at, or moved onto the field (menuCornerFor).
    sf::Vector2i corner() const;

    // The entries' areas, the first from its corner, the second below it; each takes a point
    // inside it or on its right or bottom edge.
    sf::IntRect divideArea() const;
    sf::IntRect removeArea() const;

    bool open = false;
    sf::Vector2i openedAt;           // the pointer's point at the right press that opened it
    MenuEntry lit = MenuEntry::None; // the entry a left click performs
    // The cell it acts on; not owned, and cleared by removeCell when the cell leaves, so the world
    // may run on under the menu without it ever reaching another cell or none.
    Cell* target = nullptr;

    // Its state, every field above in a fixed order, for a digest of the world.
    template <typename Visit>
    void visitState(Visit&& visit) const {
        visit(open), visit(openedAt), visit(lit), visit(target);
    }
};

// Right press at point: opens the menu at menuCornerFor(point) on the last cell under it that
// has not expired, with no entry lit. Over no cell, nothing changes, and an open menu stays as it
// was.
void openCellMenu(World& world, sf::Vector2i point);

// Where a menu opened at point stands: at the point, or shifted up and left (or, for a point
// beyond the field's top or left edge, down and right) by as much as it would overflow, so that
// every point of both entries is a pixel of the field.
sf::Vector2i menuCornerFor(sf::Vector2i point);

// Pointer at point while the menu is open: lights the entry under it. Off both entries the last
// one stays lit, and stays the one a left press performs.
void lightMenuEntry(World& world, sf::Vector2i point);

// Left press while the menu is open, wherever it lands: performs the lit entry on the target cell
// if it is still in the world, then closes the menu. Dividing asks for a margin of ATP beyond what
// it charges, or is refused at point; removing is free.
void chooseMenuEntry(World& world, sf::Vector2i point);
