#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <optional>

class Game;

// The buttons in a row along the top of the field from its left corner: the sound, the guide,
// fullscreen. Each takes the left clicks in its square in every state of the game, and none of
// those clicks is ever a game command. Their pictures are drawn over everything else.
enum class CornerButton { Sound, Guide, Fullscreen };

constexpr int cornerButtonSidePx = 48; // each button's square, the first from (0, 0)

// The button whose square holds the point: the i-th takes 48 i <= x < 48 (i + 1) and 0 <= y < 48.
std::optional<CornerButton> cornerButtonAt(sf::Vector2i point);

// The squares of all the buttons together, from (0, 0).
sf::IntRect cornerButtonsArea();

// Draws each button's picture, as the game's state shows it, over everything drawn before.
void drawCornerButtons(Game& game);
