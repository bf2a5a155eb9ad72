#pragma once

#include "app/BestScores.hpp"
#include "ui/EndScreens.hpp"

#include <ostream>

class World;

// A played world's score, kept once toward the best of the slowest speed it was played at, and the
// best the end screens show.
class ScoreKeeping {
  public:
    explicit ScoreKeeping(std::ostream& errors) : errors(errors) {}

    // Reads the bests earlier play-throughs kept.
    void load() { bests.load(errors); }
    // Keeps world's score as it stands, the first time only: at the first of loss and close.
    void keepOnce(const World& world);
    bool kept() const { return scoreKept; }
    // The best the end screens show: the one the kept score counted toward, or before it is kept,
    // the best of the slowest speed world has been played at.
    BestShown shown(const World& world) const;

  private:
    std::ostream& errors;
    BestScores bests;
    BestShown best;
    bool scoreKept = false;
};
