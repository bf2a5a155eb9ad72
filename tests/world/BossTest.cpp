#include "support/WorldFixture.hpp"

namespace {

// Corners from which a cell sent one step right lands on the boss (547, 218)-(843, 528): rows of
// cells along its left side.
sf::Vector2f besideTheBoss(int index) {
    return {520.0f, 230.0f + 13.0f * static_cast<float>(index)};
}

class BossTest : public WorldTest {
  protected:
    void crowdTheBoss(int count) {
        holdRespawns();
        for (int i = 0; i < count; ++i) {
            const sf::Vector2f corner = besideTheBoss(i);
            Cell& cell = cellAt(corner.x, corner.y, 1e6);
            sendCornerTo(cell, static_cast<int>(corner.x) + 40, static_cast<int>(corner.y));
        }
        runFrames(10);
        ASSERT_EQ(world.boss.touchingCells, static_cast<std::uint32_t>(count));
    }
};

TEST_F(BossTest, NineteenCellsNeverHurtIt) {
    crowdTheBoss(19);
    runFrames(300);
    EXPECT_EQ(world.boss.life, 100);
    EXPECT_FALSE(world.won);
}

TEST_F(BossTest, TwentyCellsTakeAPointEachFrameAndTheWinFollowsAFrameLater) {
    crowdTheBoss(20);
    // The frames that brought the cells on have already cost it some; start again from full.
    world.boss.life = Boss::fullLife;
    for (std::int32_t expected = Boss::fullLife - 1; expected >= 0; --expected) {
        world.step(16.0, {});
        ASSERT_EQ(world.boss.life, expected);
        ASSERT_FALSE(world.won);
    }
    world.step(16.0, {});
    EXPECT_TRUE(world.won);
    // The world plays on and the boss stays beaten; 0 - 0.16 truncates back to 0.
    runFrames(5);
    EXPECT_EQ(world.boss.life, 0);
    EXPECT_TRUE(world.won);
}

TEST_F(BossTest, ACellIsCountedOnceAndOnlyWhileItsOwnStepsEndOnTheBoss) {
    holdRespawns();
    // Its right edge on the boss's left edge: a travelling contact test finds no contact.
    Cell& cell = cellAt(547.0f - 68.0f, 300.0f, 1e6);
    sendCornerTo(cell, 479, 600);
    world.step(0.0, {});
    EXPECT_FALSE(cell.touchingBoss);
    EXPECT_EQ(world.boss.touchingCells, 0u);

    // Onto the boss, where it stops: counted once however long it stays.
    sendCornerTo(cell, 600, 300);
    runFrames(60);
    EXPECT_TRUE(cell.touchingBoss);
    EXPECT_EQ(world.boss.touchingCells, 1u);

    // Off again: uncounted by its own step.
    sendCornerTo(cell, 100, 100);
    runFrames(60);
    EXPECT_FALSE(cell.touchingBoss);
    EXPECT_EQ(world.boss.touchingCells, 0u);
}

TEST_F(BossTest, ACellThatLeavesTheGameLeavesTheCountsWithIt) {
    crowdTheBoss(20);
    Nutrient& lipid = nutrientAt(NutrientKind::Lipid1, 200, 600);
    Cell& holder = cellAt(190, 590, 1e6);
    sendCornerTo(holder, 200, 600);
    runFrames(3);
    ASSERT_EQ(lipid.attachedCells.size(), 1u);

    // Removed by hand, divided by choice, expired: each goes through the one way out.
    removeCell(world, 0);
    world.cells[0]->dividing = true;
    world.cells[1]->life = 0.0;
    runFrames(1);
    EXPECT_EQ(world.boss.touchingCells, 17u);
    const std::int32_t life = world.boss.life;
    runFrames(30);
    EXPECT_EQ(world.boss.life, life); // 17 cells no longer hurt it

    removeCell(world, world.cells.size() - 1);
    EXPECT_TRUE(lipid.attachedCells.empty());
}

} // namespace
