// The field the end-to-end tests were written for is the field its seed still gives.
#include "support/KnownField.hpp"
#include "assets/HitTests.hpp"
#include "support/WorldShapes.hpp"
#include "world/World.hpp"

#include <gtest/gtest.h>

namespace {

TEST(KnownField, IsTheFieldTheEndToEndTestsWereWrittenFor) {
    World world(gameShapes(), knownField::seed);
    ASSERT_EQ(world.cells.size(), 1u);
    EXPECT_EQ(world.cells[0]->getPosition(), sf::Vector2f(knownField::cellCorner));
    EXPECT_EQ(world.cells[0]->size, knownField::cellSize);
    EXPECT_EQ(world.cells[0]->life, knownField::cellLife);
    EXPECT_TRUE(world.cells[0]->contains(world.shapes.cellOutline, knownField::cellMiddle()));
    // Thirty seconds of play with the cell at rest: what lies where, and when.
    for (double seconds = 0; seconds <= knownField::cornersClearSeconds; seconds += 0.016) {
        for (const auto& nutrient : world.nutrients) {
            const sf::FloatRect area = areaAt(nutrient->position, nutrient->size);
            if (seconds <= knownField::clearWaySeconds) {
                ASSERT_FALSE(rectsOverlap(area, knownField::clearWay))
                    << "at " << seconds << " s, a nutrient at " << area.left << ',' << area.top;
            }
            for (const sf::FloatRect& corner :
                 {knownField::scoreCorner, knownField::atpCorner, knownField::buttonsCorner}) {
                ASSERT_FALSE(rectsOverlap(area, corner))
                    << "at " << seconds << " s, a nutrient at " << area.left << ',' << area.top;
            }
        }
        world.step(16.0, {});
    }
}

} // namespace
