/*
 * Counts a world's score toward the bests once; until then shown looks the best up afresh, and
 * afterwards it repeats the stored result even if the world's slowest speed changes.
 */
#include "app/ScoreKeeping.hpp"

#include "world/World.hpp"

void ScoreKeeping::keepOnce(const World& world) {
    if (scoreKept) {
        return;
    }
    const KeptScore kept = bests.keep(world.score, world.slowestSpeed, errors);
    best = {kept.best, kept.newBest};
    scoreKept = true;
}

BestShown ScoreKeeping::shown(const World& world) const {
    return scoreKept ? best : BestShown{bests.bestAt(world.slowestSpeed), false};
}
