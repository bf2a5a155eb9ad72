// What a frame costs the renderer: a handful of draw calls for the whole field, however much it
// holds and wherever its cells stand, and one more for the label of a selected cell's way.
#include "support/GameFixture.hpp"

namespace {

class FrameDrawCallsTest : public LiveGame {
  protected:
    void SetUp() override {
        LiveGame::SetUp();
        holdRespawns();
    }

    std::size_t callsOfOneFrame() {
        const std::size_t before = game.screen().looks.canvas.drawCalls();
        game.frame(0.0);
        return game.screen().looks.canvas.drawCalls() - before;
    }
};

TEST_F(FrameDrawCallsTest, TheFieldCostsTheSameHoweverFullItIs) {
    cellAt(10.f, 600.f, 60.0); // one cell, and the upkeep beside the counter
    const std::size_t bare = callsOfOneFrame();
    EXPECT_LE(bare, 7u) << "field, world, four texts of the HUD, display";
    const NutrientKind kinds[] = {NutrientKind::Glucose1, NutrientKind::Glucose2,
                                  NutrientKind::Glucose3, NutrientKind::Lipid1};
    for (int i = 0; i < 400; ++i) {
        nutrientAt(kinds[i % 4], static_cast<float>(i * 3 % 1300), static_cast<float>(i % 700));
    }
    for (int i = 0; i < 50; ++i) {
        cellAt(static_cast<float>(20 * i), static_cast<float>(11 * i), 60.0); // resting, whole
    }
    world().cells[3]->dividing = true; // and a division
    runFrames(3);
    EXPECT_EQ(callsOfOneFrame(), bare);
}

TEST_F(FrameDrawCallsTest, CellsOffWholePixelsCostNothingMoreAndAWayItsLabel) {
    cellAt(10.f, 600.f, 60.0);
    const std::size_t bare = callsOfOneFrame();
    for (int i = 0; i < 10; ++i) {
        cellAt(100.25f + static_cast<float>(90 * i), 300.75f, 60.0 - i); // some of them warning
    }
    EXPECT_EQ(callsOfOneFrame(), bare) << "their numbers stand on whole pixels of the window";
    // A selected cell's way: its dots and rings go with the field, its label on its own.
    for (int i = 0; i < 5; ++i) {
        nutrientAt(NutrientKind::Glucose1, 400.f + 100.f * static_cast<float>(i), 150.f);
    }
    world().cells[1]->setSelected(true);
    movePointer(1000, 160);
    EXPECT_EQ(callsOfOneFrame(), bare + 1);
}

} // namespace
