#pragma once

#include "support/WorldSetup.hpp"
#include "support/WorldShapes.hpp"
#include "world/NutrientField.hpp"

#include <gtest/gtest.h>

// A world set up from a known seed, with no window, then emptied, so that each test builds the
// small world it needs and steps it frame by frame with fixed frame times.
class WorldTest : public ::testing::Test {
  protected:
    static constexpr unsigned seed = testSeed;
    static constexpr double frameMs = testFrameMs;

    WorldTest() { emptyWorld(world); }

    void holdRespawns() { ::holdRespawns(world); }

    Cell& cellAt(float x, float y, double life = 99.0) { return placeCell(world, x, y, life); }

    Nutrient& nutrientAt(NutrientKind kind, float x, float y) {
        return placeNutrient(world, kind, x, y);
    }

    // Steps count frames with no command; notes holds the last one's.
    void runFrames(int count, double frameTime = frameMs) {
        for (int i = 0; i < count; ++i) {
            world.step(frameTime, {});
        }
    }

    // The player's commands, carried out at once, as they are within a frame.
    void aim(int x, int y) { world.apply({Command::Kind::Aim, {x, y}}); }
    void click(int x, int y) { world.apply({Command::Kind::Click, {x, y}}); }
    void openMenu(int x, int y) { world.apply({Command::Kind::OpenMenu, {x, y}}); }

    // How many of the notes are of the cue.
    int noted(Cue cue) const {
        return static_cast<int>(std::count_if(world.notes.begin(), world.notes.end(),
                                              [&](const Note& note) { return note.cue == cue; }));
    }

    World world{gameShapes(), seed};
};
