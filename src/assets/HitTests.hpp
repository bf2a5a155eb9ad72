#pragma once

#include "assets/Outline.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <vector>

// The area a picture of size covers with its top-left corner at corner. No picture of the game is
// scaled, rotated or given an origin.
sf::FloatRect areaAt(sf::Vector2f corner, sf::Vector2i size);

// Strict overlap: rectangles that only share an edge or a corner do not overlap, and any NaN
// makes the answer false. Sums are formed in single precision.
bool rectsOverlap(const sf::FloatRect& a, const sf::FloatRect& b);

// left < x <= left + width and top < y <= top + height: the left and top edges lie outside, the
// right and bottom edges inside (the reverse of sf::Rect::contains). Exact for any ints.
bool pointInRect(const sf::IntRect& area, const sf::Vector2i& point);

// Even-odd rule with a ray towards +x, in integer arithmetic with division truncated toward
// zero. For an axis-parallel square the left and top edges count as inside, the right and bottom
// edges as outside. No points: always outside. Exact for any ints: every step is widened until
// nothing can overflow.
bool pointInPolygon(int x, int y, const std::vector<sf::Vector2i>& points);

// pointInPolygon against the outline shifted to (originX, originY), also where the shifted
// points would lie beyond an int.
bool pointInOutline(int x, int y, int originX, int originY, const Outline& outline);
