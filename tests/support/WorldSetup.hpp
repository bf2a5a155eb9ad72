#pragma once

// Setting a world up for a test: what the world's own fixture and the live game's share.
#include "world/Colony.hpp"
#include "world/Nutrient.hpp"
#include "world/NutrientField.hpp"
#include "world/World.hpp"

#include <cmath>

// The known seed the tests' worlds start from, before they are emptied.
constexpr unsigned testSeed = 20261215;
// The frame time the tests step by: a frame of a game drawn at 60 frames a second.
constexpr double testFrameMs = 16.0;
// Far outside the boss at (547, 218)-(843, 528), for cells that must not touch it.
constexpr float clearX = 100.0f;
constexpr float clearY = 100.0f;

// Takes every cell out of a world, as the player's removals would.
inline void removeCells(World& world) {
    while (!world.cells.empty()) {
        removeCell(world, 0);
    }
}

// Takes every cell and nutrient out of a world, so that a test builds the small world it needs.
inline void emptyWorld(World& world) {
    removeCells(world);
    world.nutrients.clear();
}

// No respawn comes in the way of a scenario that does not ask for one.
inline void holdRespawns(World& world) {
    for (Respawn& respawn : world.respawns) {
        respawn.countdown = 1e12;
    }
}

// A resting cell at (x, y), the world's newest.
inline Cell& placeCell(World& world, float x, float y, double life = 99.0) {
    addCell(world, {x, y}, life);
    return *world.cells.back();
}

// A nutrient of the kind lying at (x, y), the field's newest.
inline Nutrient& placeNutrient(World& world, NutrientKind kind, float x, float y) {
    world.nutrients.push_back(makeNutrient(kind, {x, y}, world.sizeOf(kind)));
    return *world.nutrients.back();
}

// Orders the cell so that its corner heads for (x, y).
inline void sendCornerTo(Cell& cell, int x, int y) {
    cell.setTarget(x + cell.size.x / 2, y + cell.size.y / 2);
}

// Twenty cells, each with its own life, closing in on the boss from all sides over a field of
// forty nutrients of every kind: a swarm that wins.
inline void sendASwarmAtTheBoss(World& world) {
    for (int i = 0; i < 40; ++i) {
        spawnNutrient(world, nutrientKinds[static_cast<std::size_t>(i % 4)], 0);
    }
    const sf::Vector2f bossCentre(695.0f, 373.0f);
    for (int i = 0; i < 20; ++i) {
        const float angle = 0.1f + static_cast<float>(i) * 0.314159f;
        Cell& cell = placeCell(world, bossCentre.x + 330.0f * std::cos(angle) - 34.0f,
                               bossCentre.y + 300.0f * std::sin(angle) - 36.0f, 60.0 + i);
        cell.setTarget(static_cast<int>(bossCentre.x + 90.0f * std::cos(angle)),
                       static_cast<int>(bossCentre.y + 90.0f * std::sin(angle)));
    }
}
