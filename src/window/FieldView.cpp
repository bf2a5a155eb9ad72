/*
 * Fits the field into a window as one centred whole-pixel rectangle, from which both the view and
 * the pixel grid are derived, so that sprites and texts agree.
 */
#include "window/FieldView.hpp"

#include <SFML/Graphics/Rect.hpp>

#include <algorithm>
#include <cmath>

sf::Vector2u fieldFittedInto(sf::Vector2u room) {
    // The tighter side decides: room for twice the width and three times the height gives a scale
    // of 2.
    const double scale = std::min(static_cast<double>(room.x) / fieldWidth,
                                  static_cast<double>(room.y) / fieldHeight);
    const auto side = [&](unsigned length, unsigned limit) {
        // A room of 0 still gets a limit of 1, since std::clamp needs its low bound no greater
        // than its high.
        return std::clamp(static_cast<unsigned>(std::lround(length * scale)), 1u,
                          std::max(limit, 1u));
    };
    return {side(fieldWidth, room.x), side(fieldHeight, room.y)};
}

namespace {
// Where the fitted field stands in the window, in whole pixels: SFML rounds the viewport back to
// pixels, and a field that starts half a pixel in would blur every sprite drawn one to one.
sf::IntRect fittedArea(sf::Vector2u windowSize) {
    const sf::Vector2u shown = fieldFittedInto(windowSize);
    // The unsigned differences cannot wrap: both callers turn away empty windows, and otherwise
    // shown never exceeds the window. A spare 5 pixels puts 2 before the field and 3 after.
    return {static_cast<int>((windowSize.x - shown.x) / 2),
            static_cast<int>((windowSize.y - shown.y) / 2), static_cast<int>(shown.x),
            static_cast<int>(shown.y)};
}
} // namespace

sf::View fittedFieldView(sf::Vector2u windowSize) {
    sf::View view(sf::FloatRect(0.f, 0.f, fieldWidth, fieldHeight));
    // Keeps the default viewport and avoids dividing by zero below.
    if (windowSize.x == 0 || windowSize.y == 0) {
        return view;
    }
    const sf::IntRect area = fittedArea(windowSize);
    const float width = static_cast<float>(windowSize.x);
    const float height = static_cast<float>(windowSize.y);
    view.setViewport(sf::FloatRect(
        static_cast<float>(area.left) / width, static_cast<float>(area.top) / height,
        static_cast<float>(area.width) / width, static_cast<float>(area.height) / height));
    return view;
}

PixelGrid pixelGridFor(sf::Vector2u windowSize) {
    if (windowSize.x == 0 || windowSize.y == 0) {
        return {};
    }
    const sf::IntRect area = fittedArea(windowSize);
    // Taken from the rounded area, so the two scales may differ slightly.
    return {{static_cast<float>(area.width) / static_cast<float>(fieldWidth),
             static_cast<float>(area.height) / static_cast<float>(fieldHeight)},
            {static_cast<float>(area.left), static_cast<float>(area.top)}};
}
