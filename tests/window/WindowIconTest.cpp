/*
 * Checks that a window icon is cut from the top left 32 by 32 pixels of a larger image, and that
 * an image too short on either side gives none.
 */
#include "window/WindowIcon.hpp"

#include <gtest/gtest.h>

namespace {

// Red holds the column and green the row, so a pixel's colour tells where it came from. Both are
// cast to eight bits and would repeat from 256 on.
sf::Image patterned(unsigned width, unsigned height) {
    sf::Image image;
    image.create(width, height);
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            image.setPixel(x, y,
                           sf::Color(static_cast<sf::Uint8>(x), static_cast<sf::Uint8>(y), 7, 200));
        }
    }
    return image;
}

TEST(WindowIcon, ImagesSmallerThan32By32GiveNoIcon) {
    const sf::Vector2u sizes[] = {{0, 0}, {16, 16}, {31, 32}, {32, 31}, {100, 8}};
    for (const sf::Vector2u& size : sizes) {
        EXPECT_FALSE(iconFrom(patterned(size.x, size.y)).has_value()) << size.x << 'x' << size.y;
    }
}

TEST(WindowIcon, IsTheTopLeft32By32Block) {
    // At 64x48 a scaled or centred icon would show other colours in its corners.
    for (const sf::Vector2u& size : {sf::Vector2u(32, 32), sf::Vector2u(64, 48)}) {
        const std::optional<sf::Image> icon = iconFrom(patterned(size.x, size.y));
        ASSERT_TRUE(icon.has_value()) << size.x << 'x' << size.y;
        EXPECT_EQ(icon->getSize(), sf::Vector2u(32, 32));
        EXPECT_EQ(icon->getPixel(0, 0), sf::Color(0, 0, 7, 200));
        EXPECT_EQ(icon->getPixel(31, 0), sf::Color(31, 0, 7, 200));
        EXPECT_EQ(icon->getPixel(0, 31), sf::Color(0, 31, 7, 200));
        EXPECT_EQ(icon->getPixel(31, 31), sf::Color(31, 31, 7, 200));
    }
}

} // namespace
