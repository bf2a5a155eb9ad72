/*
 * Stocks the field and breaks up digested lipids. Set-up and respawn both go through
 * spawnNutrient, which draws corners from the world's random generator until one misses the boss,
 * so the order of spawns decides what a seed brings. updateNutrients puts pieces at the lipid's
 * own corner, without a draw.
 */
#include "world/NutrientField.hpp"

#include "assets/HitTests.hpp"
#include "world/FieldPlacement.hpp"
#include "world/World.hpp"

namespace {
// Shifts the first candidate up: a drawn y of 500 becomes 300, while 150 would give -50 and is
// held at 0.
constexpr int glucose3FirstOffsetPx = -200;

constexpr int initialGlucose1 = 10;
constexpr int initialGlucose2 = 5;

void spawnWhenDue(World& world, NutrientKind kind) {
    Respawn& respawn = world.respawnOf(kind);
    if (respawn.countdown <= 0.0) {
        respawn.countdown = respawn.period;
        spawnNutrient(world, kind, 0);
    }
}
} // namespace

void spawnNutrient(World& world, NutrientKind kind, int firstOffset) {
    const sf::Vector2i size = world.sizeOf(kind);
    const sf::FloatRect boss = world.boss.area();
    sf::Vector2f corner = randomCornerInField(world.random, size, firstOffset);
    while (rectsOverlap(areaAt(corner, size), boss)) {
        corner = randomCornerInField(world.random, size, 0);
    }
    world.nutrients.push_back(makeNutrient(kind, corner, size));
}

void placeInitialNutrients(World& world) {
    for (int i = 0; i < initialGlucose1; ++i) {
        spawnNutrient(world, NutrientKind::Glucose1, 0);
    }
    for (int i = 0; i < initialGlucose2; ++i) {
        spawnNutrient(world, NutrientKind::Glucose2, 0);
    }
    spawnNutrient(world, NutrientKind::Glucose3, glucose3FirstOffsetPx);
    spawnNutrient(world, NutrientKind::Lipid1, 0);
}

void respawnNutrients(World& world, double frameTime) {
    for (const NutrientKind kind : nutrientKinds) {
        world.respawnOf(kind).countdown -= frameTime;
    }
    for (const NutrientKind kind : nutrientKinds) {
        spawnWhenDue(world, kind);
    }
}

void updateNutrients(World& world, double frameTime) {
    // Pieces join the end of the list and are reached in this same pass; being of an absorbed
    // kind, they go through it unchanged.
    for (std::size_t i = 0; i < world.nutrients.size();) {
        Nutrient& nutrient = *world.nutrients[i];
        if (!nutrient.digested) {
            if (nutrient.digestion == Digestion::Attach) {
                // A lipid that finishes here is only marked; it breaks up on the next call.
                nutrient.update(frameTime);
            }
            ++i;
            continue;
        }
        const sf::Vector2f corner = nutrient.position;
        world.note(Cue::LipidBroken, corner);
        const NutrientKind pieceKind = rulesOf(nutrient.kind).pieceKind;
        for (std::uint32_t piece = 0; piece < nutrient.pieces; ++piece) {
            world.nutrients.push_back(makeNutrient(pieceKind, corner, world.sizeOf(pieceKind)));
        }
        // Its cells are free to hold on to another lipid; none may keep a link to this one.
        nutrient.releaseAll();
        // The erase destroys the lipid, so it comes after the last use of nutrient; i stays put
        // because the next one slides into its place.
        world.nutrients.erase(world.nutrients.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
