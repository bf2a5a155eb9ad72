#include "app/FieldView.hpp"

#include <algorithm>
#include <cmath>

namespace {
// The field scaled by the largest factor that fits room, rounded to whole pixels.
sf::Vector2u fieldFittedInto(sf::Vector2u room) {
    const double scale = std::min(static_cast<double>(room.x) / fieldWidth,
                                  static_cast<double>(room.y) / fieldHeight);
    const auto side = [&](unsigned length, unsigned limit) {
        return std::clamp(static_cast<unsigned>(std::lround(length * scale)), 1u, limit);
    };
    return {side(fieldWidth, room.x), side(fieldHeight, room.y)};
}
} // namespace

sf::View fittedFieldView(sf::Vector2u windowSize) {
    sf::View view(sf::FloatRect(0.f, 0.f, fieldWidth, fieldHeight));
    if (windowSize.x == 0 || windowSize.y == 0) {
        return view;
    }
    const sf::Vector2u shown = fieldFittedInto(windowSize);
    // Whole pixels: SFML rounds the viewport back to pixels, and a field that starts half a
    // pixel in would blur every sprite drawn one to one.
    const unsigned left = (windowSize.x - shown.x) / 2;
    const unsigned top = (windowSize.y - shown.y) / 2;
    const float width = static_cast<float>(windowSize.x);
    const float height = static_cast<float>(windowSize.y);
    view.setViewport(
        sf::FloatRect(static_cast<float>(left) / width, static_cast<float>(top) / height,
                      static_cast<float>(shown.x) / width, static_cast<float>(shown.y) / height));
    return view;
}

sf::Vector2u openingWindowSize(sf::Vector2u desktopSize) {
    const unsigned roomX = desktopSize.x > desktopMarginX ? desktopSize.x - desktopMarginX : 1;
    const unsigned roomY = desktopSize.y > desktopMarginY ? desktopSize.y - desktopMarginY : 1;
    if (roomX >= fieldWidth && roomY >= fieldHeight) {
        return {fieldWidth, fieldHeight};
    }
    return fieldFittedInto({roomX, roomY});
}
