#pragma once

#include <SFML/System/Vector2.hpp>

class Looks;
class World;

// Where the frame of the boss's life bar stands; the red bar lies inside it, 2 px in.
inline const sf::Vector2f lifeBarCorner{643.0f, 444.0f};

// Draws the world as its last step left it, each thing over the ones before: the field, the boss
// with its life bar, every cell (what it carries, its look, its life), the nutrients lying in the
// field, and the frames the divisions showed. Changes nothing.
void drawWorld(const World& world, Looks& looks);
