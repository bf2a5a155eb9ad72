#pragma once

#include <SFML/System/Vector2.hpp>

class Looks;
class Messages;
class World;

// Draws the texts and the menu over the world: the ATP at the bottom left, the open menu with its
// lit entry, the price beside the pointer while a cell is selected, the messages at the pointer,
// and the score at the top right.
void drawHud(const World& world, Messages& messages, Looks& looks, sf::Vector2i pointer);
