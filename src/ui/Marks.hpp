#pragma once

#include <SFML/Graphics/Image.hpp>

// Pictures the screen draws to mark things, made from the game's own images when it starts.

// How far a halo reaches beyond the picture it surrounds, in pixels.
constexpr unsigned haloReachPx = 4;

// A white halo hugging the outline of picture's opaque part, reaching haloReachPx beyond it and
// fading outwards; transparent over the picture itself. Larger than picture by haloReachPx on
// every side.
sf::Image haloAround(const sf::Image& picture);

// A white ring around a picture of size, 2 px thick, a few pixels clear of it; its image is
// larger than size by ringMarginPx on every side.
constexpr unsigned ringMarginPx = 6;
sf::Image ringAround(sf::Vector2u size);
