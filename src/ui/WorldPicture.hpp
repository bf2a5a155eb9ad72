#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>

class Looks;
class World;

// Where the frame of the boss's life bar stands; the red bar lies inside it, 2 px in.
inline const sf::Vector2f lifeBarCorner{643.0f, 444.0f};

// Draws the world as its last step left it, each thing over the ones before: the field, the boss
// with its life bar, every cell (what it carries, its halo when its life runs out, its look:
// selected, born of an expiry, or plain), the nutrients lying in the field, the frames the
// divisions showed, the way a selected cell would go, and last every cell's life on its middle.
// clockMs is the screen's own time, which the halos pulse by. Changes nothing.
void drawWorld(const World& world, Looks& looks, double clockMs);

// A cell's number as the field shows it: centred on middle, on a dark plate, in colour.
void drawCellNumber(Looks& looks, long long number, sf::Vector2f middle, sf::Color colour);
