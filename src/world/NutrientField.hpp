#pragma once

#include "world/Nutrient.hpp"

class World;

// The field's supply of nutrients: placement clear of the boss, the seventeen of the set-up, the
// four respawn timers and lipid break-up. Field nutrients never move.

// Appends one nutrient of the kind at a random spot wholly inside the field whose area keeps clear
// of the boss's. Each candidate draws twice, y first, as randomCornerInField does (firstOffset for
// the first candidate only). Retries without limit.
void spawnNutrient(World& world, NutrientKind kind, int firstOffset);

// The set-up's field, in this order: the small glucose, the medium ones, one large (its first
// candidate higher up, but not above the top edge) and one lipid.
void placeInitialNutrients(World& world);

// Runs the four countdowns down by frameTime; each kind at or below zero is reset to its period
// (the overshoot is dropped) and spawns one nutrient, in the order glucose1, glucose2, glucose3,
// lipid1.
void respawnNutrients(World& world, double frameTime);

// Advances the digestion of every lipid in the field, and replaces each one digested in an
// earlier frame by its pieces (glucose2 at its corner, appended at the back), letting go of the
// cells that held it. Every nutrient present is visited exactly once.
void updateNutrients(World& world, double frameTime);
