// How a play-through ends and what it counts: lost when the cells leave no ATP above zero, won
// when the boss's life is gone, and the score that stops with the loss.
#include "world/Outcome.hpp"
#include "support/WorldFixture.hpp"

#include <cmath>

namespace {

class OutcomeTest : public WorldTest {
  protected:
    void SetUp() override { holdRespawns(); }
};

TEST_F(OutcomeTest, TheGameIsLostWhenTheCellsLeaveNoAtpAboveZero) {
    // Zero counts as lost and anything above it does not: 0.0161 less one cell's 0.016 leaves
    // 0.0001, and play goes on. The rows without cells show that the loss depends on the ATP left,
    // not on a payment being made.
    const struct {
        double atp;
        int cells;
        bool lost;
    } cases[] = {
        {0.016, 1, true}, // one cell's 16 ms of upkeep leave exactly 0
        {0.0161, 1, false}, {0.0001, 0, false}, {0.0, 0, true}, {-5.0, 0, true},
    };
    for (const auto& c : cases) {
        World fresh(gameShapes(), seed);
        // The cells a new world starts with would pay upkeep too, so they go first and only the
        // row's own cells count.
        removeCells(fresh);
        for (int i = 0; i < c.cells; ++i) {
            addCell(fresh, {100, 100}, 50);
        }
        fresh.atp = c.atp;
        fresh.step(frameMs, {});
        EXPECT_EQ(fresh.lost, c.lost) << c.atp << " with " << c.cells << " cells";
        EXPECT_EQ(std::count_if(fresh.notes.begin(), fresh.notes.end(),
                                [](const Note& note) { return note.cue == Cue::Lost; }),
                  c.lost ? 1 : 0);
    }
}

TEST_F(OutcomeTest, LostStaysLostWhateverTheAtpDoesLater) {
    world.atp = 0.0;
    runFrames(1);
    ASSERT_TRUE(world.lost);
    // Plenty of ATP again, so a flag worked out afresh each step would turn false here.
    world.atp = 500.0;
    runFrames(1);
    EXPECT_TRUE(world.lost);
    // The notes are those of the second step only; the loss was noted in the first.
    EXPECT_EQ(noted(Cue::Lost), 0) << "lost once, noted once";
}

TEST_F(OutcomeTest, TheWorldGoesOnWhenWonOrLostAndOnlyAWonScoreGrows) {
    // Stays set through both passes, so the second has won and lost both true, and the loss
    // decides the score.
    world.won = true;
    for (const bool lost : {false, true}) {
        world.lost = lost;
        cellAt(100, 100, 0.5);
        const int score = world.score;
        // A 16 ms frame holds one whole unit of 10 ms and scores 1, so 100 frames score 100.
        runFrames(100);
        // Won, play goes on and so does the score; lost, the score is the play-through's result.
        EXPECT_EQ(world.score, lost ? score : score + 100) << "lost " << lost;
        EXPECT_EQ(world.cells.size(), 2u) << "the expired cell has divided; lost " << lost;
        // Both daughters go, so that the next pass again starts from one cell and ends with two.
        removeCells(world);
    }
}

TEST_F(OutcomeTest, TheFrameThatLosesCountsNoScore) {
    cellAt(100, 100);
    // Exactly one frame's upkeep for the one cell. The frame would score 1, so an unchanged 2000
    // shows that the loss is settled before the score is counted.
    world.atp = 0.016;
    world.score = 2000;
    runFrames(1);
    ASSERT_TRUE(world.lost);
    EXPECT_EQ(world.score, 2000);
}

TEST_F(OutcomeTest, ASwarmOfTwentyWinsAndTheWorldPlaysOn) {
    sendASwarmAtTheBoss(world);
    // Enough to outlast the fight: twenty cells pay 0.32 a frame, 128 over the 400 frames allowed.
    world.atp = 400.0;
    bool wonNoted = false;
    for (int frame = 0; frame < 400 && !world.won; ++frame) {
        runFrames(1);
        // Set anew each frame, so after the loop it tells whether the frame that won was also the
        // one that noted it.
        wonNoted = noted(Cue::Won) == 1;
    }
    ASSERT_TRUE(world.won) << world.boss.touchingCells << " cells on the boss, life "
                           << world.boss.life << ", " << world.cells.size() << " cells";
    EXPECT_TRUE(wonNoted);
    EXPECT_EQ(world.boss.touchingCells, 20u);

    const int score = world.score;
    runFrames(30);
    EXPECT_GT(world.score, score);
    EXPECT_FALSE(world.lost);
}

TEST_F(OutcomeTest, WonTakesEveryCommandAndLostNone) {
    Cell& cell = cellAt(200, 200);
    world.won = true;
    // The middle of the cell, 34 and 36 px from its corner at (200, 200).
    click(234, 236);
    EXPECT_TRUE(cell.selected);
    openMenu(234, 236);
    EXPECT_TRUE(world.menu.open);
    click(234, 236);
    EXPECT_FALSE(world.menu.open);

    // The world stays won as well: lost takes precedence and shuts out the commands.
    world.lost = true;
    // Deselected by hand, so that a click that still worked would show.
    cell.setSelected(false);
    click(234, 236);
    EXPECT_FALSE(cell.selected);
    openMenu(234, 236);
    EXPECT_FALSE(world.menu.open);
}

TEST(Score, CountsTheWholeTenMillisecondUnitsOfEachFrame) {
    // Each frame is rounded down by itself and the rest is dropped, not carried over: 25 ms give 2
    // and 19.99 ms give 1, so ten frames of 16 ms score 10 and not 16.
    const struct {
        std::int32_t before;
        double frameTime;
        std::int32_t after;
    } cases[] = {
        {0, 0.0, 0},
        {0, 9.0, 0},
        {0, 10.0, 1},
        {0, 16.0, 1},
        {0, 17.0, 1},
        {0, 25.0, 2},
        {41, 19.99, 42},
        {7, 1000.0, 107},
        {2147483600, 1000.0, 2147483647}, // held at the top instead of wrapping round
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scoreAfterFrame(c.before, c.frameTime), c.after)
            << c.before << " + " << c.frameTime << " ms";
    }
}

} // namespace
