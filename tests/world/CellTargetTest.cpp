#include "world/Cell.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A cell of the game's size, 68 by 73.
Cell cellAt(float x, float y) {
    return Cell({x, y}, {68, 73}, 60.0);
}

TEST(CellTargetTest, AnOrderCentresThePictureOnThePointWithIntegerHalves) {
    Cell cell = cellAt(0.0f, 0.0f);
    cell.setTarget(334, 436); // halves of 68 and 73: 34 and 36
    EXPECT_EQ(cell.target, sf::Vector2f(300.0f, 400.0f));
    cell.setTarget(-1, -1); // truncated toward zero, not floored
    EXPECT_EQ(cell.target, sf::Vector2f(-35.0f, -37.0f));
}

TEST(CellTargetTest, APointAtTheEndsOfAnIntGivesTheNearestTargetAndHeading) {
    // A recording may order a cell anywhere an int reaches; taking the half side off must not
    // overflow (the sanitizer build stops at it), and the target is the exact one, rounded.
    constexpr int least = std::numeric_limits<int>::min();
    constexpr int most = std::numeric_limits<int>::max();
    const struct {
        int x, y;
        bool right, down;
    } cases[] = {
        {least, most, false, true}, {most, least, true, false}, {least, least, false, false}};
    for (const auto& row : cases) {
        Cell cell = cellAt(0.0f, 0.0f);
        cell.setTarget(row.x, row.y);
        SCOPED_TRACE(testing::Message() << row.x << "," << row.y);
        EXPECT_EQ(cell.target.x, static_cast<float>(static_cast<double>(row.x) - 34.0));
        EXPECT_EQ(cell.target.y, static_cast<float>(static_cast<double>(row.y) - 36.0));
        EXPECT_EQ(cell.headingRight, row.right);
        EXPECT_EQ(cell.headingDown, row.down);
        EXPECT_NEAR(std::hypot(cell.velocity.x, cell.velocity.y), 0.6, 1e-6);
    }
}

TEST(CellTargetTest, TheSpeedIsAboutTenPixelsAFrameWithTheSinglePrecisionSixtieth) {
    // Straight to the right: 0.01 / float(1/60) lands on the float just below 0.6. A sixtieth in
    // double precision would give 0.6 exactly.
    Cell right = cellAt(0.0f, 0.0f);
    right.setTarget(34 + 500, 36);
    EXPECT_EQ(right.velocity.x, 0.59999996f);
    EXPECT_EQ(right.velocity.y, 0.0f);

    const struct {
        int x, y;
    } points[] = {{334, 436}, {-500, 36}, {34, -70}, {1000, 700}, {35, 37}};
    for (const auto& point : points) {
        Cell cell = cellAt(0.0f, 0.0f);
        cell.setTarget(point.x, point.y);
        const double speed = std::hypot(cell.velocity.x, cell.velocity.y);
        EXPECT_NEAR(speed, 0.6, 1e-6) << point.x << "," << point.y;
        EXPECT_NEAR(speed * 1000.0 / 60.0, 10.0, 1e-4);
    }
}

TEST(CellTargetTest, HeadingsAreStrictAndAnOrderToItsOwnPlaceSetsNoSpeed) {
    const struct {
        int x, y;
        bool right, down;
        sf::Vector2f velocitySign;
    } cases[] = {
        {134, 136, true, true, {1, 1}}, {-66, -64, false, false, {-1, -1}},
        {34, 136, false, true, {0, 1}}, // straight down: not heading right
        {134, 36, true, false, {1, 0}}, // straight right: not heading down
        {34, 36, false, false, {0, 0}}, // its own place
    };
    for (const auto& row : cases) {
        Cell cell = cellAt(0.0f, 0.0f);
        cell.selected = true;
        cell.moving = true;
        cell.setTarget(row.x, row.y);
        SCOPED_TRACE(testing::Message() << row.x << "," << row.y);
        EXPECT_EQ(cell.headingRight, row.right);
        EXPECT_EQ(cell.headingDown, row.down);
        EXPECT_EQ((cell.velocity.x > 0) - (cell.velocity.x < 0), row.velocitySign.x);
        EXPECT_EQ((cell.velocity.y > 0) - (cell.velocity.y < 0), row.velocitySign.y);
        EXPECT_TRUE(cell.selected); // an order leaves these alone
        EXPECT_TRUE(cell.moving);
    }
}

} // namespace
