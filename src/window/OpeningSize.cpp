/*
 * Works out window sizes from the desktop's size, for a first opening and for a kept size. Both
 * start from roomOn, whose sides are at least 1.
 */
#include "window/OpeningSize.hpp"

#include "window/FieldView.hpp"

#include <algorithm>
#include <cmath>

sf::Vector2u roomOn(sf::Vector2u desktopSize) {
    // Compared before subtracting, since an unsigned difference below zero would wrap to a huge
    // side.
    return {desktopSize.x > desktopMarginX ? desktopSize.x - desktopMarginX : 1,
            desktopSize.y > desktopMarginY ? desktopSize.y - desktopMarginY : 1};
}

sf::Vector2u openingWindowSize(sf::Vector2u desktopSize) {
    const sf::Vector2u room = roomOn(desktopSize);
    const unsigned times = std::min(room.x / fieldWidth, room.y / fieldHeight);
    if (times == 0) {
        return fieldFittedInto(room);
    }
    return {fieldWidth * times, fieldHeight * times};
}

sf::Vector2u keptSizeOn(sf::Vector2u keptSize, sf::Vector2u desktopSize) {
    if (keptSize.x <= desktopSize.x && keptSize.y <= desktopSize.y) {
        return keptSize;
    }
    const sf::Vector2u room = roomOn(desktopSize);
    // The smaller ratio fits both sides: 2732x1536 on a 1920x1080 desktop has room 1880x1000,
    // scale 0.651, and becomes 1779x1000.
    const double scale = std::min(static_cast<double>(room.x) / keptSize.x,
                                  static_cast<double>(room.y) / keptSize.y);
    const auto side = [&](unsigned length, unsigned limit) {
        return std::clamp(static_cast<unsigned>(std::lround(length * scale)), 1u, limit);
    };
    return {side(keptSize.x, room.x), side(keptSize.y, room.y)};
}
