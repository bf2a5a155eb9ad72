#include "window/FieldView.hpp"

#include <gtest/gtest.h>

namespace {

// The viewport in whole window pixels, as SFML rounds it when it draws.
sf::IntRect viewportPixels(sf::Vector2u windowSize) {
    const sf::FloatRect v = fittedFieldView(windowSize).getViewport();
    const auto pixels = [](float share, unsigned side) {
        return static_cast<int>(0.5f + share * static_cast<float>(side));
    };
    return {pixels(v.left, windowSize.x), pixels(v.top, windowSize.y),
            pixels(v.width, windowSize.x), pixels(v.height, windowSize.y)};
}

TEST(FieldViewTest, TheFieldFillsTheLargestRectOfItsShapeCentredOnWholePixels) {
    const struct {
        sf::Vector2u window;
        sf::IntRect shown;
    } cases[] = {
        {{1366, 768}, {0, 0, 1366, 768}},  // its own size: one to one
        {{683, 384}, {0, 0, 683, 384}},    // half: still no bars
        {{1364, 743}, {21, 0, 1322, 743}}, // cut by a window manager on a 1366x768 screen
        {{1900, 1000}, {60, 0, 1779, 1000}},
        {{1000, 700}, {0, 69, 1000, 562}},
        {{1024, 768}, {0, 96, 1024, 576}},
        {{1366, 384}, {341, 0, 683, 384}},
        {{1, 1}, {0, 0, 1, 1}},
        {{4000, 1}, {1999, 0, 2, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(viewportPixels(c.window), c.shown) << c.window.x << 'x' << c.window.y;
        // Whatever the window, the view shows the field's own coordinates.
        const sf::View view = fittedFieldView(c.window);
        EXPECT_EQ(view.getSize(), sf::Vector2f(1366, 768));
        EXPECT_EQ(view.getCenter(), sf::Vector2f(683, 384));
    }
}

TEST(FieldViewTest, AWindowWithNoAreaGetsTheFieldOverAllOfIt) {
    for (const sf::Vector2u window :
         {sf::Vector2u(0, 0), sf::Vector2u(0, 500), sf::Vector2u(800, 0)}) {
        EXPECT_EQ(fittedFieldView(window).getViewport(), sf::FloatRect(0, 0, 1, 1));
    }
}

} // namespace
