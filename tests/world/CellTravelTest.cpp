#include "support/WorldFixture.hpp"

#include <cmath>

namespace {

// Whole frames until the cell stops stepping; returns the number of frames it stepped.
int framesUntilResting(World& world, const Cell& cell, int limit = 1000) {
    int steps = 0;
    sf::Vector2f last = cell.getPosition();
    for (int i = 0; i < limit; ++i) {
        world.step(16.0, {});
        if (cell.getPosition() == last) {
            return steps;
        }
        last = cell.getPosition();
        ++steps;
    }
    return -1;
}

TEST_F(WorldTest, ASelectedCellTravelsPastItsTargetByLessThanAStepAndIsDeselected) {
    holdRespawns();
    const struct {
        const char* what;
        int toX, toY;
    } orders[] = {
        {"down and right", 400, 300},
        {"up and left", 20, 30},
        {"straight right", 400, 100}, // the y axis never moves: x alone decides
        {"straight up", 100, 10},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.what);
        removeCells(world);
        Cell& cell = cellAt(clearX, clearY);
        cell.setSelected(true);
        sendCornerTo(cell, order.toX, order.toY);
        const sf::Vector2f step = cell.velocity * 16.0f;
        const int steps = framesUntilResting(world, cell);
        const double distance = std::hypot(order.toX - clearX, order.toY - clearY);
        EXPECT_EQ(steps, static_cast<int>(std::ceil(distance / std::hypot(step.x, step.y))));

        const sf::Vector2f stop = cell.getPosition();
        EXPECT_LE(std::abs(stop.x - order.toX), std::abs(step.x) + 1e-3f);
        EXPECT_LE(std::abs(stop.y - order.toY), std::abs(step.y) + 1e-3f);
        EXPECT_FALSE(cell.selected);
        EXPECT_FALSE(cell.moving);
        EXPECT_EQ(cell.target, stop); // arrival moves the target to where it stopped
        EXPECT_EQ(cell.velocity, sf::Vector2f(0, 0));
    }
}

TEST_F(WorldTest, AnUnselectedCellStopsButKeepsItsOrder) {
    holdRespawns();
    Cell& cell = cellAt(clearX, clearY);
    sendCornerTo(cell, 300, 100);
    EXPECT_GT(framesUntilResting(world, cell), 0);
    EXPECT_TRUE(cell.moving); // only a selected cell is reset on arrival
    EXPECT_NE(cell.velocity, sf::Vector2f(0, 0));
}

TEST_F(WorldTest, AnOrderToItsOwnPlaceRestsAResterAndStopsATraveller) {
    holdRespawns();
    Cell& resting = cellAt(clearX, clearY);
    resting.setSelected(true);
    resting.setTarget(static_cast<int>(clearX) + 34, static_cast<int>(clearY) + 36);
    runFrames(3);
    EXPECT_EQ(resting.getPosition(), sf::Vector2f(clearX, clearY));
    EXPECT_TRUE(resting.selected);

    // Travelling, though a frame of no time has not moved it from its whole-pixel corner.
    Cell& traveller = cellAt(clearX, 400);
    traveller.setSelected(true);
    sendCornerTo(traveller, 500, 400);
    world.step(0.0, {});
    ASSERT_TRUE(traveller.moving);
    sendCornerTo(traveller, static_cast<int>(clearX), 400);
    runFrames(1);
    EXPECT_EQ(traveller.getPosition(), sf::Vector2f(clearX, 400));
    EXPECT_FALSE(traveller.selected);
    EXPECT_FALSE(traveller.moving);
}

TEST_F(WorldTest, ANewOrderTurnsATravellerWithoutStopping) {
    holdRespawns();
    Cell& cell = cellAt(clearX, clearY);
    cell.setSelected(true);
    sendCornerTo(cell, 500, clearY);
    runFrames(10);
    sendCornerTo(cell, 10, 600);
    EXPECT_FALSE(cell.headingRight);
    EXPECT_TRUE(cell.headingDown);
    const sf::Vector2f before = cell.getPosition();
    runFrames(1);
    EXPECT_LT(cell.getPosition().x, before.x);
    EXPECT_GT(cell.getPosition().y, before.y);
    EXPECT_TRUE(cell.selected);
}

TEST_F(WorldTest, AFrameOfNoTimeMovesNothingButATravellerStillTouches) {
    holdRespawns();
    Cell& cell = cellAt(clearX, clearY, 60.0);
    sendCornerTo(cell, 600, clearY);
    nutrientAt(NutrientKind::Glucose1, clearX + 10, clearY + 10);
    world.step(0.0, {});
    EXPECT_EQ(cell.getPosition(), sf::Vector2f(clearX, clearY));
    EXPECT_EQ(cell.life, 60.0);
    EXPECT_TRUE(world.nutrients.empty());
    EXPECT_EQ(cell.absorbed.size(), 1u);
}

TEST_F(WorldTest, NothingPullsACellBackIntoTheWindow) {
    holdRespawns();
    Cell& cell = cellAt(clearX, clearY);
    cell.setSelected(true);
    cell.setTarget(-200, -100);
    EXPECT_GT(framesUntilResting(world, cell), 0);
    EXPECT_LT(cell.getPosition().x, -200.0f);
    EXPECT_LT(cell.getPosition().y, -100.0f);
}

TEST_F(WorldTest, AnAxisTooCloseToItsTargetForAStepToMoveItCountsAsArrived) {
    // A hair to the right of a whole pixel, ordered to that pixel and far down: a step along x is
    // smaller than half the float spacing at 661 and can never move the cell there. Taken as it
    // stands the order would keep it stepping down for good, off the field and out of play.
    holdRespawns();
    const float hair = std::nextafter(661.0f, 1000.0f);
    Cell& cell = cellAt(hair, 200.0f);
    cell.setSelected(true);
    sendCornerTo(cell, 661, 500);
    ASSERT_EQ(cell.target, sf::Vector2f(661.0f, 500.0f));
    ASSERT_LT(std::fabs(cell.velocity.x) * 16.0f, (hair - 661.0f) / 2.0f);
    const int steps = framesUntilResting(world, cell);
    EXPECT_GT(steps, 0);
    EXPECT_LE(steps, 32) << "300 px at 0.6 px per ms: 32 frames of 16 ms";
    EXPECT_FALSE(cell.selected);
    EXPECT_NEAR(cell.getPosition().y, 500.0f, 10.0f);
    EXPECT_EQ(cell.getPosition().x, hair);
}

} // namespace
