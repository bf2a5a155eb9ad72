#pragma once

#include <SFML/System/Vector2.hpp>

#include <algorithm>
#include <cmath>

// How the field's pixels lie on the window's: each field pixel is scale window pixels wide and
// high, and the field's top-left corner stands at offset in the window. A text is sharp only when
// it is rasterized in the window's own pixels: at its size times the scale, on a whole pixel.
struct PixelGrid {
    sf::Vector2f scale{1.f, 1.f};
    sf::Vector2f offset{0.f, 0.f};

    // Where a point of the field shows in the window, and back.
    sf::Vector2f toWindow(sf::Vector2f field) const {
        return {offset.x + field.x * scale.x, offset.y + field.y * scale.y};
    }
    sf::Vector2f toField(sf::Vector2f window) const {
        return {(window.x - offset.x) / scale.x, (window.y - offset.y) / scale.y};
    }

    // The whole window pixel where a point of the field shows, rounded to the nearest.
    sf::Vector2f wholePixelOf(sf::Vector2f field) const {
        const sf::Vector2f window = toWindow(field);
        return {std::round(window.x), std::round(window.y)};
    }

    // The character size, in window pixels, of a text set at fieldSize in the field's pixels.
    unsigned characterSize(unsigned fieldSize) const {
        return static_cast<unsigned>(std::max(1l, std::lround(fieldSize * scale.y)));
    }

    bool operator==(const PixelGrid& other) const {
        return scale == other.scale && offset == other.offset;
    }
};
