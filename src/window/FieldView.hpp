#pragma once

#include "draw/PixelGrid.hpp"
#include "world/FieldSize.hpp"

#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>

// Shows the whole field at the largest uniform scale that fits a window of windowSize, centred on
// whole pixels; the bars beside or above it are outside the viewport, left to the clear colour. A
// window with no area gets the field over all of it.
sf::View fittedFieldView(sf::Vector2u windowSize);

// The largest size of the field's shape that fits room, on whole pixels (never below 1 by 1).
sf::Vector2u fieldFittedInto(sf::Vector2u room);

// How the field's pixels lie on the window's under fittedFieldView(windowSize): the texts the
// window shows are rasterized on it.
PixelGrid pixelGridFor(sf::Vector2u windowSize);
