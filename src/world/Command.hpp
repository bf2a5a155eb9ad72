#pragma once

#include "world/GameSpeed.hpp"

#include <SFML/System/Vector2.hpp>

#include <cstdint>

// What the player tells the world, at a point of the field (whole pixels of its 1366 by 768,
// which may lie beyond it), or the speed the world is to run at. Where the press goes, a cell,
// the menu, is the world's to decide, so that several commands of one frame act on the world as
// the earlier ones left it.
struct Command {
    enum class Kind : std::uint8_t {
        Aim,      // the pointer moved: prices a move, or lights the menu entry under it
        Click,    // the left button: selects a cell, orders a move, or chooses the menu entry
        OpenMenu, // the right button: opens the menu on the cell under the point
        SetSpeed, // the speed button, or the speed the play-through starts at
    };

    Kind kind;
    sf::Vector2i point;                  // where, for the pointer's and the buttons' commands
    GameSpeed speed = GameSpeed::Normal; // the speed from this step on, for SetSpeed

    // The command that sets the world's speed.
    static Command setSpeed(GameSpeed speed) { return {Kind::SetSpeed, {}, speed}; }

    bool operator==(const Command& other) const {
        return kind == other.kind && point == other.point && speed == other.speed;
    }
};
