/*
 * Holds the best score of each speed in memory, in step with one file per speed whose name comes
 * from bestScoreFileFor.
 */
#include "app/BestScores.hpp"

void BestScores::load(std::ostream& errors) {
    for (const GameSpeed speed : gameSpeeds) {
        bests[static_cast<std::size_t>(speed)] = loadBestScore(errors, bestScoreFileFor(speed));
    }
}

KeptScore BestScores::keep(std::int32_t score, GameSpeed speed, std::ostream& errors) {
    const KeptScore kept = keepScore(score, errors, bestScoreFileFor(speed));
    // Takes the best that keepScore reports, not score itself, which may be the lower one.
    bests[static_cast<std::size_t>(speed)] = kept.best;
    return kept;
}

std::string bestScoreFileFor(GameSpeed speed) {
    if (speed == GameSpeed::Normal) {
        return bestScoreFileName;
    }
    return std::string(bestScoreFileName) + "-" + speedName(speed);
}
