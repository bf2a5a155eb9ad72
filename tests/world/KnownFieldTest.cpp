// The field the end-to-end tests were written for is the field its seed still gives.
#include "support/KnownField.hpp"
#include "assets/HitTests.hpp"
#include "support/WorldShapes.hpp"
#include "world/World.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(KnownField, IsTheFieldTheEndToEndTestsWereWrittenFor) {
    // The seed fixes the whole field, so the constants in knownField hold only for worlds made
    // with this seed and these shapes.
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
                // ASSERT rather than EXPECT: the first nutrient in the way ends the test, instead
                // of failing again on each later frame.
                ASSERT_FALSE(rectsOverlap(area, knownField::clearWay))
                    << "at " << seconds << " s, a nutrient at " << area.left << ',' << area.top;
                // The small glucose lies on the way to itself, so it alone is exempt. It is told
                // apart by its exact corner, as another nutrient on that way would be swallowed
                // first.
                const bool theGlucose =
                    nutrient->position == sf::Vector2f(knownField::smallGlucoseCorner);
                ASSERT_FALSE(!theGlucose && rectsOverlap(area, knownField::glucoseWay))
                    << "at " << seconds << " s, a nutrient at " << area.left << ',' << area.top;
            }
            for (const sf::FloatRect& corner :
                 {knownField::scoreCorner, knownField::atpCorner, knownField::buttonsCorner}) {
                ASSERT_FALSE(rectsOverlap(area, corner))
                    << "at " << seconds << " s, a nutrient at " << area.left << ',' << area.top;
            }
        }
        // Stepped after the checks, so the pass at 0 s sees the field as it was made. The 16 ms
        // here must match the 0.016 s the loop adds.
        world.step(16.0, {});
    }
}

TEST(KnownField, TheFirstCellSentToTheSmallGlucoseSwallowsItAloneAndIsPaidThirtyAtRest) {
    // From the frames of a game at its ease to the longest the game makes, on a loaded machine.
    for (const double frameMs : {16.0, 33.0, 50.0, 100.0, 150.0, 250.0}) {
        SCOPED_TRACE("frames of " + std::to_string(static_cast<int>(frameMs)) + " ms");
        // A new world for each frame length, since the run before has eaten the glucose and moved
        // the cell.
        World world(gameShapes(), knownField::seed);
        ASSERT_EQ(world.nutrients.size(), 17u);
        const auto glucose =
            std::find_if(world.nutrients.begin(), world.nutrients.end(), [](const auto& nutrient) {
                return nutrient->kind == NutrientKind::Glucose1 &&
                       nutrient->position == sf::Vector2f(knownField::smallGlucoseCorner);
            });
        ASSERT_NE(glucose, world.nutrients.end()) << "no small glucose there";
        const sf::Vector2i middle = knownField::smallGlucoseCorner + sf::Vector2i(8, 8);
        // All in one step, and in this order: the first click selects the cell, the aim prices the
        // way for a selected cell, and the second click orders it there.
        world.step(frameMs, {{Command::Kind::Click, knownField::cellMiddle()},
                             {Command::Kind::Aim, middle},
                             {Command::Kind::Click, middle}});
        const Cell& cell = *world.cells[0];
        ASSERT_TRUE(cell.moving);
        int swallowed = 0, paid = 0;
        double paidAt = -1.0;
        bool restingWhenPaid = false;
        // One step has already run, so ms is the time played before the step about to be made.
        // Frames of 250 ms give 15 passes, from 250 to 3750.
        for (double ms = frameMs; ms < 4000.0; ms += frameMs) {
            world.step(frameMs, {});
            // The notes are those of the last step alone, so they are read after each one.
            for (const Note& note : world.notes) {
                swallowed += note.cue == Cue::Swallow;
                if (note.cue == Cue::Swallow) {
                    EXPECT_EQ(note.where, sf::Vector2f(knownField::smallGlucoseCorner));
                }
                if (note.cue == Cue::AtpPaid) {
                    ++paid;
                    paidAt = ms;
                    // Read in the very step that pays, as the cell's state may differ by the end
                    // of the loop.
                    restingWhenPaid = !cell.moving;
                    EXPECT_EQ(note.amount, 30.0);
                }
            }
        }
        EXPECT_EQ(swallowed, 1);
        EXPECT_EQ(paid, 1);
        ASSERT_GT(paidAt, 1000.0) << "paid once digested";
        // A payment is seen only when a step ends, so the limit is widened by one frame.
        EXPECT_LT(paidAt, 2000.0 + frameMs);
        EXPECT_TRUE(restingWhenPaid) << "at rest when it pays";
        // At rest on it, a step past its aim at most, on down the way it went.
        const sf::Vector2f aim(static_cast<float>(middle.x - 34),
                               static_cast<float>(middle.y - 36));
        // The slack grows with the frame: 10.6 px at 16 ms and 151 px at 250 ms. Across the way a
        // quarter of it is allowed to either side, 2.65 and 37.75 px; downwards all of it, but
        // only past the aim.
        const float step = 0.6f * static_cast<float>(frameMs) + 1.f;
        EXPECT_NEAR(cell.getPosition().x, aim.x, step / 4.f);
        EXPECT_GE(cell.getPosition().y, aim.y);
        EXPECT_LE(cell.getPosition().y, aim.y + step);
    }
}

} // namespace
