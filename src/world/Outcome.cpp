/*
 * Judges how play ends and counts the score. Each test is guarded by its own flag, so an outcome
 * is noted once; a loss stops the score, a win does not.
 */
#include "world/Outcome.hpp"

#include "world/World.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double scoreUnitMs = 10.0;
} // namespace

void testWon(World& world) {
    if (!world.won && world.boss.life <= 0) {
        world.won = true;
        world.note(Cue::Won, Boss::corner);
    }
}

void testLost(World& world) {
    if (!world.lost && world.atp <= 0.0) {
        world.lost = true;
        world.note(Cue::Lost, {});
    }
}

std::int32_t scoreAfterFrame(std::int32_t score, double frameTime) {
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double largest = std::numeric_limits<std::int32_t>::max();
    // The remainder is dropped each frame: two frames of 16 ms add 2, one of 32 ms adds 3.
    const double sum = static_cast<double>(score) + std::trunc(frameTime / scoreUnitMs);
    // Clamped while still a double, since converting an out-of-range value to an integer is
    // undefined.
    return static_cast<std::int32_t>(std::clamp(sum, lowest, largest));
}

void countScore(World& world, double frameTime) {
    if (!world.lost) {
        world.score = scoreAfterFrame(world.score, frameTime);
    }
}
