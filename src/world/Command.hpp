#pragma once

#include <SFML/System/Vector2.hpp>

#include <cstdint>

// What the player tells the world, at a point of the field (whole pixels of its 1366 by 768,
// which may lie beyond it). Where the press goes, a cell, the menu, is the world's to decide, so
// that several commands of one frame act on the world as the earlier ones left it.
struct Command {
    enum class Kind : std::uint8_t {
        Aim,      // the pointer moved: prices a move, or lights the menu entry under it
        Click,    // the left button: selects a cell, orders a move, or chooses the menu entry
        OpenMenu, // the right button: opens the menu on the cell under the point
    };

    Kind kind;
    sf::Vector2i point;

    bool operator==(const Command& other) const {
        return kind == other.kind && point == other.point;
    }
};
