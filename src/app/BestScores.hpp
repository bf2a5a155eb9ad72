#pragma once

#include "storage/BestScore.hpp"
#include "world/GameSpeed.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

// The best score of each speed: a slower game is an easier one, so each keeps its own best, and a
// play-through counts toward the best of the slowest speed it was played at. Normal's is the file
// the game always kept.
class BestScores {
  public:
    // Reads every speed's kept best; a damaged file costs one line on errors and counts as none.
    void load(std::ostream& errors);

    // The best kept so far for play-throughs counted at speed.
    std::optional<std::int32_t> bestAt(GameSpeed speed) const {
        return bests[static_cast<std::size_t>(speed)];
    }

    // Keeps score for a play-through counted at speed, as keepScore does for one file.
    KeptScore keep(std::int32_t score, GameSpeed speed, std::ostream& errors);

  private:
    std::array<std::optional<std::int32_t>, gameSpeeds.size()> bests;
};

// The file of the best score at speed: "best-score" at normal, "best-score-gentle" and so on.
std::string bestScoreFileFor(GameSpeed speed);
