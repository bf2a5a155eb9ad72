/*
 * Checks which corner button, if any, a point on the field belongs to.
 */
#include "ui/CornerButtons.hpp"

#include <gtest/gtest.h>

namespace {

TEST(CornerButtonsTest, EachButtonTakesItsOwnSquareAlongTheTopOfTheField) {
    using B = CornerButton;
    // Squares are 48 px wide, so x = 47 is still the first and 48 the second. Points at -1 matter
    // because integer division rounds toward zero: -1 / 48 is 0, the first button's index.
    const struct {
        sf::Vector2i point;
        std::optional<CornerButton> button;
    } cases[] = {
        {{0, 0}, B::Sound},         {{47, 47}, B::Sound},      {{47, 0}, B::Sound},
        {{48, 0}, B::Guide},        {{95, 47}, B::Guide},      {{96, 20}, B::Fullscreen},
        {{143, 47}, B::Fullscreen}, {{144, 20}, B::Speed},     {{191, 47}, B::Speed},
        {{192, 20}, std::nullopt},  {{192, 0}, std::nullopt},  {{20, 48}, std::nullopt},
        {{-1, 20}, std::nullopt},   {{20, -1}, std::nullopt},  {{-48, 20}, std::nullopt},
        {{683, 20}, std::nullopt},  {{70, 400}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cornerButtonAt(c.point), c.button) << c.point.x << ',' << c.point.y;
    }
}

} // namespace
