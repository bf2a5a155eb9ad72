#pragma once

#include <SFML/System/Vector2.hpp>

// The size the game's window opens at on the player's desktop.

// Room a desktop keeps for a title bar, a frame and its panels around a new window.
constexpr unsigned desktopMarginX = 40; // pixels
constexpr unsigned desktopMarginY = 80; // pixels

// What a new window has of a desktop of desktopSize: the desktop less the margins, never below
// 1 by 1.
sf::Vector2u roomOn(sf::Vector2u desktopSize);

// With nothing kept: the largest whole multiple of the field's size that fits the room, so that
// every pixel of the field is a square of whole pixels (2732 by 1536 on a 3840 by 2160 desktop,
// the field's own 1366 by 768 on 1920 by 1080); where not even the field's own size fits, the
// largest size of its shape that does.
sf::Vector2u openingWindowSize(sf::Vector2u desktopSize);

// A kept window size as it opens on a desktop of desktopSize: as it was where it fits the desktop;
// larger (kept on a larger screen), the largest size of its own shape that fits the room.
sf::Vector2u keptSizeOn(sf::Vector2u keptSize, sf::Vector2u desktopSize);
