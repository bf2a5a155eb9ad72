// The batching changes no pixel: a frame batched into runs from the atlas is the same frame drawn
// object by object, each from its own texture with a draw call of its own, in the frame's order.
// Nothing may change in what is drawn, where, or in which order things cover one another. (What
// the frame draws is the other tests' to say.)
#include "support/GameFixture.hpp"
#include "ui/Feedback.hpp"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

class FramePixelsTest : public LiveGame {
  protected:
    // A world that shows every kind of object and overlap the frame draws: cells at rest, at a
    // half pixel and travelling, one selected, one carrying every glucose, a label with a minus
    // sign, cells piled on one another, field nutrients of every kind under and over cells, a
    // division half way, the open menu with an entry lit, messages, and the price.
    void buildBusyWorld() {
        holdRespawns();
        cellAt(100, 100, 73.4);
        cellAt(400.5f, 300.5f, 61.0); // a half pixel: nearest sampling is decided by rounding
        cellAt(130, 120, 88.0);       // over the first one, label on label
        Cell& carrier = cellAt(200, 420, 55.5);
        for (NutrientKind kind : {NutrientKind::Glucose1, NutrientKind::Glucose2,
                                  NutrientKind::Glucose3, NutrientKind::Glucose1}) {
            carrier.absorbed.push_back(makeNutrient(kind, {}, world().sizeOf(kind)));
        }
        Cell& traveller = cellAt(300, 600, 97.9);
        sendCornerTo(traveller, 1100, 640);
        Cell& diagonal = cellAt(1200, 80, 12.3);
        sendCornerTo(diagonal, 700, 500);
        Cell& negative = cellAt(900, 620, -3.5);
        negative.expired = true; // already counted as expired: it shows its negative life
        Cell& divider = cellAt(1000, 300, 70.0);
        divider.dividing = true;

        nutrientAt(NutrientKind::Lipid1, 1010, 90);
        nutrientAt(NutrientKind::Glucose3, 120, 140); // over two cells
        nutrientAt(NutrientKind::Glucose2, 460.25f, 320.0f);
        nutrientAt(NutrientKind::Glucose1, 1300, 740); // partly off the field

        runFrames(26); // the travellers travel, the division reaches its fourth frame
        ASSERT_EQ(world().divisions.size(), 1u);
        ASSERT_EQ(world().divisions[0].current, 3);
        ASSERT_NE(traveller.getPosition().x, std::floor(traveller.getPosition().x));

        Cell& selected = *world().cells[1];
        selected.setSelected(true);
        movePointer(640, 700); // prices a move: the cost text is drawn while a cell is selected
        rightPress(130, 150);  // the menu over the piled cells
        movePointer(150, 160); // lights its first entry
        runFrames(1, 0.0);
        ASSERT_TRUE(world().menu.open);
        ASSERT_EQ(world().menu.lit, MenuEntry::Divide);
        game.screen().messages.shown.emplace_back(game.screen().looks.hud.message, 1500.0);
        game.screen().messages.shown.emplace_back(game.screen().looks.hud.message, 1200.0);
        world().atp = 37.9;
        showFeedback();
    }

    // What was earned and spent: figures fresh and fading, over cells and by the counter, grains
    // half sunk off whole pixels, a burst of each kind, and an ATP counter in its warning colour.
    void showFeedback() {
        Feedback& feedback = game.screen().feedback;
        feedback.earned = {{30, {134.f, 98.f}, 0.0}, {60, {434.5f, 298.5f}, 700.0}};
        feedback.gains = {{90, {}, 250.0}};
        feedback.spends = {{-37, {}, 600.0}};
        feedback.grains = {{{205.3f, 421.7f}, {226.f, 442.f}, {0.3f, -0.2f}, 40.0}};
        feedback.bursts = {{Burst::BrokenUp, {520.5f, 200.f}, {0.2f, 0.f}, 100.0},
                           {Burst::LipidBroken, {1040.f, 120.f}, {}, 260.0}};
        feedback.clockMs = 180.0;
        world().atp = 15.5;
    }

    // Pixels that differ between the game's last frame and the reference; the first is reported.
    static int differingPixels(const sf::Image& frame, const sf::Image& reference,
                               std::string& first) {
        int differing = 0;
        for (unsigned y = 0; y < frame.getSize().y; ++y) {
            for (unsigned x = 0; x < frame.getSize().x; ++x) {
                const sf::Color a = frame.getPixel(x, y), b = reference.getPixel(x, y);
                if (a != b && differing++ == 0) {
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) +
                            "): " + std::to_string(a.r) + "," + std::to_string(a.g) + "," +
                            std::to_string(a.b) + " instead of " + std::to_string(b.r) + "," +
                            std::to_string(b.g) + "," + std::to_string(b.b);
                }
            }
        }
        return differing;
    }

    // The frame batched, and again object by object: a frame of 0 ms moves, ages and advances
    // nothing, so the second draws the world the first drew.
    void expectFrameAsDrawnObjectByObject(const char* what) {
        game.frame(0.0);
        const sf::Image frame = lastFrame();
        game.screen().looks.canvas.drawObjectByObject(true);
        game.frame(0.0);
        game.screen().looks.canvas.drawObjectByObject(false);
        const sf::Image reference = lastFrame();
        std::string first;
        const int differing = differingPixels(frame, reference, first);
        EXPECT_EQ(differing, 0) << what << ", first at " << first;
        if (differing != 0 || std::getenv("ZYMORA_KEEP_FRAMES")) {
            // Both pictures, to look at what went wrong.
            const std::string stem = ::testing::TempDir() + "zymora-" + what;
            frame.saveToFile(stem + "-frame.png");
            reference.saveToFile(stem + "-reference.png");
            std::cout << "frames kept as " << stem << "-{frame,reference}.png\n";
        }
    }
};

TEST_F(FramePixelsTest, ABusyWorldBatchedIsPixelForPixelTheWorldDrawnObjectByObject) {
    buildBusyWorld();
    expectFrameAsDrawnObjectByObject("playing");
    world().won = true;
    expectFrameAsDrawnObjectByObject("won");
    world().lost = true;
    expectFrameAsDrawnObjectByObject("lost");
}

TEST_F(FramePixelsTest, TravellingCellsBatchedStayExactAtEveryStepOfTheirWay) {
    // Twelve directions and a few hundred steps: fractional corners of every kind, including
    // those close to a half pixel, where the sampling is most fragile.
    holdRespawns();
    for (int i = 0; i < 12; ++i) {
        Cell& cell = cellAt(600.0f + 37.0f * static_cast<float>(i % 4),
                            60.0f + 210.0f * static_cast<float>(i / 4), 80.0 + i);
        cell.absorbed.push_back(
            makeNutrient(NutrientKind::Glucose2, {}, world().sizeOf(NutrientKind::Glucose2)));
        sendCornerTo(cell, 100 + 97 * i, 700 - 53 * i);
    }
    for (int step = 0; step < 40; ++step) {
        runFrames(1, 3.0 + step % 7);
        expectFrameAsDrawnObjectByObject("travelling");
        if (HasFailure()) {
            return;
        }
    }
}

} // namespace
