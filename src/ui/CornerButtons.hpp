#pragma once

#include "world/GameSpeed.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <optional>

class Looks;

// The buttons in a row along the top of the field from its left corner: the sound, the guide,
// fullscreen, the game's speed. Each takes the left clicks in its square in every state of the
// game, and none of those clicks is ever a move or a choice of the menu. Their pictures are drawn
// over everything else.
enum class CornerButton { Sound, Guide, Fullscreen, Speed };

constexpr int cornerButtonSidePx = 48; // each button's square, the first from (0, 0)

// The button whose square holds the point: the i-th takes 48 i <= x < 48 (i + 1) and 0 <= y < 48.
std::optional<CornerButton> cornerButtonAt(sf::Vector2i point);

// The squares of all the buttons together, from (0, 0).
sf::IntRect cornerButtonsArea();

// What the buttons show: the sound button the picture of what plays (a registry key), the
// fullscreen button what a click does (leave fullscreen, or go to it), the speed button the speed
// that plays.
struct CornerButtonLooks {
    const char* sound;
    bool fullscreen;
    GameSpeed speed = GameSpeed::Normal;
};

// The speed button's picture of the speed: "1×", "¾×", "½×".
const char* speedPicture(GameSpeed speed);

// Draws each button's picture over everything drawn before.
void drawCornerButtons(Looks& looks, const CornerButtonLooks& shown);
