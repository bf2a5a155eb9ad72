#include "window/OpeningSize.hpp"

#include <gtest/gtest.h>

namespace {

TEST(OpeningSizeTest, WithNothingKeptTheLargestWholeMultipleOfTheFieldThatFitsOrItsShape) {
    const struct {
        sf::Vector2u desktop;
        sf::Vector2u window;
    } cases[] = {
        {{3840, 2160}, {2732, 1536}}, // twice the field: each of its pixels a square of four
        {{2560, 1440}, {1366, 768}},  // not room enough for twice
        {{1920, 1080}, {1366, 768}},  {{1920, 1400}, {1366, 768}},
        {{2772, 1616}, {2732, 1536}}, // just room for twice and the margins
        {{2771, 1616}, {1366, 768}},  {{5120, 2880}, {4098, 2304}},
        {{1406, 848}, {1366, 768}}, // just room for the margins
        {{1405, 848}, {1365, 767}},   {{1366, 768}, {1224, 688}},
        {{1280, 720}, {1138, 640}},   {{1024, 600}, {925, 520}},
        {{800, 2000}, {760, 427}}, // a tall screen: the width sets the scale
        {{10, 10}, {1, 1}},        // nothing fits: the smallest window rather than none
    };
    for (const auto& c : cases) {
        EXPECT_EQ(openingWindowSize(c.desktop), c.window) << c.desktop.x << 'x' << c.desktop.y;
    }
}

TEST(OpeningSizeTest, AKeptSizeOpensAsItWasUnlessItIsLargerThanTodaysDesktopThenItFitsTheRoom) {
    const struct {
        sf::Vector2u kept;
        sf::Vector2u desktop;
        sf::Vector2u window;
    } cases[] = {
        {{1000, 700}, {1920, 1080}, {1000, 700}},
        {{1000, 700}, {1366, 768}, {1000, 700}},    // beyond the room, within the desktop
        {{1366, 768}, {1366, 768}, {1366, 768}},    // the desktop exactly
        {{1367, 768}, {1366, 768}, {1225, 688}},    // a pixel more: the room
        {{300, 200}, {1920, 1080}, {300, 200}},     // small, as the player made it
        {{2732, 1536}, {1920, 1080}, {1779, 1000}}, // from a larger screen: its shape kept
        {{1900, 700}, {1366, 768}, {1326, 489}},    // too wide only
        {{1000, 1400}, {1366, 768}, {491, 688}},    // too tall only
        {{1920, 1080}, {1280, 720}, {1138, 640}},
        {{32767, 32767}, {1366, 768}, {688, 688}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keptSizeOn(c.kept, c.desktop), c.window)
            << c.kept.x << 'x' << c.kept.y << " on " << c.desktop.x << 'x' << c.desktop.y;
    }
}

} // namespace
