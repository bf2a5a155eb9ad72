#pragma once

#include <SFML/System/Vector2.hpp>

class Feedback;
class Looks;
class Messages;
class World;

// Draws the texts and the menu over the world: the ATP at the bottom left, in its warning colour
// and with what was just earned and spent beside it, the open menu with its lit entry and what a
// division gives, the price beside the pointer while a cell is selected, the messages at the
// pointer, and the score at the top right.
void drawHud(const World& world, Messages& messages, const Feedback& feedback, Looks& looks,
             sf::Vector2i pointer);
