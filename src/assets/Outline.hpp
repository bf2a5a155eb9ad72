#pragma once

#include <SFML/System/Vector2.hpp>

#include <string>
#include <vector>

// A closed polygon in whole pixels, relative to the top-left corner of the sprite it traces.
// After the last point the edge returns to the first.
struct Outline {
    std::vector<sf::Vector2i> points;
};

// Splits text at every separator. k separators give k + 1 pieces; empty pieces are kept, so an
// empty text gives one empty piece.
std::vector<std::string> split(const std::string& text, char separator);

// Reads a decimal number the way atoi does: leading white space skipped, an optional sign, digits
// up to the first non-digit; no digits read as 0. Out-of-range values saturate instead of being
// undefined.
int readInt(const std::string& field);

// Parses "x:y-x:y-..." into one point per '-'-separated piece. Fields after the second are
// ignored; a piece without ':' reads as (x, 0), as the missing field reads as an empty one.
Outline parseOutline(const std::string& text);
