// What a frame costs the renderer: a handful of draw calls for the whole field, however much it
// holds, and one more per label only where a cell stands off whole pixels.
#include "support/GameFixture.hpp"

namespace {

class FrameDrawCallsTest : public LiveGame {
  protected:
    void SetUp() override {
        LiveGame::SetUp();
        holdRespawns();
    }

    std::size_t callsOfOneFrame() {
        const std::size_t before = game.looks->canvas.drawCalls();
        game.frame(0.0);
        return game.looks->canvas.drawCalls() - before;
    }
};

TEST_F(FrameDrawCallsTest, TheFieldCostsTheSameHoweverFullItIs) {
    const std::size_t bare = callsOfOneFrame();
    EXPECT_LE(bare, 6u) << "field, world, three texts of the HUD, display";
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

TEST_F(FrameDrawCallsTest, ACellOffWholePixelsDrawsItsLabelOnItsOwn) {
    const std::size_t bare = callsOfOneFrame();
    for (int i = 0; i < 10; ++i) {
        cellAt(100.25f + static_cast<float>(90 * i), 300.75f, 60.0);
    }
    // Each label is a call of its own; the cells after the first start new runs of the world.
    EXPECT_EQ(callsOfOneFrame(), bare + 10 + 9);
}

} // namespace
