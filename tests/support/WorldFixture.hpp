#pragma once

#include "support/WorldShapes.hpp"
#include "world/Colony.hpp"
#include "world/NutrientField.hpp"
#include "world/World.hpp"

#include <gtest/gtest.h>

// Takes every cell and nutrient out of a world, so that a test builds the small world it needs.
inline void emptyWorld(World& world) {
    while (!world.cells.empty()) {
        removeCell(world, 0);
    }
    world.nutrients.clear();
}

// No respawn comes in the way of a scenario that does not ask for one.
inline void holdRespawns(World& world) {
    for (Respawn& respawn : world.respawns) {
        respawn.countdown = 1e12;
    }
}

// A world set up from a known seed, with no window, then emptied, so that each test builds the
// small world it needs and steps it frame by frame with fixed frame times.
class WorldTest : public ::testing::Test {
  protected:
    static constexpr unsigned seed = 20261215;
    static constexpr double frameMs = 16.0;
    // Far outside the boss at (547, 218)-(843, 528), for cells that must not touch it.
    static constexpr float clearX = 100.0f;
    static constexpr float clearY = 100.0f;

    WorldTest() { emptyWorld(world); }

    void holdRespawns() { ::holdRespawns(world); }

    Cell& cellAt(float x, float y, double life = 99.0) {
        addCell(world, {x, y}, life);
        return *world.cells.back();
    }

    Nutrient& nutrientAt(NutrientKind kind, float x, float y) {
        world.nutrients.push_back(makeNutrient(kind, {x, y}, world.sizeOf(kind)));
        return *world.nutrients.back();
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

    // Orders the cell so that its corner heads for (x, y).
    static void sendCornerTo(Cell& cell, int x, int y) {
        cell.setTarget(x + cell.size.x / 2, y + cell.size.y / 2);
    }

    // How many of the notes are of the cue.
    int noted(Cue cue) const {
        return static_cast<int>(std::count_if(world.notes.begin(), world.notes.end(),
                                              [&](const Note& note) { return note.cue == cue; }));
    }

    World world{gameShapes(), seed};
};
