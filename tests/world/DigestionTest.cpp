#include "support/WorldFixture.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace {

// A cell that has just taken one nutrient of the kind in: frame 0 sets it travelling over the
// nutrient and its contact test absorbs it.
class DigestionTest : public WorldTest {
  protected:
    Cell& cellCarrying(NutrientKind kind) {
        holdRespawns();
        Cell& cell = cellAt(clearX, clearY);
        sendCornerTo(cell, 1200, static_cast<int>(clearY));
        nutrientAt(kind, clearX + 20, clearY + 20);
        world.step(0.0, {});
        EXPECT_EQ(cell.absorbed.size(), 1u);
        return cell;
    }

    // ATP earned in one frame, with the colony's upkeep for it taken out.
    double earnedInFrame(double frameTime = frameMs) {
        const double before = world.atp;
        world.step(frameTime, {});
        return world.atp - before + frameTime / 1000.0 * static_cast<double>(world.cells.size());
    }
};

struct Payment {
    NutrientKind kind;
    int framesUntilPaid; // 16 ms frames after the absorbing one
    double atp;
};

void PrintTo(const Payment& payment, std::ostream* out) {
    *out << nameOf(payment.kind);
}

class PaymentTest : public DigestionTest, public testing::WithParamInterface<Payment> {};

TEST_P(PaymentTest, CarriedGlucosePaysThirtyPerGlucose1OnTheFrameAfterItsTime) {
    Cell& cell = cellCarrying(GetParam().kind);
    for (int frame = 1; frame < GetParam().framesUntilPaid; ++frame) {
        ASSERT_NEAR(earnedInFrame(), 0.0, 1e-9) << "frame " << frame;
    }
    EXPECT_NEAR(earnedInFrame(), GetParam().atp, 1e-9);
    EXPECT_TRUE(cell.absorbed.empty());
    runFrames(100);
    const int frames = GetParam().framesUntilPaid + 100;
    EXPECT_NEAR(world.atp, 100.0 + GetParam().atp - 0.016 * frames, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    EachGlucose, PaymentTest,
    testing::Values(
        // 1000 ms run out on the 63rd frame (1008 ms); the 64th pays.
        Payment{NutrientKind::Glucose1, 64, 30.0},
        // 2000 ms on the 125th; the 126th breaks it into three, whose time starts at once: they
        // run out on the 188th and pay together on the 189th.
        Payment{NutrientKind::Glucose2, 189, 90.0},
        // 5000 ms on the 313th; the seven pieces pay 210 together on the 377th.
        Payment{NutrientKind::Glucose3, 377, 210.0}),
    [](const testing::TestParamInfo<Payment>& info) {
        return std::string(nameOf(info.param.kind));
    });

TEST_F(DigestionTest, ABreakUpFillsTheCellWithFreshGlucose1) {
    Cell& cell = cellCarrying(NutrientKind::Glucose3);
    runFrames(313);
    ASSERT_EQ(cell.absorbed.size(), 1u);
    EXPECT_TRUE(cell.absorbed[0]->digested);
    runFrames(1);
    ASSERT_EQ(cell.absorbed.size(), 7u);
    for (const auto& piece : cell.absorbed) {
        EXPECT_EQ(piece->pieces, 1u);
        EXPECT_EQ(piece->kind, NutrientKind::Glucose1);
        EXPECT_EQ(piece->timeLeft, 1000.0 - frameMs); // advanced in the pass that made them
    }
}

TEST_F(DigestionTest, CarriedNutrientsTrailOnTheDiagonalWithoutGaps) {
    holdRespawns();
    Cell& cell = cellAt(clearX, clearY);
    for (NutrientKind kind :
         {NutrientKind::Glucose2, NutrientKind::Glucose1, NutrientKind::Glucose3,
          NutrientKind::Glucose3, NutrientKind::Glucose3}) {
        cell.absorbed.push_back(makeNutrient(kind, {}, world.sizeOf(kind)));
    }
    world.step(16.0, {});
    for (std::size_t i = 0; i < cell.absorbed.size(); ++i) {
        const float slot = 15.0f * static_cast<float>(i);
        EXPECT_EQ(cell.absorbed[i]->position,
                  sf::Vector2f(clearX, clearY) + sf::Vector2f(slot, slot));
    }
    // The second, a glucose1, runs out first; in the frame it pays, the rest close up.
    runFrames(62);
    ASSERT_TRUE(cell.absorbed[1]->digested);
    const double before = world.atp;
    world.step(16.0, {});
    EXPECT_NEAR(world.atp - before, 30.0 - 0.016, 1e-9);
    ASSERT_EQ(cell.absorbed.size(), 4u);
    for (std::size_t i = 1; i < 4; ++i) {
        const float slot = 15.0f * static_cast<float>(i);
        EXPECT_EQ(cell.absorbed[i]->position,
                  sf::Vector2f(clearX, clearY) + sf::Vector2f(slot, slot));
    }
}

TEST_F(DigestionTest, OnlyATravellingCellAbsorbsAndOnlyWhatItReallyOverlaps) {
    holdRespawns();
    Cell& resting = cellAt(clearX, clearY);
    nutrientAt(NutrientKind::Glucose1, clearX + 10, clearY + 10);
    runFrames(5);
    EXPECT_EQ(world.nutrients.size(), 1u); // under a resting cell, it waits

    sendCornerTo(resting, static_cast<int>(clearX), 700);
    // One glucose1 touching the cell's right edge only, and two more that it overlaps.
    const float right = clearX + 68.0f;
    nutrientAt(NutrientKind::Glucose1, right, clearY + 30);
    nutrientAt(NutrientKind::Glucose2, clearX + 40, clearY + 40);
    nutrientAt(NutrientKind::Glucose3, clearX, clearY + 50);
    world.step(0.0, {});
    ASSERT_EQ(world.nutrients.size(), 1u);
    EXPECT_EQ(world.nutrients[0]->position, sf::Vector2f(right, clearY + 30));
    ASSERT_EQ(resting.absorbed.size(), 3u); // the one it rested on first: field order
    EXPECT_EQ(resting.absorbed[0]->pieces, 1u);
    EXPECT_EQ(resting.absorbed[1]->pieces, 3u);
    EXPECT_EQ(resting.absorbed[2]->pieces, 7u);
}

TEST_F(DigestionTest, FiveCellsOnALipidBreakItAfterFiveSecondsAndAreLetGo) {
    holdRespawns();
    Nutrient& lipid = nutrientAt(NutrientKind::Lipid1, 200, 600);
    std::vector<Cell*> holders;
    for (int i = 0; i < 5; ++i) {
        Cell& cell = cellAt(170.0f + 4.0f * static_cast<float>(i), 560.0f);
        cell.setTarget(200 + 34, 600 + 36 + 1); // one pixel of travel, onto the lipid
        holders.push_back(&cell);
    }
    world.step(16.0, {});
    EXPECT_EQ(lipid.attachedCells, holders);
    // 5000 ms of attachment, counted from the next frame's field pass: 313 frames of 16 ms,
    // then the break-up on the frame after.
    runFrames(312);
    EXPECT_FALSE(lipid.digested);
    runFrames(1);
    ASSERT_TRUE(lipid.digested);
    runFrames(1);
    ASSERT_EQ(world.nutrients.size(), 6u);
    for (const auto& piece : world.nutrients) {
        EXPECT_EQ(piece->position, sf::Vector2f(200, 600));
        EXPECT_EQ(piece->pieces, 3u);
    }
    for (const Cell* cell : holders) {
        EXPECT_FALSE(cell->attached);
        EXPECT_EQ(cell->attachedTo, nullptr);
    }
}

TEST_F(DigestionTest, ACellHoldsOneLipidAndTakesTheNextOnceItLetsGo) {
    holdRespawns();
    Nutrient& first = nutrientAt(NutrientKind::Lipid1, clearX + 10, clearY + 10);
    Nutrient& second = nutrientAt(NutrientKind::Lipid1, clearX + 60, clearY + 10);
    Cell& cell = cellAt(clearX, clearY);
    sendCornerTo(cell, 900, static_cast<int>(clearY));
    world.step(0.0, {});
    EXPECT_EQ(cell.attachedTo, &first);
    EXPECT_TRUE(second.attachedCells.empty()); // overlapped, but the cell is taken

    // Travelling on, the cell leaves the first lipid while still over the second; the second
    // lies behind the first in the field, so the same contact test takes it.
    for (int frame = 0; cell.attachedTo == &first && frame < 1000; ++frame) {
        world.step(16.0, {});
    }
    EXPECT_TRUE(first.attachedCells.empty());
    EXPECT_EQ(cell.attachedTo, &second);
    EXPECT_EQ(second.attachedCells, std::vector<Cell*>{&cell});
}

} // namespace
