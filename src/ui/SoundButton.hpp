#pragma once

#include <SFML/System/Vector2.hpp>

class Game;

// The sound button in the field's top-left corner: its picture shows what plays, and a left click
// in its square cycles that, in every state of the game, and is never a game command.

constexpr int soundButtonSidePx = 48; // the square from (0, 0) that takes its clicks

// Whether a point of the field lies on the button: 0 <= x < 48 and 0 <= y < 48.
bool onSoundButton(sf::Vector2i point);

// Draws the picture of the game's sound mode over everything drawn before it.
void drawSoundButton(Game& game);
