#include "window/FieldView.hpp"

#include <algorithm>
#include <cmath>

sf::Vector2u fieldFittedInto(sf::Vector2u room) {
    const double scale = std::min(static_cast<double>(room.x) / fieldWidth,
                                  static_cast<double>(room.y) / fieldHeight);
    const auto side = [&](unsigned length, unsigned limit) {
        return std::clamp(static_cast<unsigned>(std::lround(length * scale)), 1u,
                          std::max(limit, 1u));
    };
    return {side(fieldWidth, room.x), side(fieldHeight, room.y)};
}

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
