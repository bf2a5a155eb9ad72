#pragma once

#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>

// The field's own size: every rule and every coordinate of the world lives in it, whatever size
// the window has.
constexpr unsigned fieldWidth = 1366; // pixels
constexpr unsigned fieldHeight = 768; // pixels

// Room a desktop keeps for a title bar, a frame and its panels around a new window.
constexpr unsigned desktopMarginX = 40; // pixels
constexpr unsigned desktopMarginY = 80; // pixels

// Shows the whole field at the largest uniform scale that fits a window of windowSize, centred on
// whole pixels; the bars beside or above it are outside the viewport, left to the clear colour. A
// window with no area gets the field over all of it.
sf::View fittedFieldView(sf::Vector2u windowSize);

// The size to open the window at on a desktop of desktopSize: the field's own where it fits with
// the margins, otherwise the largest size of the field's shape that does (never below 1 by 1).
sf::Vector2u openingWindowSize(sf::Vector2u desktopSize);
