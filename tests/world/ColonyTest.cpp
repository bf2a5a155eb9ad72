/*
 * Checks how the colony pays upkeep, loses expired cells and regrows through divisions. Each test
 * places its cells by hand with respawns held, then steps the world frame by frame or runs the
 * colony's pass alone. A cell that runs out of life, or is told to divide, leaves world.cells for
 * an entry in world.divisions, which plays for 48 frames of 16 ms and gives way to one or two
 * daughters in the frame after. Many checks therefore depend on exact frame counts.
 */
#include "support/WorldFixture.hpp"

#include <vector>

namespace {

TEST_F(WorldTest, EveryCellPaysOneAtpPerSecondFrameByFrame) {
    holdRespawns();
    for (int i = 0; i < 3; ++i) {
        cellAt(clearX + 80.0f * static_cast<float>(i), clearY);
    }
    // Three cells for 17 ms owe 3 * 0.017 = 0.051 ATP; the empty step after it must add nothing.
    world.step(17.0, {});
    EXPECT_NEAR(world.atp, 100.0 - 0.051, 1e-12);
    world.step(0.0, {});
    EXPECT_NEAR(world.atp, 100.0 - 0.051, 1e-12);
}

TEST_F(WorldTest, ACellExpiresAtZeroLifeAndTheOneBehindItIsStillVisited) {
    holdRespawns();
    Cell& last = cellAt(clearX, 400, 0.001);
    cellAt(clearX, clearY, 0.0);
    cellAt(300, clearY, -2.0);
    // The vector holds pointers, so this rotation leaves the reference last valid.
    world.cells.push_back(std::move(world.cells[0])); // order: 0.0, -2.0, 0.001
    world.cells.erase(world.cells.begin());

    updateColony(world, 16.0);
    EXPECT_NEAR(world.atp, 100.0 - 3 * 0.016, 1e-12); // both leavers paid too
    ASSERT_EQ(world.cells.size(), 1u);
    EXPECT_EQ(world.cells[0].get(), &last);
    ASSERT_EQ(world.divisions.size(), 2u);
    EXPECT_EQ(world.divisions[0].position, sf::Vector2f(clearX, clearY));
    EXPECT_EQ(world.divisions[1].position, sf::Vector2f(300, clearY));
    EXPECT_TRUE(world.divisions[0].cellExpired);
    EXPECT_EQ(world.divisions[0].current, 0);
    // The pass only starts a division: its own 16 ms are not played on it.
    EXPECT_EQ(world.divisions[0].elapsed, 0.0);
}

TEST_F(WorldTest, AnExpiredCellPlaysItsDivisionThenLeavesTwoTenSecondDaughters) {
    holdRespawns();
    Cell& parent = cellAt(clearX, clearY, 0.0);
    parent.setSelected(true);
    parent.absorbed.push_back(makeNutrient(NutrientKind::Glucose3, {}, world.shapes.glucose3));
    world.step(16.0, {});
    ASSERT_TRUE(world.cells.empty());
    ASSERT_EQ(world.divisions.size(), 1u);
    // Six frames of 120 ms at 16 ms a frame: eight plays each, from the frame the division began.
    runFrames(46);
    // With the step that began the division, 47 of its 48 plays are done.
    EXPECT_FALSE(world.divisions[0].finished);
    EXPECT_TRUE(world.cells.empty());
    runFrames(1);
    EXPECT_TRUE(world.divisions[0].finished);
    EXPECT_TRUE(world.cells.empty());
    runFrames(1);
    EXPECT_TRUE(world.divisions.empty());
    ASSERT_EQ(world.cells.size(), 2u);
    EXPECT_EQ(world.cells[0]->getPosition(), sf::Vector2f(clearX, clearY));
    EXPECT_EQ(world.cells[1]->getPosition(), sf::Vector2f(clearX + 44, clearY + 46));
    for (const auto& daughter : world.cells) {
        EXPECT_EQ(daughter->life, 10.0);
        EXPECT_FALSE(daughter->selected);
        EXPECT_TRUE(daughter->absorbed.empty());
        EXPECT_FALSE(daughter->expired);
    }
}

TEST_F(WorldTest, AChosenDivisionGivesBothDaughtersTheSameDrawnLife) {
    holdRespawns();
    Cell& parent = cellAt(clearX, clearY, 80.0);
    parent.dividing = true; // as the menu leaves it
    // A life of 80 cannot run out in 49 frames, so the flag alone starts this division.
    runFrames(49);
    ASSERT_EQ(world.cells.size(), 2u);
    const double life = world.cells[0]->life;
    EXPECT_EQ(world.cells[1]->life, life);
    EXPECT_GE(life, 50.0);
    EXPECT_LE(life, 99.0);
    EXPECT_EQ(life, static_cast<int>(life));
}

TEST_F(WorldTest, DivisionsFinishingTogetherAddTheirDaughtersInTheirOrder) {
    holdRespawns();
    cellAt(clearX, clearY, 0.0);
    cellAt(clearX, 500, 0.0);
    runFrames(50);
    ASSERT_EQ(world.cells.size(), 4u);
    const float ys[] = {clearY, clearY + 46, 500, 546};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(world.cells[i]->getPosition().y, ys[i]) << i;
    }
}

TEST_F(WorldTest, TheColonyNeverPassesItsCap) {
    holdRespawns();
    // 600 cells that all expire at once: the first 400 divisions may each bring a second
    // daughter, the rest only take their parent's place.
    for (int i = 0; i < 600; ++i) {
        cellAt(static_cast<float>(i % 30 * 15), static_cast<float>(i / 30 * 30), 0.0);
    }
    world.step(16.0, {});
    // No daughter exists yet, so the size already counts those promised: 400 * 2 + 200 = 1000.
    EXPECT_EQ(colonySize(world), colonyCap);
    // This division finds 600 + 399 = 999 and takes the last place; the next finds 1000.
    EXPECT_EQ(world.divisions[399].daughters, 2);
    EXPECT_EQ(world.divisions[400].daughters, 1);
    // Through the divisions and the next generation's expiry and division.
    for (int frame = 0; frame < 800; ++frame) {
        // 800 frames are 12.8 s, longer than a daughter's ten seconds plus both divisions.
        world.step(16.0, {});
        ASSERT_LE(colonySize(world), colonyCap) << "frame " << frame;
    }
    EXPECT_EQ(colonySize(world), colonyCap);
}

TEST_F(WorldTest, BelowTheCapADivisionAlwaysBringsTwo) {
    holdRespawns();
    for (int i = 0; i < 998; ++i) {
        // A life of 99 keeps these cells from expiring and dividing during the 50 frames.
        cellAt(static_cast<float>(i % 40 * 10), static_cast<float>(i / 40 * 10), 99.0);
    }
    cellAt(clearX, clearY, 0.0);
    world.step(16.0, {});
    EXPECT_EQ(world.divisions.back().daughters, 2); // 998 + 2 fits
    runFrames(49);
    EXPECT_EQ(world.cells.size(), colonyCap);
}

} // namespace
