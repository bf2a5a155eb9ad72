#pragma once

#include <SFML/System/Vector2.hpp>

#include <optional>

// A cell's way to where it was sent: the corner it travels to, its velocity, and which way it
// heads on each axis. The one description of a move, for the cell that makes it and for the
// question of what a move would bring.
struct Course {
    sf::Vector2f target;       // the top-left corner it travels to
    sf::Vector2f velocity;     // px per ms
    bool headingRight = false; // at the order the target lay strictly to the right
    bool headingDown = false;  // at the order the target lay strictly below

    // The course of a cell of size whose corner stands at from, sent to the field pixel point:
    // its middle heads there at about 0.6 px per ms. A point where it already is gives no speed.
    static Course to(sf::Vector2f from, sf::Vector2i size, sf::Vector2i point);

    // The corner one frame of frameTime takes a cell at corner to, or nothing when it has arrived:
    // when neither axis is still short of the target. In a frame with time to step, an axis whose
    // step no longer moves the cell counts as there.
    std::optional<sf::Vector2f> step(sf::Vector2f corner, double frameTime) const;
};
